// The club records' and the finances' steps after a played match: which matches they take.
#include <gtest/gtest.h>

#include "club/club_records.h"
#include "club/finance.h"
#include "comp/comp_world.h"
#include "comp/fixture.h"
#include "database/index_globals.h"
#include "match/match_record.h"
#include "support/boxes.h"

namespace {
// Plays a handful of fixtures through the two steps that follow a match, the club records and the
// match income, and checks which of them take it. The steps decide separately: a reserve match
// brings income but no records, and a friendly between national teams the reverse. Both objects
// are created after the world and destroyed before it, in reverse order. Counters are read before
// and after a call, because they add up over the cases.
class ClubPostMatch : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    create_finance();
    create_club_records();
  }
  void TearDown() override {
    destroy_club_records();
    destroy_finance();
    CompWorld::TearDown();
  }
  // The score is fixed at 2-0, since only the competition and the two sides decide whether a match
  // is taken.
  FIXTURE match(int32_t comp, int32_t home, int32_t away) {
    FIXTURE f = new_fixture();
    f.comp_id = comp;
    f.home_id = home;
    f.away_id = away;
    f.home_goals = 2;
    f.away_goals = 0;
    return f;
  }
};
}  // namespace

TEST_F(ClubPostMatch, RecordsAndIncomeTakeTheirMatches) {
  // The index must be set before the fixtures are processed, as it is what marks kRegional as a
  // special competition.
  idx::RESERVE = kRegional;  // a special competition keeps no records
  const int32_t england = first_national_team_index(0), spain = first_national_team_index(1);
  struct Case {
    const char* what;
    FIXTURE fixture;
    int records;  // CLUB_RECORDS' answer
    // One side can count without the other: a club against a national team gives 1, though the
    // records still answer 1 for the whole match.
    int sides;    // sides whose matches count
    int booked;   // FINANCE counts it
  };
  const Case cases[] = {
      {"a league match", match(kLeague, 0, 1), 1, 2, 1},
      {"a cup match", match(kCup, 2, 3), 1, 2, 1},
      {"a reserve match", match(kRegional, 0, 1), 0, 0, 1},
      {"an international", match(kFriendly, england, spain), 1, 2, 0},
      {"a club against a national team", match(kFriendly, 0, spain), 1, 1, 0},
  };
  MATCH_RECORD record;
  init_match_record(record);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Adds up the season's matches of both sides, so the difference after the call is the number
    // of sides that counted it.
    auto counted = [&c] {
      return club_records->tracker(c.fixture.home())->season_matches + club_records->tracker(c.fixture.away())->season_matches;
    };
    const int recorded = counted();
    const int booked = finance->matches_booked();
    EXPECT_EQ(club_records->update_after_match(&c.fixture, &record), c.records);
    EXPECT_EQ(counted() - recorded, c.sides);
    finance->match_income(&c.fixture, &record);
    EXPECT_EQ(finance->matches_booked() - booked, c.booked);
  }
  BoxRecorder boxes;
  // A missing record and a missing fixture are refused alike, with the answer 0 and one box for
  // each call.
  const FIXTURE f = match(kLeague, 0, 1);
  EXPECT_EQ(club_records->update_after_match(&f, nullptr), 0);
  EXPECT_EQ(club_records->update_after_match(nullptr, &record), 0);
  EXPECT_EQ(boxes.count(), 2u);
}
