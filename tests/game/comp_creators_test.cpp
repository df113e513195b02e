// The key-nation groups' creators on the keys world, with competition classes of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/comp_creators.h"
#include "game/game_objects.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "../database/world_fixture.h"

namespace {

// Checks what each group's creator writes into its KEY_NATION: the competitions and their order,
// the season dates and the main and super cups. A bare competition class that remembers just its
// year and record id is registered under many class names, so a creator's choices can be read back
// without real league logic. The fixture registers those names, each test loads a world and builds
// the key-nation table, and a creator then fills one group. A second fixture starts with no
// classes of its own and asks whether a world holds enough clubs for a group's divisions.
class CreatedComp : public COMP {
 public:
  // A null record gives id -1, the value records_of also uses for a null entry, so the two look
  // alike in its list.
  CreatedComp(int16_t season, COMP_RECORD* record) : year(season) { record_id = record ? record->id : -1; }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
  int16_t year;
};

COMP* make_created_comp(int16_t year, COMP_RECORD* record) { return new CreatedComp(year, record); }

// One factory serves all these names; the creators tell competitions apart by record, which is
// what the tests compare.
const char* const kClasses[] = {
    "WORLD_CUP", "WC_AFRICAN_CUP", "OLYMPICS", "FIFA_CONFED", "WORLD_CLUB_CHAMP", "WORLD_CLUB_CUP", "INTER_AMER_CUP",
    "EUROPEAN_CUP", "UEFA_CUP", "INTERTOTO_CUP", "EUR_SUPER_CUP", "ENG_PRM", "ENG_FIRST", "ENG_SECOND", "ENG_THIRD",
    "ENG_CONF", "ENG_FA_CUP", "ENG_CC_CUP", "ENG_AUTO_CUP", "ENG_CHARITY", "ENG_FA_TROPHY", "ENG_CONF_CUP",
    "BRA_NAT_FIRST", "BRA_NAT_SECOND", "BRA_NAT_THIRD", "BRA_CUP", "IRE_CHAL_CUP", "NIR_CUP"};

// This is a position in key_nations. idx::ENGLAND is a position in db_nations, and the two must
// not be swapped.
constexpr int kEngland = 14;

class CompCreators : public WorldTest {
 protected:
  // The game date is day 0 of 2000 and the start date 12 August 2000, as DATE counts months from
  // zero. Keeping them apart lets a test see which of the two a creator reads.
  void SetUp() override {
    for (const char* name : kClasses) register_comp_class(name, make_created_comp);
    current_date.set(0, 2000);
    game_start_date = DATE(12, 7, 2000, -1);
    start_nation = -1;
  }
  // The competitions go first, while the groups still point to them; wiping the groups before that
  // would lose the pointers. The world they refer to is torn down last.
  void TearDown() override {
    free_all_key_nation_comps();
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    // A null allocator ends the override that the no-memory test installs, so it cannot reach the
    // next test.
    set_comp_array_allocator(nullptr);
    reset_comp_classes();
    current_date = DATE();
    game_start_date = DATE();
    WorldTest::TearDown();
  }
  // The hooks are registered before the table is built, and both need a loaded world, so the order
  // here is fixed.
  void load_keys(const std::string& world = std::string(KV_BUILT_WORLDS) + "/keys") {
    ASSERT_EQ(load(world), 1) << database_load_error();
    register_comp_hooks();
    ASSERT_EQ(create_key_nation_table(), 1);
  }
  // Changes one bit and keeps the rest of the activity byte, the selection bit included. It writes
  // into db_nations, so it has to follow load_keys.
  static void set_extra_division(int32_t nation, bool on) {
    uint8_t& activity = db_nations[nation].activity;
    activity = static_cast<uint8_t>(on ? activity | NATION_EXTRA_DIVISION : activity & ~NATION_EXTRA_DIVISION);
  }
  // The record ids of the group's competitions, -1 for a null entry.
  static std::vector<int32_t> records_of(const KEY_NATION& k) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < k.comp_count; ++i) ids.push_back(k.comps[i] ? k.comps[i]->record_id : -1);
    return ids;
  }
  // The cast is unchecked: it holds only for a competition that make_created_comp built.
  static int16_t year_of(const COMP* comp) { return static_cast<const CreatedComp*>(comp)->year; }
};

}  // namespace

TEST_F(CompCreators, EnglandHasEightOrWithTheExtraDivisionElevenInTheirOrder) {
  load_keys();
  const std::vector<int32_t> eight = {idx::ENGLISH_PREMIER_DIVISION, idx::ENGLISH_FIRST_DIVISION, idx::ENGLISH_SECOND_DIVISION,
                                      idx::ENGLISH_THIRD_DIVISION,   idx::ENGLISH_FA_CUP,         idx::ENGLISH_LEAGUE_CUP,
                                      idx::ENGLISH_AUTOGLASS_TROPHY, idx::ENGLISH_CHARITY_SHIELD};
  const std::vector<int32_t> eleven = {idx::ENGLISH_PREMIER_DIVISION, idx::ENGLISH_FIRST_DIVISION,   idx::ENGLISH_SECOND_DIVISION,
                                       idx::ENGLISH_THIRD_DIVISION,   idx::ENGLISH_CONFERENCE,       idx::ENGLISH_FA_CUP,
                                       idx::ENGLISH_LEAGUE_CUP,       idx::ENGLISH_AUTOGLASS_TROPHY, idx::ENGLISH_CHARITY_SHIELD,
                                       idx::ENGLISH_FA_TROPHY,        idx::ENGLISH_CONFERENCE_CUP};
  // The extra division does more than append. The Conference goes in at index 4 and moves the FA
  // Cup from 4 to 5, while the FA Trophy and the Conference Cup follow the Charity Shield at the
  // end.
  for (const bool extra : {false, true}) {
    set_extra_division(idx::ENGLAND, extra);
    KEY_NATION& k = key_nations[kEngland];
    ASSERT_EQ(create_english_comps(&k), 1);
    EXPECT_EQ(records_of(k), extra ? eleven : eight);
    EXPECT_EQ(year_of(k.comps[0]), 2000);
    EXPECT_EQ(k.super_cup, idx::ENGLISH_CHARITY_SHIELD);
    EXPECT_EQ(k.new_season_day, 171);
    EXPECT_EQ(k.creation_year, 2000);
    EXPECT_EQ(k.year_step, 1);
    EXPECT_EQ(k.start_day, 10);
    EXPECT_EQ(k.start_month, 7);
    EXPECT_EQ(k.start_year, 2000);
    EXPECT_EQ(k.start_weekday, 5);
    EXPECT_EQ(k.end_day, 24);
    EXPECT_EQ(k.end_month, 4);
    EXPECT_EQ(k.end_year, 2001);
    // The group is emptied before the second pass, so the eleven are created afresh and not on top
    // of the eight.
    free_all_key_nation_comps();
  }
}

TEST_F(CompCreators, AnUnjoinedClassLeavesANullEntryAndTheCreatorGoesOn) {
  load_keys();
  // Registering a null factory takes the class away again. ENG_FIRST is the second English
  // competition, hence the null at index 1 below.
  register_comp_class("ENG_FIRST", nullptr);
  set_extra_division(idx::ENGLAND, false);
  KEY_NATION& k = key_nations[kEngland];
  ASSERT_EQ(create_english_comps(&k), 1);
  // The count is of places, not of objects: it stays 8 with one entry null, so code that walks
  // comps has to test each pointer.
  ASSERT_EQ(k.comp_count, 8);
  EXPECT_EQ(k.comps[1], nullptr);
  EXPECT_NE(k.comps[2], nullptr);
}

TEST_F(CompCreators, ContinentalGroupsWithoutANationInUseAreEmptyButWriteTheirSeason) {
  load_keys();
  struct Case {
    int group;
    bool europe_in_use;
    int32_t want_count;
    int16_t want_change_day;
    int16_t want_start_weekday;
  };
  const Case cases[] = {
      {3, true, 4, 172, -1},   // Europe, England in use
      {3, false, 0, 172, -1},  // no European nation in use
      {6, true, 0, 240, 5},    // Asia never has competitions
      {4, true, 0, 51, 5},     // no North American nation in the keys world's game
  };
  // England's activity is kept because the loop overwrites it with 0 in the second case, and the
  // later cases need it back.
  const uint8_t england = db_nations[idx::ENGLAND].activity;
  for (const Case& c : cases) {
    // Each European nation is cleared but England, which keeps its loaded value when the case
    // wants Europe in use. The last two cases leave England in use as well, which shows that it
    // does not count for another continent.
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (db_nations[n].continent == idx::EUROPE) db_nations[n].activity = c.europe_in_use && n == idx::ENGLAND ? england : 0;
    KEY_NATION& k = key_nations[c.group];
    // The creator is reached through the group's own pointer, so the table's pairing of group and
    // creator is tested along with it.
    ASSERT_EQ(k.create_comps(&k), 1) << c.group;
    EXPECT_EQ(k.comp_count, c.want_count) << c.group;
    // An empty group has a null array, not an array of length zero.
    EXPECT_EQ(k.comps == nullptr, c.want_count == 0) << c.group;
    EXPECT_EQ(k.new_season_day, c.want_change_day) << c.group;
    EXPECT_EQ(k.start_weekday, c.want_start_weekday) << c.group;
    EXPECT_EQ(k.creation_year, 2000) << c.group;
    EXPECT_EQ(k.start_year, 2000) << c.group;
    free_all_key_nation_comps();
  }
  db_nations[idx::ENGLAND].activity = england;
}

TEST_F(CompCreators, WithoutTheConfederationsAndInterAmericanRecordsSevenAndTwo) {
  WorldgenOptions options;
  options.without_comps = {"CONFEDERATIONS_CUP", "INTER_AMERICAN_CUP"};
  // A world is built for this test from the same keys.txt with the two records left out. The next
  // two assertions prove they are gone before the smaller counts mean anything.
  load_keys(make_world(dir, options, "world", "keys.txt"));
  ASSERT_EQ(comp_at(idx::CONFEDERATIONS_CUP), nullptr);
  ASSERT_EQ(comp_at(idx::INTER_AMERICAN_CUP), nullptr);
  ASSERT_EQ(create_other_int_comps(&key_nations[1]), 1);
  ASSERT_EQ(create_world_club_comps(&key_nations[2]), 1);
  EXPECT_EQ(key_nations[1].comp_count, 7);
  EXPECT_EQ(key_nations[2].comp_count, 2);
  EXPECT_EQ(key_nations[0].comp_count, 0);  // not yet created
}

TEST_F(CompCreators, WithTheRecordsEightAndThree) {
  load_keys();
  ASSERT_EQ(create_other_int_comps(&key_nations[1]), 1);
  ASSERT_EQ(create_world_club_comps(&key_nations[2]), 1);
  EXPECT_EQ(key_nations[1].comp_count, 8);
  EXPECT_EQ(key_nations[2].comp_count, 3);
  // The optional competition comes last, so leaving it out does not move the two before it.
  EXPECT_EQ(records_of(key_nations[2]).back(), idx::INTER_AMERICAN_CUP);
  // This group is renewed in steps of two years, where the English one above has a step of 1.
  EXPECT_EQ(key_nations[1].year_step, 2);
  EXPECT_EQ(key_nations[1].new_season_day, 227);
}

TEST_F(CompCreators, SeasonYearsFollowTheGameDateTheStartDateOrFourWeeksOn) {
  load_keys();
  struct Case {
    int group;
    DATE start;  // game_start_date; the game date is in 2000
    int16_t want_start_year, want_end_year, want_creation_year;
  };
  const Case cases[] = {
      {11, DATE(10, 11, 2000, -1), 2001, 2001, 2001},  // Brazil: four weeks on from 10 December
      {11, DATE(12, 7, 2000, -1), 2000, 2000, 2000},
      {15, DATE(1, 3, 2001, -1), 2001, 2001, 2001},    // Finland ends in its start year
      {24, DATE(1, 3, 2001, -1), 2001, 2001, 2001},    // Norway likewise
      {32, DATE(1, 2, 2001, -1), 2001, 2002, 2001},    // the United States end in January after
      {kEngland, DATE(1, 6, 2001, -1), 2000, 2001, 2000},  // England by the game date
  };
  for (const Case& c : cases) {
    // Only the start date varies; the game date stays in 2000. Brazil's 10 December 2000 plus 28
    // days is 7 January 2001, so its season is 2001, while 12 August plus 28 days is still in
    // 2000. England stays at 2000 even with a start in July 2001.
    game_start_date = c.start;
    KEY_NATION& k = key_nations[c.group];
    ASSERT_EQ(k.create_comps(&k), 1) << c.group;
    EXPECT_EQ(k.start_year, c.want_start_year) << c.group;
    EXPECT_EQ(k.end_year, c.want_end_year) << c.group;
    EXPECT_EQ(k.creation_year, c.want_creation_year) << c.group;
    free_all_key_nation_comps();
  }
  // Brazil's competitions take that year too.
  game_start_date = DATE(10, 11, 2000, -1);
  // Called once more because the loop freed its groups; the year is now read from a competition
  // instead of from the group.
  ASSERT_EQ(create_brazilian_comps(&key_nations[11]), 1);
  ASSERT_EQ(key_nations[11].comp_count, 10);
  EXPECT_EQ(year_of(key_nations[11].comps[0]), 2001);
  EXPECT_EQ(key_nations[11].new_season_day, 11);
}

TEST_F(CompCreators, TheIrishGroupsSetTheirMainCup) {
  load_keys();
  // The keys world holds only the well-known Irish clubs: the short divisions and cups report.
  BoxRecorder boxes;
  // Both creators return 1 although divisions or cups report, so a box is not in itself a failed
  // creation. The recorder takes those boxes, and their number is left unchecked.
  ASSERT_EQ(create_irish_comps(&key_nations[20]), 1);
  ASSERT_EQ(create_northern_irish_comps(&key_nations[23]), 1);
  EXPECT_EQ(key_nations[20].main_cup, idx::IRISH_SENIOR_CHALLENGE_CUP);
  EXPECT_EQ(key_nations[20].super_cup, idx::IRISH_SUPER_CUP);
  EXPECT_EQ(key_nations[23].main_cup, idx::NORTHERN_IRISH_CUP);
  EXPECT_EQ(key_nations[23].super_cup, idx::NORTHERN_IRISH_CHARITY_SHIELD);
}

TEST_F(CompCreators, NoMemoryForTheArrayIsReportedByTheCreatorsNameAndFails) {
  load_keys();
  set_comp_array_allocator([](std::size_t) -> COMP** { return nullptr; });
  BoxRecorder boxes;
  EXPECT_EQ(create_english_comps(&key_nations[kEngland]), 0);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "Memory Allocation Error");
  EXPECT_NE(boxes.boxes()[0].text.find("(create_english_comps() : unable to allocate memory)"), std::string::npos)
      << boxes.boxes()[0].text;
  EXPECT_NE(boxes.boxes()[0].text.find("This is caused by a lack of system memory"), std::string::npos);
  // The Asian group needs no array and still succeeds.
  EXPECT_EQ(create_empty_region_comps(&key_nations[6]), 1);
  // With the list emptied, the boxes counted below come from the walk alone.
  boxes.clear();
  // The walk over the groups stops at the first failing creator.
  EXPECT_EQ(create_all_key_nation_comps(), 0);
  EXPECT_GE(boxes.count(), 2u);
}

TEST_F(CompCreators, ANullRecordIsAnError) {
  BoxRecorder boxes;
  EXPECT_EQ(create_english_comps(nullptr), 0);
  EXPECT_EQ(create_empty_region_comps(nullptr), 0);
  // One box for each call: the empty-region creator checks its argument too, though it creates
  // nothing.
  EXPECT_EQ(boxes.count(), 2u);
}

// ---- Whether the world holds the clubs a group's leagues need ----

class WorldShortfall : public WorldTest {
 protected:
  // Unlike CompCreators this fixture registers no classes, as a class registered by hand would
  // take its division out of the shortfall check.
  void SetUp() override {
    reset_comp_classes();
    current_date.set(0, 2000);
  }
  void TearDown() override {
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    current_date = DATE();
    WorldTest::TearDown();
  }
  // Looks the group up by its nation's id. The reference points into key_nations, so it shows
  // whatever the table holds after a rebuild.
  static const KEY_NATION& group_of(int32_t nation) {
    for (const KEY_NATION& k : key_nations)
      if (k.nation == nation) return k;
    // A static object, since the returned reference has to outlive the call. It is a default group
    // and stands for a nation without one.
    static const KEY_NATION none;
    return none;
  }
};

TEST_F(WorldShortfall, TheKeysWorldCannotFillScotlandAndTheFullWorldFillsEveryBuiltNation) {
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1) << database_load_error();
  register_comp_hooks();
  ASSERT_EQ(create_key_nation_table(), 1);
  const WORLD_SHORTFALL scotland = group_world_shortfall(group_of(idx::SCOTLAND), false);
  ASSERT_NE(scotland.division, nullptr);
  EXPECT_EQ(+scotland.division->id, idx::SCOTTISH_PREMIER_DIVISION);
  EXPECT_EQ(scotland.needed, 12);
  EXPECT_LT(scotland.held, 12);
  // A class registered by hand asks nothing of the world.
  register_comp_class("SCO_PRM", make_created_comp);
  EXPECT_NE(group_world_shortfall(group_of(idx::SCOTLAND), false).division, scotland.division);
  // Reset so that the replaced class cannot hide a real Scottish shortfall in the full world
  // below.
  reset_comp_classes();

  // The old world goes before the next is loaded. The scotland result points into it and is not
  // used after this line.
  free_world_database();
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/full"), 1) << database_load_error();
  register_comp_hooks();
  ASSERT_EQ(create_key_nation_table(), 1);
  for (const int32_t* nation : {&idx::ENGLAND, &idx::SCOTLAND, &idx::WALES, &idx::REPUBLIC_OF_IRELAND,
                                &idx::NORTHERN_IRELAND})
    for (bool extra : {false, true}) {
      const WORLD_SHORTFALL gap = group_world_shortfall(group_of(*nation), extra);
      EXPECT_EQ(gap.division, nullptr) << db_nations[*nation].name << (extra ? " with" : " without")
                                       << " its extra division: " << (gap.division ? gap.division->name : "")
                                       << " " << gap.held << "/" << gap.needed;
    }
  // Its Argentine clubs all sit in one division: the nation is not held, and a game with
  // every league in the background leaves it out.
  const WORLD_SHORTFALL argentina = group_world_shortfall(group_of(idx::ARGENTINA), false);
  // A non-null division means a gap, and needed and held describe that division: here 30 clubs
  // wanted and 0 present.
  ASSERT_NE(argentina.division, nullptr);
  EXPECT_EQ(+argentina.division->id, idx::ARGENTINE_SECOND_DIVISION);
  EXPECT_EQ(argentina.needed, 30);
  EXPECT_EQ(argentina.held, 0);

  free_world_database();
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/argentina_brazil"), 1) << database_load_error();
  register_comp_hooks();
  ASSERT_EQ(create_key_nation_table(), 1);
  EXPECT_EQ(group_world_shortfall(group_of(idx::ARGENTINA), false).division, nullptr);
}

// The whole world, the game's own data, holds every nation whose competitions are built, with
// and without its extra division: League Selection offers each as playable.
TEST_F(WorldShortfall, TheWholeWorldFillsEveryNationWhoseCompetitionsAreBuilt) {
  ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/world"), 1) << database_load_error();
  register_comp_hooks();
  ASSERT_EQ(create_key_nation_table(), 1);
  int nations = 0;
  for (const KEY_NATION& k : key_nations) {
    // Groups without a nation record, or without a creator, have nothing to offer as playable and
    // are passed over.
    if (!k.nation_record() || !k.create_comps) continue;
    ++nations;
    for (bool extra : {false, true}) {
      const WORLD_SHORTFALL gap = group_world_shortfall(k, extra);
      EXPECT_EQ(gap.division, nullptr) << k.nation_record()->name << (extra ? " with" : " without")
                                       << " its extra division: " << (gap.division ? gap.division->name : "")
                                       << " " << gap.held << "/" << gap.needed;
    }
  }
  // The fixed count keeps the loop honest: if the filter above skipped too much, the expectations
  // inside would pass without testing anything.
  EXPECT_EQ(nations, 26);
}
