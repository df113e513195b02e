// The Nordic and the other nations' award groups on the keys world: every award binds to
// its record and competition, Finland's older class comes with a world that lacks the first
// division's months, the Finnish, Norwegian and Russian months follow the season actually
// played, and the Norwegian months load from the older saved forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "award/argentina_awards.h"
#include "award/australia_awards.h"
#include "award/award_manager.h"
#include "award/brazil_awards.h"
#include "award/croatia_awards.h"
#include "award/denmark_awards.h"
#include "award/finland_awards.h"
#include "award/greece_awards.h"
#include "award/japan_awards.h"
#include "award/norway_awards.h"
#include "award/old_finland_awards.h"
#include "award/poland_awards.h"
#include "award/russia_awards.h"
#include "award/sweden_awards.h"
#include "award/turkey_awards.h"
#include "award/usa_awards.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "match/match_record.h"
#include "state/game_globals.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "database/world_fixture.h"

namespace {

// Each class: its slot, nation, count and the positions whose table names no competition.
struct GROUP_CASE {
  const char* name;
  int slot;
  // A pointer, because the table is built once at start-up while the index is read later, through
  // `*g.nation`, after SetUp has loaded the world.
  const int32_t* nation;
  int count;
  // Positions counted from 0 whose award must have no competition record; an empty list means each
  // award of the group must have one.
  std::vector<int> without_comp;
};
const GROUP_CASE kGroups[] = {
    {"Argentina", ARGENTINA_AWARDS_SLOT, &idx::ARGENTINA, 2, {}},
    {"Brazil", BRAZIL_AWARDS_SLOT, &idx::BRAZIL, 34, {}},
    {"Denmark", DENMARK_AWARDS_SLOT, &idx::DENMARK, 10, {0}},
    {"Finland", FINLAND_AWARDS_SLOT, &idx::FINLAND, 14, {0, 1, 2, 3}},
    {"Japan", JAPAN_AWARDS_SLOT, &idx::JAPAN, 8, {0, 1, 2, 3}},
    {"Norway", NORWAY_AWARDS_SLOT, &idx::NORWAY, 11, {0, 1, 2, 3, 4}},
    {"Sweden", SWEDEN_AWARDS_SLOT, &idx::SWEDEN, 10, {0, 1, 2, 3, 4, 5, 6}},
    {"United States", USA_AWARDS_SLOT, &idx::UNITED_STATES, 7, {}},
    {"Poland", POLAND_AWARDS_SLOT, &idx::POLAND, 10, {}},
    {"Greece", GREECE_AWARDS_SLOT, &idx::GREECE, 10, {0, 1}},
    {"Croatia", CROATIA_AWARDS_SLOT, &idx::CROATIA, 6, {}},
    {"Australia", AUSTRALIA_AWARDS_SLOT, &idx::AUSTRALIA, 9, {}},
    {"Turkey", TURKEY_AWARDS_SLOT, &idx::TURKEY, 6, {0, 1}},
    {"Russia", RUSSIA_AWARDS_SLOT, &idx::RUSSIA, 7, {0}},
};

// Runs each test on a loaded keys world, starting on 1 July 2000 since DATE counts months from 0.
// The tests change globals freely, so the fixture puts back the date, the save version and the key
// nations afterwards.
class OtherNationAwards : public WorldTest {
 protected:
  void SetUp() override {
    // Set ahead of the load, so the variable already points at this test's own directory when the
    // world and the awards come up; it is released last in TearDown.
    temp_env_ = std::make_unique<ScopedEnv>("KV3_TEMP", temp_.path());
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1);
    saved_version_ = save_version_id;
    saved_date_ = current_date;
    current_date = DATE(1, 6, 2000, -1);
  }
  void TearDown() override {
    // The manager goes first, while the world it was created on is still loaded; some tests never
    // create one and still pass through here.
    destroy_award_manager();
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    save_version_id = saved_version_;
    current_date = saved_date_;
    WorldTest::TearDown();
    temp_env_.reset();
  }
  // The bit is added to the activity the world already has. It has to be set before
  // create_award_manager, which decides then which nations get a group.
  static void play(int32_t nation) { db_nations[nation].activity |= NATION_SELECTED; }
  // The key-nation record of a nation: its new-season day and its season's first day.
  static void key_nation(int group, int32_t nation, int new_day, int new_month, int start_day, int start_month) {
    KEY_NATION& k = key_nations[group];
    k.nation = nation;
    // The day number is taken in 2000, a leap year, so for a day after February it is one higher
    // than the same date has in a common year. Only days up to 28 February can be reused unchanged
    // in 2001.
    k.new_season_day = static_cast<int16_t>(DATE(new_day, new_month, 2000, -1).get_day_of_year());
    k.start_day = static_cast<int16_t>(start_day);
    k.start_month = static_cast<int8_t>(start_month);
  }
  // "m/yyyy" of each month slot, months from 1.
  static std::vector<std::string> months_of(const AWARD* a) {
    std::vector<std::string> out;
    const auto* m = dynamic_cast<const MONTH_AWARD*>(a);
    // An award that is not monthly leaves `m` null and gives an empty list, so comparing it with
    // expected months fails instead of crashing.
    for (int i = 0; m && i < m->months_in_use(); ++i)
      out.push_back(std::to_string(m->month_data(i).month + 1) + "/" + std::to_string(m->month_data(i).year));
    return out;
  }
  // Takes months from 0, as DATE does, and writes them from 1 to match months_of: months(4, 9,
  // 2000) is "5/2000" to "10/2000", both ends included.
  static std::vector<std::string> months(int first, int last, int year) {
    std::vector<std::string> out;
    for (int m = first; m <= last; ++m) out.push_back(std::to_string(m + 1) + "/" + std::to_string(year));
    return out;
  }
  // A player of the keys world at a club (not the one given), his club moved to the division.
  static STAFF* player_in(int32_t division, const CLUB* other = nullptr) {
    for (int32_t i = 0; i < db_staff_count; ++i) {
      STAFF* s = &db_staff[i];
      CLUB* club = club_at(s->club);
      // Passes over staff without player data or a club, and the excluded club. Without that
      // exclusion a second call would find the same first player again and move his club out of
      // the division the first call gave it.
      if (!player_data_of(s) || !club || club == other) continue;
      club->division = division;
      return s;
    }
    return nullptr;
  }
  // Feeds the list directly, without a match or fixture. Each call adds `games` ratings of 8 for
  // one person, whose id serves as both person and player.
  static void rate(MONTH_RATINGS* ratings, const STAFF* person, int games) {
    TEAM_SHEET_ENTRY e{};
    e.person = e.player = person->id;
    e.rating = 8;
    for (int g = 0; g < games; ++g) ratings->add_rating(e);
  }

  TempDir temp_;
  std::unique_ptr<ScopedEnv> temp_env_;
  int32_t saved_version_ = 0;
  DATE saved_date_;
};

}  // namespace

TEST_F(OtherNationAwards, EveryAwardBindsToItsRecordAndCompetition) {
  // All the nations are selected before the manager is created, so a single manager holds every
  // group of the table at once.
  for (const GROUP_CASE& g : kGroups) play(*g.nation);
  create_award_manager();
  for (const GROUP_CASE& g : kGroups) {
    SCOPED_TRACE(g.name);
    const NATION_AWARDS* group = award_manager->get_group(g.slot);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->slot, g.slot);
    EXPECT_EQ(group->nation, *g.nation);
    EXPECT_EQ(group->kind, AWARDS_OF_NATION);
    ASSERT_EQ(group->award_count(), g.count);
    for (int p = 0; p < g.count; ++p) {
      const AWARD* a = group->award(p);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->position, p);
      EXPECT_EQ(a->slot, g.slot);
      EXPECT_TRUE(a->is_bound()) << p;
      ASSERT_NE(a->record(), nullptr) << p;
      const bool none = std::find(g.without_comp.begin(), g.without_comp.end(), p) != g.without_comp.end();
      // Checks both directions: a listed position must have no competition, and an unlisted one
      // must have it. The record's name is printed to identify a failing award, which is why the
      // record is asserted non-null first.
      EXPECT_EQ(a->comp_record() != nullptr, !none) << p << " " << a->record()->name;
    }
  }
  EXPECT_NE(dynamic_cast<FINLAND_AWARDS*>(award_manager->get_group(FINLAND_AWARDS_SLOT)), nullptr);
}

TEST_F(OtherNationAwards, ANationNotPlayedHasNoGroup) {
  play(idx::DENMARK);
  create_award_manager();
  EXPECT_NE(award_manager->get_group(DENMARK_AWARDS_SLOT), nullptr);
  EXPECT_EQ(award_manager->get_group(SWEDEN_AWARDS_SLOT), nullptr);
  EXPECT_EQ(award_manager->get_group(RUSSIA_AWARDS_SLOT), nullptr);
}

TEST_F(OtherNationAwards, AWorldWithoutTheFirstDivisionsMonthsGetsTheOlderFinnishClass) {
  play(idx::FINLAND);
  // Cleared after the load and before the manager is created, because the choice between the two
  // Finnish classes depends on this index. The newer class has 14 awards, the older 11.
  idx::FINNISH_FIRST_DIVISION_PLAYER_OF_THE_MONTH = -1;
  create_award_manager();
  NATION_AWARDS* group = award_manager->get_group(FINLAND_AWARDS_SLOT);
  ASSERT_NE(dynamic_cast<OLD_FINLAND_AWARDS*>(group), nullptr);
  ASSERT_EQ(group->award_count(), 11);
  for (int p = 0; p < 11; ++p) EXPECT_TRUE(group->award(p)->is_bound()) << p;
  // Its one monthly award is the premier division's player of the month.
  for (int p = 0; p < 11; ++p)
    EXPECT_EQ(dynamic_cast<MONTH_AWARD*>(group->award(p)) != nullptr, p == 5) << p;
  EXPECT_EQ(group->award(5)->award_record, idx::FINNISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH);
  EXPECT_EQ(group->age_limit(1), 21);
}

TEST_F(OtherNationAwards, TheFinnishMonthsRollOnToTheSeasonOfTheNextYear) {
  // The new-season day is 27 December and the season starts on 29 April, so the season that
  // follows a rollover lies in the next calendar year.
  key_nation(15, idx::FINLAND, 27, 11, 29, 3);
  for (const bool old : {false, true}) {
    SCOPED_TRACE(old ? "older class" : "newer class");
    // The previous pass leaves the date at 28 December, and a group takes its months from the date
    // it is built on, so each pass starts again from July.
    current_date = DATE(1, 6, 2000, -1);
    std::unique_ptr<NATION_AWARDS> finland;
    if (old)
      finland = std::make_unique<OLD_FINLAND_AWARDS>();
    else
      finland = std::make_unique<FINLAND_AWARDS>();
    // The older class has one monthly award; the newer one has four, and all of them must move
    // together.
    const std::vector<int> monthly = old ? std::vector<int>{5} : std::vector<int>{5, 6, 10, 11};
    for (const int p : monthly) EXPECT_EQ(months_of(finland->award(p)), months(4, 9, 2000)) << p;
    current_date = DATE(27, 11, 2000, -1);
    finland->process_day(current_date);
    // The rollover on 27 December 2000 gives May to October 2001. Taking the year of the rollover
    // day itself would leave the slots at 2000, a season already over.
    for (const int p : monthly) EXPECT_EQ(months_of(finland->award(p)), months(4, 9, 2001)) << p;
    // A winner of June 2001 has his month.
    auto* player = dynamic_cast<MONTH_AWARD*>(finland->award(5));
    const STAFF* winner = player_in(idx::FINNISH_PREMIER_DIVISION);
    ASSERT_NE(winner, nullptr);
    // Month 5 is June. The slots start at May, month 4, so the winner belongs in slot 5 - 4 = 1.
    player->set_winner(winner, club_of(winner), 5, 2001);
    EXPECT_EQ(+player->month_data(1).person, +winner->id);
    // The next day is no new season: the months and the winner stay.
    current_date = DATE(28, 11, 2000, -1);
    finland->process_day(current_date);
    EXPECT_EQ(+player->month_data(1).person, +winner->id);
    EXPECT_EQ(months_of(player), months(4, 9, 2001));
  }
}

TEST_F(OtherNationAwards, TheNorwegianMonthsRollOnToTheSeasonOfTheNextYear) {
  // New season on 27 November, first day on 12 April: again the season belongs to the year after
  // the rollover.
  key_nation(24, idx::NORWAY, 27, 10, 12, 3);
  NORWAY_AWARDS norway;
  for (const int p : {6, 7, 9, 10}) EXPECT_EQ(months_of(norway.award(p)), months(3, 8, 2000)) << p;
  current_date = DATE(27, 10, 2000, -1);
  norway.process_day(current_date);
  for (const int p : {6, 7, 9, 10}) EXPECT_EQ(months_of(norway.award(p)), months(3, 8, 2001)) << p;
}

TEST_F(OtherNationAwards, TheRussianMonthsSkipJuneAndRollOnAtTheNewSeason) {
  key_nation(27, idx::RUSSIA, 27, 11, 25, 2);
  current_date = DATE(1, 0, 2000, -1);
  RUSSIA_AWARDS russia;
  // June keeps a slot among the eight from April to November, although nobody wins it; this lets a
  // slot be found below by plain subtraction.
  EXPECT_EQ(months_of(russia.award(3)), months(3, 10, 2000));
  const STAFF* top = player_in(idx::RUSSIAN_PREMIER_DIVISION);
  ASSERT_NE(top, nullptr);
  // The club of `top` is excluded so that the two players stand in different divisions; with one
  // shared club the second call would undo the first.
  const STAFF* first = player_in(idx::RUSSIAN_FIRST_DIVISION, club_of(top));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(club_of(top), club_of(first));
  auto* premier_month = dynamic_cast<MONTH_AWARD*>(russia.award(3));
  auto* first_month = dynamic_cast<MONTH_AWARD*>(russia.award(6));
  // May, June and July, each month's ratings fed directly; the last day decides.
  for (const int month : {4, 5, 6}) {
    // The last day is found by stepping back from the first of the next month, which copes with 30
    // and 31 days: for month 5, 1 July less one day is 30 June.
    const DATE last = DATE(1, month + 1, 2000, -1).subtract_days(1);
    current_date = last.subtract_days(1);
    russia.process_day(current_date);  // the month's list starts
    ASSERT_EQ(russia.month_ratings()->month(), month);
    // Both players get the same three ratings in each month, June included, so an empty June slot
    // cannot be put down to a lack of ratings.
    rate(russia.month_ratings(), top, 3);
    rate(russia.month_ratings(), first, 3);
    current_date = last;
    russia.process_day(current_date);
    // April is slot 0, so May, June and July are slots 1, 2 and 3.
    const int slot = month - 3;
    const int32_t want_top = month == 5 ? -1 : top->id, want_first = month == 5 ? -1 : first->id;
    EXPECT_EQ(+premier_month->month_data(slot).person, want_top) << month;
    EXPECT_EQ(+first_month->month_data(slot).person, want_first) << month;
  }
  current_date = DATE(27, 11, 2000, -1);
  russia.process_day(current_date);
  EXPECT_EQ(months_of(premier_month), months(3, 10, 2001));
  EXPECT_EQ(months_of(first_month), months(3, 10, 2001));
  // Slot 1 held the May 2000 winner; after the rollover it stands for May 2001 and must be empty.
  EXPECT_EQ(+premier_month->month_data(1).person, -1);
}

TEST_F(OtherNationAwards, OtherClassesKeepTheirRolloverYear) {
  // The US season starts after its new-season day: the slots take that day's year.
  key_nation(32, idx::UNITED_STATES, 20, 1, 22, 2);
  current_date = DATE(1, 6, 2000, -1);
  USA_AWARDS usa;
  EXPECT_EQ(months_of(usa.award(0)), months(3, 10, 2000));
  // The counterpart of the Finnish case: the rollover on 20 February 2001 comes before the start
  // on 22 March, so the slots take 2001 and not 2002. The date is before the leap day, so its day
  // number is the same in 2000 and 2001.
  current_date = DATE(20, 1, 2001, -1);
  usa.process_day(current_date);
  EXPECT_EQ(months_of(usa.award(0)), months(3, 10, 2001));
}

TEST_F(OtherNationAwards, TheNorwegianMonthsLoadByTheSavesVersion) {
  current_date = DATE(1, 6, 2000, -1);
  NORWAY_AWARDS saved;
  // Marks on the awards around the monthly ones: the teams of the week and the months.
  auto* team = dynamic_cast<TEAM_AWARD*>(saved.award(8));
  ASSERT_NE(team, nullptr);
  team->substitutes = 5;
  const STAFF* winner = player_in(idx::NORWEGIAN_PREMIER_DIVISION);
  ASSERT_NE(winner, nullptr);
  dynamic_cast<MONTH_AWARD*>(saved.award(7))->set_winner(winner, club_of(winner), 4, 2000);
  // Each award is saved to its own block, so that members of the older forms can be put together
  // below by replacing or leaving out the monthly blocks.
  std::vector<uint8_t> blocks[11];
  for (int p = 0; p < 11; ++p) saved.award(p)->save_to_disk(blocks[p]);
  std::vector<uint8_t> tail;
  put_value(tail, int32_t{1});
  saved.month_ratings()->save_to_disk(tail);
  // An older year award's block: its two chain offsets, none.
  std::vector<uint8_t> year_block;
  put_value(year_block, int32_t{-1});
  put_value(year_block, int32_t{-1});

  struct VERSION_CASE {
    int32_t magnitude;
    int form;  // 0 own months, 1 year blocks, 2 nothing
  };
  // The cases sit on both sides of each boundary: 253961 and above carry the months' own blocks,
  // 253959 and 253960 carry year blocks, and 253958 and below carry nothing at those positions.
  for (const VERSION_CASE v : {VERSION_CASE{253961, 0}, {254002, 0}, {253960, 1}, {253959, 1}, {253958, 2}, {253900, 2}}) {
    SCOPED_TRACE(v.magnitude);
    std::vector<uint8_t> member;
    for (int p = 0; p < 11; ++p) {
      const bool monthly = p == 6 || p == 7 || p == 9 || p == 10;
      // The other seven awards keep their blocks in every form, in position order; only positions
      // 6, 7, 9 and 10 vary.
      if (!monthly || v.form == 0) member.insert(member.end(), blocks[p].begin(), blocks[p].end());
      else if (v.form == 1) member.insert(member.end(), year_block.begin(), year_block.end());
    }
    member.insert(member.end(), tail.begin(), tail.end());
    // The save version is stored negative, and it must be set before the load, which picks the
    // form of the monthly blocks by it.
    save_version_id = -v.magnitude;
    NORWAY_AWARDS loaded;
    AWARD_READER in;
    in.in = MEMBER_IN{member.data(), member.size()};
    ASSERT_TRUE(loaded.load_from_disk(in)) << (in.why ? in.why : "");
    // Nothing may be left over: a reader that took the wrong form would lose its place in the
    // blocks and the tail.
    EXPECT_EQ(in.in.left(), 0u);
    // Position 8 follows two monthly awards, so its mark comes back as 5 only if the reader took
    // exactly the right bytes for them.
    EXPECT_EQ(+dynamic_cast<TEAM_AWARD*>(loaded.award(8))->substitutes, 5);
    // Month 4, May, is slot 1 of a list that starts in April. The winner survives only in the
    // months' own form; the two older forms leave the slot at -1.
    EXPECT_EQ(+dynamic_cast<MONTH_AWARD*>(loaded.award(7))->month_data(1).person, v.form == 0 ? +winner->id : -1);
    EXPECT_EQ(months_of(loaded.award(10)), months(3, 8, 2000));
    ASSERT_NE(loaded.month_ratings(), nullptr);
  }
}
