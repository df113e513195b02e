// The framework's own league classes: a league stage inside its parent, a sub-league that
// ranks a few clubs by their meetings, and the four-club mini league.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "comp/fixture.h"
#include "comp/league.h"
#include "comp/league_stage.h"
#include "comp_world.h"
#include "platform/llist.h"

namespace {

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
  marker.home_goals = 254;  // a match-day marker, not a score
  const CASE cases[] = {
      {"points", {meeting(5, 3, 1, 0), meeting(3, 5, 1, 1)}, 5},
      {"goal difference", {meeting(5, 3, 3, 0), meeting(3, 5, 1, 0)}, 5},
      {"goal difference the other way", {meeting(5, 3, 1, 0), meeting(3, 5, 3, 0)}, 3},
      {"level on everything: the lower id", {meeting(5, 3, 2, 2), meeting(3, 5, 1, 1)}, 3},
      {"results with others are not theirs", {meeting(3, 5, 1, 1), meeting(5, 1, 0, 4), meeting(5, 4, 5, 0)}, 3},
      {"unplayed and marked fixtures are passed over", {meeting(5, 3, 1, 1), unplayed, marker}, 3},
      {"a fixture after the end date is passed over", {meeting(5, 3, 1, 1), meeting(5, 3, 2, 0, 250)}, 3},
  };
  const int32_t clubs[2] = {5, 3};
  const int8_t breaks[4] = {1, 2, 3, 0};
  const DATE end(1, 6, 2001, -1);  // 1 July
  for (const CASE& c : cases) {
    LLIST list;
    list.init();
    for (const FIXTURE& f : c.fixtures) list.append(&f, sizeof f);
    SUB_LEAGUE table(2, clubs, -1, -1, nullptr, &end, kLeague, 3, 1, breaks, 0, &list);
    list.clear();
    ASSERT_EQ(table.team_count, 2) << c.what;
    EXPECT_EQ(table.rows[0].club, c.first) << c.what;
    const int played = table.rows[0].overall.played + table.rows[1].overall.played;
    EXPECT_LE(played, 4) << c.what;
  }
  // Only the two meetings of the marked case count.
  LLIST list;
  list.init();
  for (const FIXTURE& f : {meeting(5, 3, 1, 1), unplayed, marker}) list.append(&f, sizeof f);
  SUB_LEAGUE table(2, clubs, -1, -1, nullptr, nullptr, kLeague, 3, 1, breaks, 0, &list);
  list.clear();
  EXPECT_EQ(table.rows[0].overall.played, 1);
  EXPECT_EQ(table.rows[0].overall.points, 1);
  EXPECT_EQ(table.season_complete, 1);
  EXPECT_EQ(table.parent_stage, -2);
}

TEST_F(LeagueStages, AStageWithoutACalendarTakesItsResultsFromItsParent) {
  TestLeague parent(kEuroCup, 0);
  parent.subs_named = 7;
  parent.subs_allowed = 4;
  parent.stage_capacity = 1;
  parent.last_stage = 0;
  COMP* slots[1] = {nullptr};
  parent.stages = slots;
  CLUB* group[4] = {club(0), club(1), club(6), club(8)};
  const int8_t breaks[4] = {1, 2, 0, 0}, places[4] = {2, 0, 0, 0};
  auto* stage = new LEAGUE_STAGE(&parent, 4, group, 2, comp_record(kEuroCup), nullptr, 5, 3, 1, 2, breaks, places,
                                 2001, 0, 1001, 20, SCOPE_CLUBS_OF_NATIONS, 0, 0x28, -1, 0, 2);
  slots[0] = stage;
  enter(&parent);
  // One round on the day it was built, in the morning.
  ASSERT_EQ(stage->calendar_count, 1);
  EXPECT_EQ(stage->calendar[0].day, current_date.get_day_of_year());
  EXPECT_EQ(stage->calendar[0].time_slot, 0);
  EXPECT_EQ(stage->subs_named, 7);
  EXPECT_EQ(stage->subs_allowed, 4);
  EXPECT_EQ(stage->parent_stage, 0);
  EXPECT_EQ(stage->stage_capacity, -1);
  EXPECT_EQ(stage->match_rounds, 6);
  FIXTURE f = meeting(6, 0, 2, 1);
  f.comp_id = kEuroCup;
  f.stage = 0;
  EXPECT_EQ(parent.process_fixture(&f, nullptr), 1);
  stage->sort_table();
  EXPECT_EQ(stage->rows[0].club, 6);
  EXPECT_EQ(stage->find_row(club(6))->overall.points, 3);
  // A fixture of another stage is not the stage's.
  f.stage = 1;
  EXPECT_EQ(stage->process_fixture(&f, nullptr), 0);
  parent.stages = nullptr;
  delete stage;
}

}  // namespace
