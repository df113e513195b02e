// The fixture record, the friendly competitions' records and the special competitions.
#include <gtest/gtest.h>

#include <cstring>

#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/reserve_comp.h"
#include "comp_world.h"

// A record fresh from new_fixture() must not look like a goalless draw: zero is a real score, so
// unplayed is marked by FIXTURE_NO_RESULT, and the fields where zero would mean something start at
// -1 or 255.
TEST(Fixture, ANewFixtureIsUnplayed) {
  const FIXTURE f = new_fixture();
  // Walks ten neighbouring score fields through the address of the first, so it depends on their
  // order and type in FIXTURE; a field moved or inserted there changes what this checks.
  for (int i = 0; i < 10; ++i) EXPECT_EQ((&f.home_goals)[i], FIXTURE_NO_RESULT) << i;
  EXPECT_FALSE(f.is_played());
  EXPECT_FALSE(f.has_extra_time());
  // The unary plus promotes a narrow field to an int value, so a failure prints a number and no
  // reference to the field is taken.
  EXPECT_EQ(+f.home_outcome, 0);
  EXPECT_EQ(+f.away_outcome, 0);
  EXPECT_EQ(+f.broadcast, 255);
  EXPECT_EQ(+f.referee, -1);
  EXPECT_EQ(+f.home_first_team, 1);
  EXPECT_EQ(+f.away_first_team, 1);
  EXPECT_EQ(+f.stage, -1);
  EXPECT_EQ(+f.match_number, -1);
}

TEST(Fixture, SameFixtureByAllBytesWithoutThePointerSlots) {
  FIXTURE a = new_fixture(), b = new_fixture();
  a.home_id = b.home_id = 3;
  EXPECT_TRUE(same_fixture(a, b));
  b.comp_slot = 0xDEAD;
  b.away_slot = 7;
  EXPECT_TRUE(same_fixture(a, b));
  b.referee = 4;  // differing only in the referee: another fixture
  EXPECT_FALSE(same_fixture(a, b));
}

namespace {
class Friendlies : public CompWorld {};
}  // namespace

TEST_F(Friendlies, FriendlyRecordsAndTournamentDates) {
  const int32_t first_tournament = db_comp_count - FRIENDLY_TOURNAMENTS;
  EXPECT_TRUE(FRIENDLY::is_friendly(comp_record(kFriendly)));
  EXPECT_TRUE(FRIENDLY::is_own_comp(comp_record(kFriendly)));
  EXPECT_TRUE(FRIENDLY::is_friendly(comp_at(first_tournament)));  // even before a tournament uses it
  EXPECT_FALSE(FRIENDLY::is_own_comp(comp_at(first_tournament)));
  EXPECT_FALSE(FRIENDLY::is_friendly(comp_record(kLeague)));
  EXPECT_FALSE(FRIENDLY::is_friendly(nullptr));
  const DATE today = current_date;
  // The answer is true for a competition that is no friendly tournament, whatever the date.
  EXPECT_TRUE(FRIENDLY::is_near_tournament_date(comp_record(kLeague), today));
  EXPECT_FALSE(FRIENDLY::is_near_tournament_date(comp_at(first_tournament + 2), today));  // no object
  class FRIENDLY competition;
  EXPECT_EQ(+competition.record_id, kFriendly);
  EXPECT_EQ(+competition.first_tournament_id, first_tournament);
  EXPECT_EQ(+competition.tournaments[5].index, 5);
  EXPECT_EQ(+competition.tournaments[5].host, -1);
  // The global points at a local object from here on, so it must be reset before the test ends or
  // it would dangle.
  friendly = &competition;
  EXPECT_FALSE(FRIENDLY::is_near_tournament_date(comp_at(first_tournament + 2), today));  // a free entry
  competition.tournaments[2].host = 3;
  // The window is six days either side of the stored date: six ahead and six back are near, seven
  // ahead is not.
  competition.tournaments[2].date = today.add_days(6);
  EXPECT_TRUE(FRIENDLY::is_near_tournament_date(comp_at(first_tournament + 2), today));
  competition.tournaments[2].date = today.add_days(7);
  EXPECT_FALSE(FRIENDLY::is_near_tournament_date(comp_at(first_tournament + 2), today));
  competition.tournaments[2].date = today.subtract_days(6);
  EXPECT_TRUE(FRIENDLY::is_near_tournament_date(comp_at(first_tournament + 2), today));
  friendly = nullptr;
}

TEST_F(Friendlies, TheSpecialCompetitions) {
  EXPECT_FALSE(is_special_comp(comp_record(kLeague)));
  EXPECT_FALSE(is_special_comp(nullptr));
  // The special competitions are recognised through these run-time indexes; the southern regional
  // one is given to neither and stays ordinary.
  idx::RESERVE = kRegional;
  idx::FRENCH_CFA = kRegionalNorth;
  EXPECT_TRUE(is_special_comp(comp_record(kRegional)));
  EXPECT_TRUE(is_special_comp(comp_record(kRegionalNorth)));
  EXPECT_FALSE(is_special_comp(comp_record(kRegionalSouth)));
}
