// The framework's own league classes: a league stage inside its parent, a sub-league that
// ranks a few clubs by their meetings, and the four-club mini league.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "comp/fixture.h"
#include "comp/league.h"
#include "comp/league_stage.h"
#include "comp/stadium.h"
#include "comp_world.h"
#include "store_world.h"
#include "platform/llist.h"

namespace {

// Checks league tables that are built from a few clubs, without the fixture store: a sub-league
// counts the fixtures of a list while it is constructed, and a stage gets its results through its
// parent's process_fixture. Both tests hand-make played fixtures with meeting() and then read the
// order and totals of the rows.
class LeagueStages : public CompWorld {
 protected:
  // A played fixture of the league on a day of 2001.
  static FIXTURE meeting(int32_t home, int32_t away, int home_goals, int away_goals, int day = 100) {
    FIXTURE f = new_fixture();
    f.comp_id = kLeague;
    f.home_id = home;
    f.away_id = away;
    f.day = static_cast<int16_t>(day);
    f.year = 2001;
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    return f;
  }
};

TEST_F(LeagueStages, ASubLeagueRanksTwoClubsByTheirMeetings) {
  struct CASE {
    const char* what;
    std::vector<FIXTURE> fixtures;
    int32_t first;
  };
  FIXTURE unplayed = meeting(3, 5, 0, 0);
  unplayed.home_goals = unplayed.away_goals = FIXTURE_NO_RESULT;
  FIXTURE marker = meeting(5, 3, 0, 0);
  // Read as a score this would be a 254-0 win for club 5, so club 3 in first place shows that it
  // was left out.
  marker.home_goals = 254;  // a match-day marker, not a score
  // In the first case club 5 has 4 points to 1. In the next two each club wins once and the larger
  // win decides, +2 to -2. In the case with other clubs, counting those matches would give club 5
  // four points; without them the 1-1 draw leaves both level and the lower id goes first.
  const CASE cases[] = {
      {"points", {meeting(5, 3, 1, 0), meeting(3, 5, 1, 1)}, 5},
      {"goal difference", {meeting(5, 3, 3, 0), meeting(3, 5, 1, 0)}, 5},
      {"goal difference the other way", {meeting(5, 3, 1, 0), meeting(3, 5, 3, 0)}, 3},
      {"level on everything: the lower id", {meeting(5, 3, 2, 2), meeting(3, 5, 1, 1)}, 3},
      {"results with others are not theirs", {meeting(3, 5, 1, 1), meeting(5, 1, 0, 4), meeting(5, 4, 5, 0)}, 3},
      {"unplayed and marked fixtures are passed over", {meeting(5, 3, 1, 1), unplayed, marker}, 3},
      {"a fixture after the end date is passed over", {meeting(5, 3, 1, 1), meeting(5, 3, 2, 0, 250)}, 3},
  };
  // The higher id comes first, so a level table that puts club 3 on top was really sorted and did
  // not just keep this order.
  const int32_t clubs[2] = {5, 3};
  const int8_t breaks[4] = {1, 2, 3, 0};
  // Fixtures are on day 100 by default, before this date; the one on day 250 is after it, and its
  // 2-0 would have put club 5 first.
  const DATE end(1, 6, 2001, -1);  // 1 July
  for (const CASE& c : cases) {
    LLIST list;
    list.init();
    for (const FIXTURE& f : c.fixtures) list.append(&f, sizeof f);
    SUB_LEAGUE table(2, clubs, -1, -1, nullptr, &end, kLeague, 3, 1, breaks, 0, &list);
    // The list is emptied before any row is read, so the table must have finished counting in its
    // constructor.
    list.clear();
    ASSERT_EQ(table.team_count, 2) << c.what;
    EXPECT_EQ(+table.rows[0].club, c.first) << c.what;
    const int played = table.rows[0].overall.played + table.rows[1].overall.played;
    // A meeting adds one match to each of the two rows, so two meetings make at most four.
    EXPECT_LE(played, 4) << c.what;
  }
  // Only the two meetings of the marked case count.
  LLIST list;
  list.init();
  for (const FIXTURE& f : {meeting(5, 3, 1, 1), unplayed, marker}) list.append(&f, sizeof f);
  SUB_LEAGUE table(2, clubs, -1, -1, nullptr, nullptr, kLeague, 3, 1, breaks, 0, &list);
  list.clear();
  EXPECT_EQ(+table.rows[0].overall.played, 1);
  EXPECT_EQ(+table.rows[0].overall.points, 1);
  EXPECT_EQ(table.season_complete, 1);
  EXPECT_EQ(table.parent_stage, -2);
}

TEST_F(LeagueStages, AStageWithoutACalendarTakesItsResultsFromItsParent) {
  TestLeague parent(kEuroCup, 0);
  // Set before the stage is built, because its constructor takes both substitute numbers from the
  // parent.
  parent.subs_named = 7;
  parent.subs_allowed = 4;
  parent.stage_capacity = 1;
  parent.last_stage = 0;
  COMP* slots[1] = {nullptr};
  parent.stages = slots;
  CLUB* group[4] = {club(0), club(1), club(6), club(8)};
  const int8_t breaks[4] = {1, 2, 0, 0}, places[4] = {2, 0, 0, 0};
  // A round count of 5 is passed with a null calendar, and the stage still ends up with the single
  // round checked below. Four clubs meeting twice need 2 * 3 = 6 match rounds.
  auto* stage = new LEAGUE_STAGE(&parent, 4, group, 2, comp_record(kEuroCup), nullptr, 5, 3, 1, 2, breaks, places,
                                 2001, 0, 1001, 20, SCOPE_CLUBS_OF_NATIONS, 0, 0x28, -1, 0, 2);
  slots[0] = stage;
  enter(&parent);
  // One round on the day it was built, in the morning.
  ASSERT_EQ(stage->calendar_count, 1);
  EXPECT_EQ(+stage->calendar[0].day, current_date.get_day_of_year());
  EXPECT_EQ(stage->calendar[0].time_slot, 0);
  EXPECT_EQ(stage->subs_named, 7);
  EXPECT_EQ(stage->subs_allowed, 4);
  EXPECT_EQ(stage->parent_stage, 0);
  EXPECT_EQ(stage->stage_capacity, -1);
  EXPECT_EQ(stage->match_rounds, 6);
  FIXTURE f = meeting(6, 0, 2, 1);
  f.comp_id = kEuroCup;
  f.stage = 0;
  // Given to the parent, which passes it to the stage that f.stage names; the points are then
  // looked for in the stage's own table.
  EXPECT_EQ(parent.process_fixture(&f, nullptr), 1);
  stage->sort_table();
  EXPECT_EQ(+stage->rows[0].club, 6);
  EXPECT_EQ(+stage->find_row(club(6))->overall.points, 3);
  // A fixture of another stage is not the stage's.
  f.stage = 1;
  EXPECT_EQ(stage->process_fixture(&f, nullptr), 0);
  // The slots are a local array and the test deletes the stage itself, so the parent has to let go
  // of them first.
  parent.stages = nullptr;
  delete stage;
}

class StagesWithTheStore : public StoreWorld {
 protected:
  void TearDown() override {
    // The global only borrows the object that venues owns, so it is cleared before the object goes
    // and the base teardown finds no stale pointer.
    stadium_manager = nullptr;
    venues.reset();
    StoreWorld::TearDown();
  }
  std::unique_ptr<STADIUM_MANAGER> venues;
};

TEST_F(StagesWithTheStore, FourClubsPlaySixMatchesOnThreeDaysInTheEveningAndTheAfternoon) {
  const int32_t record = db_comp_count - 1;  // a tournament record
  ASSERT_GE(record, 0);
  const DATE start(21, 6, 2001, -1);  // Saturday 21 July
  CLUB* clubs[4];
  for (int i = 0; i < 4; ++i) clubs[i] = &db_clubs[english[static_cast<std::size_t>(i)]];
  const int8_t breaks[4] = {1, 2, 0, 0}, places[4] = {1, 1, 1, 1};
  // The venues as the game chooses them: the rounds' matches are filed without a ground and
  // moved to the host's ground in the evening and afternoon slots.
  venues = std::make_unique<STADIUM_MANAGER>();
  stadium_manager = venues.get();
  MINI_LEAGUE mini(4, clubs, comp_at(record), start, 3, 1, breaks, places, 2001, SCOPE_NATION_CLUBS, 0);
  registry[static_cast<std::size_t>(record)] = &mini;
  EXPECT_EQ(mini.calendar_count, 3);
  // One place of each sort was passed in, but a mini league is expected to keep none of them.
  EXPECT_EQ(mini.top_places + mini.top_playoff_places + mini.bottom_playoff_places + mini.bottom_places, 0);
  EXPECT_EQ(mini.subs_named, 9);
  EXPECT_EQ(mini.fixture_kind, 1);
  EXPECT_EQ(mini.venue_stadium, +clubs[0]->stadium);
  EXPECT_NE(mini.stats, nullptr);

  LLIST out;
  out.init();
  // The range is wider than the three match days, so a match filed just after them would spoil the
  // count of six.
  store->get_fixtures_between(start.get_day_of_year(), 2001, start.get_day_of_year() + 5, 2001, -1, &out, record, -2,
                              -1);
  std::vector<FIXTURE> played;
  for (LLIST_NODE* n = out.first; n; n = n->next) played.push_back(*static_cast<FIXTURE*>(n->data));
  out.clear();
  ASSERT_EQ(played.size(), 6u);
  std::set<std::pair<int32_t, int32_t>> pairs;
  for (int d = 0; d < 3; ++d) {
    // A multiset keeps duplicates: two matches in the same slot would show as {1, 1}, which a
    // plain set would hide.
    std::multiset<int> slots;
    for (const FIXTURE& f : played)
      if (f.day == start.get_day_of_year() + d) slots.insert(f.time_slot);
    EXPECT_EQ(slots, (std::multiset<int>{1, 2})) << "day " << d;
  }
  for (const FIXTURE& f : played) EXPECT_EQ(+f.stadium_id, +clubs[0]->stadium);
  for (const FIXTURE& f : played) {
    const int32_t home = f.home_id, away = f.away_id;
    // Ordered by id, so a return match would fall on the same pair; six different pairs mean that
    // each club met each other once.
    pairs.insert({std::min(home, away), std::max(home, away)});
  }
  EXPECT_EQ(pairs.size(), 6u);

  // Saved and read back by its loading constructor, start date and all.
  mini.save_to_disk(1);
  // This constructor is given only the record, so the start date, clubs and calendar checked below
  // can only come from the file.
  MINI_LEAGUE loaded(comp_at(record));
  EXPECT_TRUE(loaded.loaded);
  EXPECT_EQ(loaded.start_date.get_day_of_year(), start.get_day_of_year());
  EXPECT_EQ(loaded.team_count, 4);
  EXPECT_EQ(loaded.calendar_count, 3);
  EXPECT_NE(loaded.stats, nullptr);
  // The mini league is local and is gone before TearDown runs, so the registry must not keep its
  // address.
  registry[static_cast<std::size_t>(record)] = nullptr;
}

TEST_F(StagesWithTheStore, AStageWithACalendarIssuesItsOwnFixtures) {
  const int32_t record = idx::ENGLISH_PREMIER_DIVISION;
  TestLeague* parent = run(record);
  COMP* slots[2] = {nullptr, nullptr};
  parent->stages = slots;
  parent->stage_capacity = 2;
  parent->last_stage = 1;
  std::vector<ROUND_RECORD> rounds;
  for (int d = 0; d < 3; ++d) {
    ROUND_RECORD r = empty_round_record();
    // Three rounds a week apart, on days 7, 14 and 21 of the month, are just enough for four clubs
    // to meet once, two matches a round.
    r.day = static_cast<int16_t>(date(7 + 7 * d, 3, 2001).get_day_of_year());
    r.time_slot = 1;
    r.slots[0].kind = FEATURED_END;
    rounds.push_back(r);
  }
  CLUB* clubs[4];
  for (int i = 0; i < 4; ++i) clubs[i] = &db_clubs[english[static_cast<std::size_t>(i)]];
  const int8_t breaks[4] = {1, 2, 0, 0}, places[4] = {2, 0, 0, 0};
  LEAGUE_STAGE stage(parent, 4, clubs, 1, comp_at(record), rounds.data(), 3, 3, 1, 2, breaks, places, 2001, 1, 1001,
                     20, SCOPE_NATION_CLUBS, 0, 0x28, -1, 0, 2);
  slots[1] = &stage;
  EXPECT_EQ(stage.calendar_count, 3);
  int issued = 0;
  // Each match is found under both of its clubs, so only the home side's copy is counted;
  // otherwise the six would come out as twelve.
  for (int i = 0; i < 4; ++i)
    for (const FIXTURE& f : fixtures_of(english[static_cast<std::size_t>(i)]))
      if (f.comp_id == record && f.home_id == english[static_cast<std::size_t>(i)]) {
        ++issued;
        EXPECT_EQ(+f.stage, 1);
        EXPECT_EQ(+f.stage_code, 1001);
      }
  EXPECT_EQ(issued, 6);
  // The parent came from run() and is not destroyed here, while the slots and the stage are
  // locals, so it is put back to having no stages.
  parent->stages = nullptr;
  parent->stage_capacity = 0;
  parent->last_stage = -1;
}

TEST_F(StagesWithTheStore, ASubLeagueWithoutAListSearchesTheStoreFromItsStartDate) {
  const int32_t comp = idx::ENGLISH_PREMIER_DIVISION;
  const int32_t a = english[0], b = english[1], other = english[2];
  // If this 0-5 were counted, both clubs would have 3 points and b would lead on goal difference,
  // so a in first place proves the start date is kept.
  FIXTURE early = played(fixture(comp, a, b, date(3, 2, 2001)));  // before the start: not counted
  early.home_goals = 0;
  early.away_goals = 5;
  put(early);
  put(played(fixture(comp, a, b, date(10, 2, 2001))));   // 1-0
  put(fixture(comp, b, a, date(17, 2, 2001)));            // not played yet
  put(played(fixture(comp, a, other, date(24, 2, 2001))));  // a club outside the table
  // b is listed first, so a can only lead through its 1-0 win.
  const int32_t clubs[2] = {b, a};
  const int8_t breaks[4] = {1, 2, 3, 0};
  const DATE start = date(5, 2, 2001);
  SUB_LEAGUE table(2, clubs, -1, -1, &start, nullptr, comp, 3, 1, breaks, 50, nullptr);
  ASSERT_EQ(table.team_count, 2);
  EXPECT_EQ(+table.rows[0].club, a);
  // One match in each row: the unplayed return match is passed over, and the match against the
  // third club does not give a a second one.
  EXPECT_EQ(+table.rows[0].overall.played, 1);
  EXPECT_EQ(+table.rows[0].overall.points, 3);
  EXPECT_EQ(+table.rows[1].overall.played, 1);
}

}  // namespace
