// The people services' steps after a played match: which matches each takes, and the
// scouts' watch on the clubs they target.
#include <gtest/gtest.h>

#include <cstdint>

#include "comp/comp_world.h"
#include "comp/fixture.h"
#include "match/match_record.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/scout_manager.h"
#include "people/staff_records.h"
#include "platform/llist.h"

namespace {
// Sets up the four services that are told of a played match, on top of the competition world. The
// tests hand each one the same fixture and record and watch its counters.
class PeoplePostMatch : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    create_national_teams();
    create_staff_records();
    create_manager_manager();
    create_scout_manager();
    init_match_record(record);
  }
  void TearDown() override {
    // The list of target clubs is emptied here, so a club appended by one test is not watched in
    // the next.
    scout_target_clubs().free_nodes();
    scout_target_clubs().init();
    destroy_scout_manager();
    destroy_manager_manager();
    destroy_staff_records();
    destroy_national_teams();
    CompWorld::TearDown();
  }
  // Makes a match drawn 1-1, which counts as played. A test that needs an unplayed one has to set
  // both goals to FIXTURE_NO_RESULT.
  static FIXTURE match(int32_t comp, int32_t home, int32_t away, int8_t kind = 2) {
    FIXTURE f = new_fixture();
    f.comp_id = comp;
    f.home_id = home;
    f.away_id = away;
    f.kind = kind;
    f.home_goals = 1;
    f.away_goals = 1;
    return f;
  }
  MATCH_RECORD record;
};
}  // namespace

TEST_F(PeoplePostMatch, EachServiceTakesTheMatchesItsRulesName) {
  const int32_t england = first_national_team_index(0), spain = first_national_team_index(1);
  FIXTURE unplayed = match(kLeague, 0, 1);
  unplayed.home_goals = unplayed.away_goals = FIXTURE_NO_RESULT;
  struct Case {
    const char* what;
    FIXTURE fixture;
    // Expected rise of each counter. An international needs national teams on both sides, staff
    // records leave out friendlies, and managers are judged on played matches of a competition
    // only. Scouts have no column, as they report every case.
    int international, staff, judged;
  };
  const Case cases[] = {
      {"a league match", match(kLeague, 0, 1), 0, 1, 1},
      {"a friendly between clubs", match(kFriendly, 0, 6, FIXTURE_KIND_FRIENDLY), 0, 0, 1},
      {"an international friendly", match(kFriendly, england, spain, FIXTURE_KIND_FRIENDLY), 1, 0, 1},
      {"an international", match(kFriendly, england, spain, FIXTURE_KIND_INTERNATIONAL), 1, 1, 1},
      {"a club against a national team", match(kFriendly, 2, spain), 0, 1, 1},
      {"a simulated match", match(-2, 0, 1), 0, 1, 0},
      {"an unplayed fixture", unplayed, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The services are kept through the whole loop, so their counters only grow and each case is
    // checked by the difference.
    const int international = national_teams->internationals_counted();
    const int staff = staff_records->matches_counted();
    const int judged = manager_manager->matches_judged();
    const int reported = scout_manager->matches_reported();
    national_teams->after_match(&c.fixture, &record);
    staff_records->after_match(&c.fixture, &record);
    manager_manager->after_match(&c.fixture, &record);
    EXPECT_EQ(scout_manager->after_match(&c.fixture, &record), 1);
    EXPECT_EQ(national_teams->internationals_counted() - international, c.international);
    EXPECT_EQ(staff_records->matches_counted() - staff, c.staff);
    EXPECT_EQ(manager_manager->matches_judged() - judged, c.judged);
    EXPECT_EQ(scout_manager->matches_reported() - reported, 1);
  }
  // Without a record nothing is taken.
  const FIXTURE league = match(kLeague, 0, 1);
  national_teams->after_match(&league, nullptr);
  staff_records->after_match(&league, nullptr);
  // The totals are those of the cases above, 2 internationals and 5 staff matches. The two calls
  // with a null record added nothing.
  EXPECT_EQ(national_teams->internationals_counted(), 2);
  EXPECT_EQ(staff_records->matches_counted(), 5);
}

TEST_F(PeoplePostMatch, ScoutsWatchTheMatchesOfTheirTargetClubs) {
  const FIXTURE league = match(kLeague, 0, 1);
  const FIXTURE other = match(kLeague, 2, 3);
  EXPECT_EQ(scout_manager->is_match_of_interest(&league), 0) << "no target yet";
  // From here on club 1 is the only target. Of the matches built before, the one it plays away
  // becomes interesting and the one between clubs 2 and 3 does not.
  const int32_t target = 1;
  ASSERT_NE(scout_target_clubs().append(&target, sizeof target), nullptr);
  EXPECT_EQ(scout_manager->is_match_of_interest(&league), 1) << "the away club is watched";
  EXPECT_EQ(scout_manager->is_match_of_interest(&other), 0);
  const FIXTURE reversed = match(kCup, 1, 4);
  EXPECT_EQ(scout_manager->is_match_of_interest(&reversed), 1) << "and the home club";
  // The target club plays at home here as well, so only the competition id of -2 can turn the
  // answer to 0.
  const FIXTURE simulated = match(-2, 1, 4);
  EXPECT_EQ(scout_manager->is_match_of_interest(&simulated), 0) << "not a match of a competition";
  EXPECT_EQ(scout_manager->is_match_of_interest(nullptr), 0);
}
