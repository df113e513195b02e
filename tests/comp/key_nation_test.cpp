// The key-nation table on the keys world (every group has its nation) and on the tiny
// world (no group has): numbering, creating, look-ups, seasons, labels and the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "comp/club_standing.h"
#include "comp/comp_hooks.h"
#include "comp/key_nation.h"
#include "comp_world.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/world_fixture.h"
#include "game/comp_creators.h"

namespace {

// These are positions in key_nations, not nation record numbers: key_nations[14].nation holds
// idx::ENGLAND. The idx values are filled from the loaded world, so the two kinds of number must
// not be mixed.
constexpr int kEngland = 14, kBrazil = 11, kFinland = 15, kJapan = 22;

// Returns the lowest club index of the nation, passing over national teams because they sit in the
// same table, and -1 when the nation has no club. Most callers hand the result straight to
// club_at, so they rely on the keys world having a club for that nation.
int32_t club_of_nation(int32_t nation) {
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].nation == nation && !is_national_team(&db_clubs[i])) return i;
  return -1;
}

// Each test starts from a freshly built table on the keys world, with England as the one selected
// nation. The table, the creator array, the date and start_nation are globals, so whatever a test
// changes in them has to be put back in TearDown.
class KeyNations : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1) << database_load_error();
    // Days of the year count from 0, so day 100 of 2001 is 11 April, inside the English season
    // that began in 2000.
    current_date.set(100, 2001);
    start_nation = -1;
    // Saved before the test body runs, because a test may overwrite entries of the global creator
    // array.
    std::copy(key_nation_creators, key_nation_creators + KEY_NATION_GROUPS, creators);
    // The hooks come before the table: without the registered creators create_key_nation_table
    // returns 0.
    register_comp_hooks();
    ASSERT_EQ(create_key_nation_table(), 1);
  }
  void TearDown() override {
    // Must run while the records still hold their comps pointers and counts. Resetting the records
    // first would lose the way to the competitions a creator allocated.
    free_all_key_nation_comps();
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    std::copy(creators, creators + KEY_NATION_GROUPS, key_nation_creators);
    active_group_count = 0;
    current_date = DATE();
    start_nation = -1;
    WorldTest::TearDown();
  }
  KeyNationCreator creators[KEY_NATION_GROUPS] = {};
  // Every nation out of the game, then the listed ones in the background.
  void only_in_game(std::initializer_list<int> groups) {
    // The groups listed must be ones with a nation, that is 8 or higher. Groups 0 to 7 hold nation
    // -1, which would index before the start of db_nations.
    for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].activity = 0;
    for (int g : groups) db_nations[key_nations[g].nation].activity = NATION_BACKGROUND;
  }
  void today(int day, int year) { current_date.set(day, year); }
  // Year 0 asks for the season running on current_date, so call today() first; another year is
  // labelled as given, whatever the date.
  std::string club_label(int year, int32_t club) {
    char out[20];
    EXPECT_TRUE(format_club_season(year, club_at(club), out, sizeof out));
    return out;
  }
};

// A creator that builds one league and writes its season rules.
int g_created = 0;
// Stands in for a real creator: it fills the record with a competition array and raw season
// fields, and counts its calls in g_created so that a test can tell which groups were run. Tests
// set g_created to 0 before they count.
int create_test_comps(KEY_NATION* record) {
  ++g_created;
  record->comp_count = 2;
  // The empty parentheses set both pointers to null. Slot 0 stays null while comp_count is 2, so
  // the code that saves, frees and searches the competitions meets an empty slot as well as a
  // league.
  record->comps = new COMP*[2]();
  auto* league = new TestLeague(idx::ENGLISH_PREMIER_DIVISION, 2);
  // The league and the array pass to the record; free_all_key_nation_comps later clears the
  // pointer and the count.
  record->comps[1] = league;
  record->start_day = 12;
  record->start_month = 7;
  record->start_year = 2001;
  // Weekdays count from Monday as 0, so 5 is a Saturday. The creating test expects the rebuilt
  // season_start to fall on this weekday.
  record->start_weekday = 5;
  record->end_day = 20;
  record->end_month = 4;
  record->end_year = 2002;
  record->creation_year = 2001;
  record->year_step = 1;
  return 1;
}
// Returning 0 is how a creator reports failure; it leaves the record untouched.
int fail_to_create(KEY_NATION*) { return 0; }

}  // namespace

// The unary plus gives EXPECT_EQ a promoted copy of the field. The macro takes its arguments by
// reference, and a small integer type would otherwise print as a character.
TEST_F(KeyNations, TheTableByItsNationsAndCups) {
  EXPECT_EQ(+key_nations[kEngland].nation, idx::ENGLAND);
  EXPECT_EQ(+key_nations[kEngland].main_cup, idx::ENGLISH_FA_CUP);
  EXPECT_EQ(+key_nations[kEngland].second_cup, idx::ENGLISH_LEAGUE_CUP);
  EXPECT_EQ(+key_nations[3].continent, idx::EUROPE);
  EXPECT_EQ(+key_nations[3].main_cup, idx::EUROPEAN_CHAMPIONS_CUP);
  EXPECT_EQ(+key_nations[7].continent, idx::OCEANIA);
  // Group 0 belongs to neither a nation nor a continent, and -1 marks both as absent. Groups 3 and
  // 7 have a continent instead of a nation.
  EXPECT_EQ(+key_nations[0].nation, -1);
  EXPECT_EQ(+key_nations[0].continent, -1);
  EXPECT_EQ(+key_nations[kBrazil].two_year_season, 0);
  EXPECT_EQ(+key_nations[kEngland].two_year_season, 1);
  EXPECT_EQ(+key_nations[kEngland].new_season_day, 171);  // 20 June of a leap year
  // The date is in 2001, yet Brazil's stored start is in 2002, so the table's own year is not the
  // year of the season running today.
  EXPECT_EQ(key_nations[kBrazil].season_start.get_year(), 2002);
  EXPECT_EQ(key_nations[kEngland].season_start.get_day_of_year(), 221);
}

// Active groups get consecutive slots in table order. Groups 0 to 7 have no nation and count as
// active regardless, so England, group 14, takes slot 8 and the slot differs from the index.
TEST_F(KeyNations, NumberingTheActiveGroups) {
  ASSERT_EQ(number_active_groups(), 1);
  EXPECT_EQ(active_group_count, 9);  // the eight without a nation, and England
  EXPECT_EQ(+key_nations[kEngland].group_slot, 8);
  EXPECT_EQ(key_nation_index_of_slot(8), kEngland);
  // With England out as well, just the eight groups without a nation remain, and slot and index
  // coincide. Numbering has to be run again, since changing an activity does not renumber by
  // itself.
  only_in_game({});
  number_active_groups();
  EXPECT_EQ(active_group_count, 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(+key_nations[i].group_slot, i);
    EXPECT_EQ(key_nation_index_of_slot(i), i);
  }
  BoxRecorder boxes;
  // Slot 8 is now past the last one in use. The look-up reports it in a box and falls back to
  // group 3, the European clubs.
  EXPECT_EQ(key_nation_index_of_slot(8), 3);
  EXPECT_EQ(boxes.count(), 1u);
}

// Two creators are planted, one in an active group and one in an inactive group, so a count of 1
// shows that the inactive group was passed over.
TEST_F(KeyNations, CreatingRunsTheActiveGroupsCreatorsInOrder) {
  g_created = 0;
  key_nations[kEngland].create_comps = create_test_comps;
  key_nations[17].create_comps = create_test_comps;  // Germany is not in the game
  ASSERT_EQ(create_all_key_nation_comps(), 1);
  EXPECT_EQ(g_created, 1);
  ASSERT_NE(+key_nations[kEngland].comps, nullptr);
  EXPECT_EQ(+key_nations[17].comps, nullptr);
  // The season dates are rebuilt from what the creator wrote, with its weekdays.
  EXPECT_EQ(key_nations[kEngland].season_start.get_weekday(), 5);
  EXPECT_EQ(key_nations[kEngland].season_end.get_year(), 2002);
  // The division is found through the league that the creator put in England's comps, so this has
  // to be asked before the competitions are freed.
  EXPECT_EQ(key_nation_default_division(), comp_at(idx::ENGLISH_PREMIER_DIVISION));
  EXPECT_EQ(save_all_key_nation_comps(), 1);
  free_all_key_nation_comps();
  EXPECT_EQ(+key_nations[kEngland].comps, nullptr);
  EXPECT_EQ(+key_nations[kEngland].comp_count, 0);
  // A creator that fails ends the walk.
  g_created = 0;
  // Group 2 comes before England's group 14. When it fails, the walk stops there, England's
  // creator is not reached and g_created stays 0.
  key_nations[2].create_comps = fail_to_create;
  BoxRecorder boxes;
  EXPECT_EQ(create_all_key_nation_comps(), 0);
  EXPECT_EQ(g_created, 0);
  EXPECT_EQ(boxes.count(), 1u);
}

// The table takes its creators when it is built, and SetUp has already built it once. The changed
// entry therefore shows only after the table is created again; TearDown restores the global array.
TEST_F(KeyNations, CreatorsComeFromTheGameFlowsTable) {
  key_nation_creators[kEngland] = create_test_comps;
  register_comp_hooks();
  ASSERT_EQ(create_key_nation_table(), 1);
  EXPECT_EQ(+key_nations[kEngland].create_comps, create_test_comps);
  EXPECT_EQ(+key_nations[kBrazil].create_comps, create_brazilian_comps);
}

// Goes through the look-ups from a nation, a club and a competition to a group. A nation or club
// without a group of its own still gets a valid index, so a caller cannot tell a fallback from a
// real match by the number alone.
TEST_F(KeyNations, LookUps) {
  EXPECT_EQ(get_key_nation_index(nation_at(idx::ENGLAND)), kEngland);
  // The fallbacks differ: a nation without a group gives 4 here, while a club without one gives 3
  // below.
  EXPECT_EQ(get_key_nation_index(nation_at(idx::ALBANIA)), 4);  // no group of its own
  EXPECT_EQ(get_club_key_nation_index(club_at(club_of_nation(idx::ENGLAND))), kEngland);
  // Scotland and Brazil are not in the game at this point, so their clubs are looked up by
  // continent: 3 for Europe, 5 for South America. England's club gets its own group because
  // England is active.
  EXPECT_EQ(get_club_key_nation_index(club_at(club_of_nation(idx::SCOTLAND))), 3);  // Europe's clubs
  EXPECT_EQ(get_club_key_nation_index(club_at(club_of_nation(idx::BRAZIL))), 5);    // South America's
  EXPECT_EQ(get_club_key_nation_index(nation_national_team(nation_at(idx::ENGLAND))), 1);
  CLUB* algerian = club_at(club_of_nation(idx::SCOTLAND));
  // The record is a Scottish club whose nation is changed, which tries a continent without a club
  // group without needing such a club in the world.
  algerian->nation = idx::ALGERIA;  // Africa has no club group
  EXPECT_EQ(get_club_key_nation_index(algerian), 3);
  // Now the nation is active but has no group. The result is still 3, but this case is reported,
  // so the box count tells it from the quiet fallbacks.
  db_nations[idx::ALBANIA].activity = NATION_BACKGROUND;
  algerian->nation = idx::ALBANIA;
  BoxRecorder boxes;
  EXPECT_EQ(get_club_key_nation_index(algerian), 3);  // in the game without a group
  EXPECT_EQ(boxes.count(), 1u);
  boxes.clear();

  // A competition of a nation goes to that nation's group. The others are sorted by kind: the
  // World Cup and its qualifying to 0, other national team competitions to 1, world club
  // competitions to 2, continental club competitions to their continent's group.
  EXPECT_EQ(get_comp_key_nation_index(comp_at(idx::ENGLISH_FA_CUP)), kEngland);
  EXPECT_EQ(get_comp_key_nation_index(comp_at(idx::FIFA_WORLD_CUP)), 0);
  EXPECT_EQ(get_comp_key_nation_index(comp_at(idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION)), 0);
  EXPECT_EQ(get_comp_key_nation_index(comp_at(idx::COPA_AMERICA)), 1);
  EXPECT_EQ(get_comp_key_nation_index(comp_at(idx::_B__INTERNATIONAL)), 1);
  EXPECT_EQ(get_comp_key_nation_index(comp_at(idx::WORLD_CLUB_CUP)), 2);
  EXPECT_EQ(get_comp_key_nation_index(comp_at(idx::FIFA_CLUB_WORLD_CHAMPIONSHIP)), 2);
  // The continent is written into the record first, because the group of a continental club
  // competition follows from it: Oceania gives 7.
  comp_at(idx::OCEANIA_CLUB_CHAMPIONSHIP)->continent = idx::OCEANIA;
  EXPECT_EQ(get_comp_key_nation_index(comp_at(idx::OCEANIA_CLUB_CHAMPIONSHIP)), 7);
  EXPECT_EQ(get_comp_key_nation_index(comp_at(idx::INTER_TOTO_CUP)), 3);
  EXPECT_EQ(boxes.count(), 0u);
  // A null competition gives the European group and a box, and is_world_cup_comp reports its null
  // too, which makes two.
  EXPECT_EQ(get_comp_key_nation_index(nullptr), 3);
  EXPECT_FALSE(is_world_cup_comp(nullptr));
  EXPECT_EQ(boxes.count(), 2u);

  // One nation in the game is enough to make its continent active. Europe has England; Asia
  // becomes active as soon as Japan is put in the background.
  EXPECT_TRUE(is_continent_active(continent_at(idx::EUROPE)));
  EXPECT_FALSE(is_continent_active(continent_at(idx::ASIA)));
  db_nations[idx::JAPAN].activity = NATION_BACKGROUND;
  EXPECT_TRUE(is_continent_active(continent_at(idx::ASIA)));
}

// With start_nation at -1 the view falls to the selected nation, here England. A start_nation that
// is set wins even though Brazil is not in the game, and the continent follows from whichever
// nation was chosen.
TEST_F(KeyNations, DefaultViewNationAndContinent) {
  EXPECT_EQ(default_view_nation(), nation_at(idx::ENGLAND));
  EXPECT_EQ(default_view_continent(), continent_at(idx::EUROPE));
  start_nation = idx::BRAZIL;
  EXPECT_EQ(default_view_nation(), nation_at(idx::BRAZIL));
  EXPECT_EQ(default_view_continent(), continent_at(idx::SOUTH_AMERICA));
  start_nation = -1;
  db_nations[idx::ENGLAND].activity = NATION_BACKGROUND;  // in the game but not selected
  // A nation in the background does not qualify as a default, so all three answers are null and
  // callers have to allow for that.
  EXPECT_EQ(default_view_nation(), nullptr);
  EXPECT_EQ(default_view_continent(), nullptr);
  EXPECT_EQ(key_nation_default_division(), nullptr);
}

TEST_F(KeyNations, LowerDivisionLabels) {
  char out[40];
  struct Case {
    int32_t nation;
    const char* label;
  };
  const Case cases[] = {{idx::ENGLAND, "Conference Division"}, {idx::GERMANY, "Regional Divisions"},
                        {idx::ITALY, "Serie C2 A, B, C"},      {idx::PORTUGAL, "Second Division B"},
                        {idx::SPAIN, "Second Division B"},     {idx::SWEDEN, "Second Division"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(get_lower_division_label(nation_at(c.nation), out, sizeof out)) << c.nation;
    EXPECT_STREQ(out, c.label);
  }
  EXPECT_FALSE(get_lower_division_label(nation_at(idx::SCOTLAND), out, sizeof out));
  EXPECT_FALSE(get_lower_division_label(nullptr, out, sizeof out));
  // A null buffer of size 0 is a valid way to ask just whether the nation has a label.
  EXPECT_TRUE(get_lower_division_label(nation_at(idx::ENGLAND), nullptr, 0));
  BoxRecorder boxes;
  // "Conference Division" has 19 characters and needs 20 bytes with its terminator, so 19 is one
  // too few: the call fails with a box instead of cutting the text short.
  EXPECT_FALSE(get_lower_division_label(nation_at(idx::ENGLAND), out, 19));
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(KeyNations, SeasonYearsAndLabels) {
  // Brazil must be in the game, or its clubs would be looked up under South America's group and
  // not under Brazil's own.
  db_nations[idx::BRAZIL].activity = NATION_BACKGROUND;
  const int32_t english = club_of_nation(idx::ENGLAND), brazilian = club_of_nation(idx::BRAZIL);
  // England changes season on day 171. Day 169 still belongs to 2000, while day 171 itself already
  // counts as 2001.
  today(169, 2001);  // 19 June 2001
  EXPECT_EQ(club_label(0, english), "2000/1");
  EXPECT_EQ(get_club_season_year(club_at(english)), 2000);
  today(171, 2001);  // 21 June 2001
  EXPECT_EQ(club_label(0, english), "2001/2");
  EXPECT_EQ(get_club_season_year(club_at(english)), 2001);
  EXPECT_EQ(club_label(2000, english), "2000/1");
  // The part after the slash is the last digit of the following year, so 2009 with 2010 gives 0.
  EXPECT_EQ(club_label(2009, english), "2009/0");
  today(169, 2001);
  EXPECT_EQ(club_label(0, brazilian), "2001");  // a season within one year
  EXPECT_EQ(club_label(1999, brazilian), "1999");
  EXPECT_EQ(get_club_season_year(club_at(brazilian)), 2001);
  // A national team belongs to group 1, whose seasons are labelled with a single year even when
  // the nation's clubs use two.
  EXPECT_EQ(club_label(0, first_national_team_index(idx::ENGLAND)), "2001");
  char out[20];
  EXPECT_TRUE(format_comp_season(2002, comp_at(idx::FIFA_WORLD_CUP), out, sizeof out));
  EXPECT_STREQ(out, "2002");
  EXPECT_TRUE(format_comp_season(2002, comp_at(idx::ENGLISH_FA_CUP), out, sizeof out));
  EXPECT_STREQ(out, "2002/3");
  EXPECT_TRUE(format_comp_season(2002, comp_at(idx::BRAZILIAN_CUP), out, sizeof out));
  EXPECT_STREQ(out, "2002");
  // Seasons that change over early in the year count from the group's own day.
  db_nations[idx::JAPAN].activity = NATION_BACKGROUND;
  club_at(brazilian)->nation = idx::JAPAN;
  // Day 10 comes before Japan's change on day 24, so the season year is still 2000 although the
  // calendar says 2001.
  today(10, 2001);
  EXPECT_EQ(+key_nations[kJapan].new_season_day, 24);
  EXPECT_EQ(get_club_season_year(club_at(brazilian)), 2000);
  EXPECT_EQ(+key_nations[kFinland].new_season_day, 361);
  BoxRecorder boxes;
  // The label would take 7 bytes with its terminator, yet a buffer of 9 is refused: the check is
  // on a minimum buffer size, not on the length of the text.
  EXPECT_FALSE(format_club_season(0, club_at(english), out, 9));
  EXPECT_FALSE(format_comp_season(0, nullptr, nullptr, 20));
  EXPECT_EQ(boxes.count(), 2u);
}

// The function returns whether it found a running or coming season, and fills in both dates even
// when the answer is false. The expected years therefore matter in the false cases too.
TEST_F(KeyNations, SeasonDatesOfTheSixCasesAndTheirEdges) {
  // England: the season runs from day 221 (10 August) over the new year to day 143 (24 May).
  const CLUB* english = club_at(club_of_nation(idx::ENGLAND));
  // Brazil: from day 17 (18 January) to day 347 (14 December) of one year.
  const CLUB* brazilian = club_at(club_of_nation(idx::BRAZIL));
  struct Case {
    const CLUB* club;
    int today;
    int start_year, end_year;
    bool answer;
  };
  const Case cases[] = {
      {english, 250, 2001, 2002, true},    // after the start
      {english, 221, 2001, 2002, true},    // on the first day
      {english, 100, 2000, 2001, true},    // before the end
      {english, 143, 2000, 2001, true},    // on the last day
      {english, 180, 2001, 2001, false},   // between seasons
      {brazilian, 10, 2001, 2001, false},  // before the start
      {brazilian, 350, 2002, 2002, true},  // after the end: next year's season
      {brazilian, 100, 2001, 2001, true},
      {brazilian, 17, 2001, 2001, true},
      {brazilian, 347, 2001, 2001, true},
  };
  for (const Case& c : cases) {
    today(c.today, 2001);
    DATE start, end;
    EXPECT_EQ(get_club_season_dates(c.club, &start, &end), +c.answer) << c.today;
    EXPECT_EQ(start.get_year(), +c.start_year) << c.today;
    EXPECT_EQ(end.get_year(), +c.end_year) << c.today;
    // The order is checked only for a true answer. For England on day 180 both dates are in 2001,
    // with the start in August and the end in May, so the end comes first.
    if (c.answer) {
      EXPECT_FALSE(end.is_before(start)) << c.today;
    }
    // Either output may be null, and the answer does not depend on them.
    EXPECT_EQ(get_club_season_dates(c.club, nullptr, nullptr), +c.answer);
  }
  // A club of a nation without a group takes the European clubs' season.
  today(180, 2001);
  DATE start;
  ASSERT_GE(club_of_nation(idx::CHILE), 0);
  get_club_season_dates(club_at(club_of_nation(idx::CHILE)), &start, nullptr);
  EXPECT_EQ(start.get_day_of_year(), key_nations[3].season_start.get_day_of_year());
  // The running season of a club, as the day falls.
  today(250, 2001);
  EXPECT_TRUE(is_club_season_running(english));
  today(180, 2001);
  EXPECT_FALSE(is_club_season_running(english));
  today(350, 2001);
  EXPECT_FALSE(is_club_season_running(brazilian));  // ended, though the answer above is true
}

// The menu order is a list of group indexes: groups 0 to 2 stay in front, then the continents by
// name, then the nations by name.
TEST_F(KeyNations, MenuOrderAndPages) {
  const int8_t* order = sort_key_nations_for_menu(0);
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[1], 1);
  EXPECT_EQ(order[2], 2);
  const int continents[] = {6, 3, 4, 7, 5};  // Asia, Europe, North America, Oceania, South America
  for (int i = 0; i < 5; ++i) EXPECT_EQ(order[3 + i], continents[i]) << i;
  EXPECT_EQ(order[8], 8);    // Argentina
  EXPECT_EQ(order[33], 33);  // Wales
  // Both start at -1 so that a missing group fails the check below: -1 is not equal to -1 + 1.
  int ireland = -1, portugal = -1;
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    if (order[i] == 20) ireland = i;
    if (order[i] == 26) portugal = i;
  }
  EXPECT_EQ(ireland, portugal + 1);  // "Republic Of Ireland" after "Portugal"

  // Sixteen nations still fit on one page; the seventeenth, added further down, forces a second.
  only_in_game({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23});
  NATION_MENU sixteen(0, order, 0);
  EXPECT_EQ(sixteen.counted(), 16);
  EXPECT_EQ(sixteen.page_count(), 1);
  only_in_game({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
  NATION_MENU menu(0, order, 0);
  EXPECT_EQ(menu.page_count(), 2);
  EXPECT_EQ(menu.split_letter(), 'F');  // the ninth of the seventeen is France
  char out[30];
  ASSERT_EQ(menu.page_title(out, sizeof out, 0), 1);
  EXPECT_STREQ(out, "Nations A-F");
  ASSERT_EQ(menu.page_title(out, sizeof out, 1), 1);
  EXPECT_STREQ(out, "Nations G-Z");
  // Pages are divided by first letter, so a nation beginning with the split letter itself is on
  // the first page.
  EXPECT_EQ(menu.page_of_nation(nation_at(idx::FRANCE)), 0);
  EXPECT_EQ(menu.page_of_nation(nation_at(idx::GERMANY)), 1);
  // A first letter beyond Z in the code page sorts after every plain letter.
  copy_field(db_nations[idx::NORWAY].name, sizeof db_nations[idx::NORWAY].name, "\xC5land");
  EXPECT_EQ(menu.page_of_nation(nation_at(idx::NORWAY)), 1);
  // A first argument of 1 counts selected nations only. only_in_game puts its nations in the
  // background, so none is counted.
  NATION_MENU selected(1, order, 0);
  EXPECT_EQ(selected.counted(), 0);
  BoxRecorder boxes;
  // The title needs 12 bytes, but 19 is refused: like the season label, it asks for a minimum
  // buffer size.
  EXPECT_EQ(menu.page_title(out, 19, 0), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

// The nation groups find no nation here and keep -1, which leaves them inactive. This test uses
// WorldTest directly, so the KeyNations clean-up does not run for it.
TEST_F(WorldTest, OnTheTinyWorldOnlyTheNationlessGroupsRun) {
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/tiny"), 1);
  register_comp_hooks();
  ASSERT_EQ(create_key_nation_table(), 1);
  g_created = 0;
  // Planted to show that a creator in an inactive group is not called: g_created has to stay 0.
  key_nations[kEngland].create_comps = create_test_comps;  // England is not in this world
  for (int i = NATIONLESS_GROUPS; i < KEY_NATION_GROUPS; ++i) {
    EXPECT_EQ(+key_nations[i].nation, -1) << i;
    EXPECT_FALSE(is_group_active(i)) << i;
  }
  number_active_groups();
  EXPECT_EQ(active_group_count, 8);
  EXPECT_EQ(create_all_key_nation_comps(), 1);
  EXPECT_EQ(g_created, 0);
  // Done by hand in the order KeyNations uses in TearDown: free the competitions first, then reset
  // the records that point to them.
  free_all_key_nation_comps();
  for (KEY_NATION& k : key_nations) k = KEY_NATION();
}

// Without the game's creators registered the table is not built, and the failure says so.
TEST(KeyNationTable, NeedsTheGamesCreators) {
  register_comp_hooks();
  // The hooks are global to the process. Registering first makes sure that the set saved here and
  // put back at the end is the full one, even when this test runs alone.
  const COMP_HOOKS registered = comp_hooks();
  set_comp_hooks(COMP_HOOKS{});
  BoxRecorder boxes;
  EXPECT_EQ(create_key_nation_table(), 0);
  EXPECT_EQ(boxes.count(), 1u);
  set_comp_hooks(registered);
}

// The other half of the precondition: the hooks are there but the nation records are not. Building
// the table then returns 0 and reports one box.
TEST(KeyNationTable, NeedsTheNations) {
  // The game's creators, and no world, whatever an earlier test left.
  register_comp_hooks();
  free_world_database();
  reset_index_globals();
  BoxRecorder boxes;
  EXPECT_EQ(create_key_nation_table(), 0);
  EXPECT_EQ(boxes.count(), 1u);
}
