// The day loop's start after a quick start: each human manager's unstarted league tells
// its fixtures once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/day_loop.h"
#include "game/game_objects.h"
#include "../comp/comp_world.h"
#include "state/game_globals.h"

namespace {

// Runs day_loop_start on a league of six teams with two human seats in it and counts the
// first-fixture announcements in the game flow log. Two seats sharing one league make the count
// meaningful, since a call for each seat would log it twice.
class DayLoopStart : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    set_game_flow_log(&log);
    enter(&league);
    // A second seat in the same league.
    STAFF& other = db_staff[kPeople - HUMAN_SEATS + 1];
    other.club = 1;
    other.seat_state = SEAT_ACTIVE;
  }
  void TearDown() override {
    set_game_flow_log(nullptr);
    fresh_game = 0;
    CompWorld::TearDown();
  }
  int announcements() const {
    int n = 0;
    for (const std::string& l : log) n += l == "LEAGUE::announce_first_fixtures";
    return n;
  }
  TestLeague league{kLeague, 6};
  std::vector<std::string> log;
};

TEST_F(DayLoopStart, OnceForAnUnstartedLeagueOfAQuickStart) {
  struct Case {
    uint8_t fresh;
    uint8_t played;
    int told;
  };
  // Only a quick start with no games played announces, and then once for both seats. The third
  // case gives a single team one played game, which is enough for the league to count as started.
  for (const Case& c : {Case{1, 0, 1}, Case{0, 0, 0}, Case{1, 1, 0}}) {
    fresh_game = c.fresh;
    league.table[3].overall.played = c.played;
    log.clear();
    DAY_LOOP_STATE state;
    current_date.set(200, 2001);
    day_loop_start(state);
    EXPECT_TRUE(state.next_stop_date.same_day_as(current_date));
    EXPECT_EQ(announcements(), c.told) << +c.fresh << " " << +c.played;
  }
}

}  // namespace
