// Player development days: peak ages, the coaching of the growth, ageing, reputations
// and the re-ranking that keeps the world's abilities as they were.
#include "game/development_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "people/people_world.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

// Gives each test the same small world: everyone aged 25 and middling, a fixed date, a fixed
// random seed and no ability snapshot. The snapshot is global, so it is freed both before and
// after a test; one left over would make the re-ranking hand out another test's abilities.
class DevelopmentTest : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date = make_record_date(100, 2001);
    free_ability_snapshot();
    for (int i = 0; i < kPeople; ++i) ordinary(i, 25);
    // Growth and ageing draw random numbers, so the fixed seed makes the measured shares below
    // repeatable from run to run.
    seed_random(11);
  }
  void TearDown() override {
    free_ability_snapshot();
    PeopleWorld::TearDown();
  }
  // A plain outfield player of the age: every value in the middle of its range.
  void ordinary(int i, int age) {
    // Overwrites the same fields whatever they held, so tests call it again in their loops to undo
    // a previous case or day.
    STAFF* s = person(i);
    s->age = static_cast<int16_t>(age);
    s->ambition = s->determination = s->loyalty = s->pressure = s->professionalism = 10;
    s->sportsmanship = s->temperament = s->adaptability = 10;
    PLAYER* p = player(i);
    // The abilities climb in record order, 60, 63, 66 and so on, so no two players start equal.
    p->current_ability = static_cast<int16_t>(60 + 3 * i);
    p->potential_ability = 200;
    p->home_reputation = p->current_reputation = p->world_reputation = 3000;
    // Walks the position ratings as one run of bytes, which needs the members from goalkeeper to
    // free_role to stay next to each other in PLAYER. The two ratings zeroed afterwards override
    // the run.
    for (uint8_t* b = &p->goalkeeper; b <= &p->free_role; ++b) *b = 1;
    p->goalkeeper = 0;
    p->defender = 0;
    for (uint8_t* v : {&p->acceleration, &p->agility, &p->jumping, &p->influence, &p->natural_fitness, &p->pace,
                       &p->stamina, &p->strength, &p->work_rate, &p->value_33, &p->value_44, &p->value_66, &p->morale})
      *v = 10;
  }
};

// The combined cases show which rating wins: a goalkeeper's 33 holds against an attacker rating of
// 20, a defender rating of only 3 moves a forward from 28 to 31, and a sweeper rating of 15 beats
// a midfielder's 18.
TEST_F(DevelopmentTest, PeakAgesFollowThePositionRatings) {
  struct Case {
    const char* name;
    std::function<void(PLAYER&)> set;
    int peak;
  };
  const Case cases[] = {
      {"no rating of note", [](PLAYER&) {}, 31},
      {"goalkeeper", [](PLAYER& p) { p.goalkeeper = 20; }, 33},
      {"goalkeeper who also attacks", [](PLAYER& p) { p.goalkeeper = 20, p.attacker = 20; }, 33},
      {"forward", [](PLAYER& p) { p.attacker = 15; }, 28},
      {"attacking midfielder", [](PLAYER& p) { p.attacking_midfielder = 16; }, 28},
      {"midfielder", [](PLAYER& p) { p.midfielder = 15; }, 29},
      {"defensive midfielder", [](PLAYER& p) { p.defensive_midfielder = 15; }, 30},
      {"forward with a defender's rating", [](PLAYER& p) { p.attacker = 15, p.defender = 3; }, 31},
      {"sweeper", [](PLAYER& p) { p.midfielder = 18, p.sweeper = 15; }, 31},
  };
  for (const Case& c : cases) {
    // Clears the previous case's ratings; a goalkeeper rating left at 20 would keep the peak at 33
    // for the forward after it.
    ordinary(0, 25);
    c.set(*player(0));
    EXPECT_EQ(peak_age(player(0)), c.peak) << c.name;
  }
}

TEST_F(DevelopmentTest, WithoutAClubAGrowthStepIsAFifthAndNotRaised) {
  // Growth is divided by five and cut down, so 14 gives 2 and 4 gives 0. A loss is not divided: -6
  // stays -6.
  for (const auto& [g, want] : std::vector<std::pair<int, int>>{{10, 2}, {14, 2}, {4, 0}, {25, 5}, {-6, -6}, {0, 0}})
    EXPECT_EQ(coached_growth(g, person(0), player(0), nullptr), want) << g;
}

TEST_F(DevelopmentTest, AtAClubTheCoachingStaysWithinItsLimits) {
  // A rich club with six strong coaches and a poor one without staff.
  CLUB* rich = club(0);
  rich->reputation = 10000;
  rich->youth_facilities = 20;
  rich->assistant_manager = 20;
  // Together with the assistant this links numbers 20 to 25, the same six whose non-player records
  // are filled below.
  for (int k = 0; k < 5; ++k) rich->coaches[k] = 21 + k;
  for (int i = 20; i < 26; ++i) {
    NON_PLAYER& c = db_non_players[i];
    c.current_ability = 200;
    c.coaching_outfield = c.coaching_goalkeepers = c.motivating = c.man_management = 100;
    c.working_with_youngsters = c.discipline = 20;
  }
  CLUB* poor = club(1);
  poor->reputation = 1;
  poor->youth_facilities = 1;
  for (int age : {17, 21, 30}) {
    ordinary(0, age);
    // The coaching has a random part, so the limits are tried over many draws for each age and
    // club.
    for (int round = 0; round < 400; ++round) {
      for (const CLUB* c : {static_cast<const CLUB*>(rich), static_cast<const CLUB*>(poor)}) {
        const double k = coaching_factor(person(0), player(0), c);
        EXPECT_GE(k, 0.1);
        EXPECT_LE(k, 3.0);
        for (int g : {5, 10, 14}) {
          const int coached = coached_growth(g, person(0), player(0), c);
          // The limits are five either side of the growth, but never under 2 or over 25: a growth
          // of 5 may become 2 to 10, and 14 may become 9 to 19.
          EXPECT_GE(coached, std::max(2, g - 5)) << g;
          EXPECT_LE(coached, std::min(25, g + 5)) << g;
        }
      }
    }
  }
}

TEST_F(DevelopmentTest, AClubWithoutFacilitiesIsCoachedByItsReputation) {
  // Reputation 10000 counts like facilities of 20.
  CLUB* c = club(0);
  c->reputation = 10000;
  for (int round = 0; round < 20; ++round) {
    c->youth_facilities = 0;
    // Both calls start from the same seed and so meet the same random draws; without that, chance
    // alone could separate the two factors.
    seed_random(100 + round);
    const double by_reputation = coaching_factor(person(0), player(0), c);
    c->youth_facilities = 20;
    seed_random(100 + round);
    const double by_facilities = coaching_factor(person(0), player(0), c);
    EXPECT_NEAR(by_reputation, by_facilities, 1e-9);
  }
}

TEST_F(DevelopmentTest, AgeingTakesItsTollInBands) {
  // The share of development days on which the attribute falls, over many days.
  struct Case {
    const char* name;
    int age;
    // A pointer to member lets one loop age any attribute, as long as it is a uint8_t field of
    // PLAYER.
    uint8_t PLAYER::*field;
    uint8_t start;
    double low, high;
  };
  // The bounds leave room around one third and two thirds; over 3000 days the share strays by
  // about 0.009, far less than the 0.05 allowed. Shares of 0 and 1 must be exact.
  const Case cases[] = {
      {"29: not yet", 29, &PLAYER::pace, 19, 0.0, 0.0},
      {"30: pace above 18, one in three", 30, &PLAYER::pace, 19, 0.28, 0.39},
      {"30: pace of 18 kept", 30, &PLAYER::pace, 18, 0.0, 0.0},
      {"33: strength of 20, two in three", 33, &PLAYER::strength, 20, 0.61, 0.72},
      {"33: agility of 20, one in three", 33, &PLAYER::agility, 20, 0.28, 0.39},
      {"35: acceleration 10, one in three", 35, &PLAYER::acceleration, 10, 0.28, 0.39},
      {"38: acceleration above 8, always", 38, &PLAYER::acceleration, 10, 1.0, 1.0},
      {"38: stamina above 7, two in three", 38, &PLAYER::stamina, 10, 0.61, 0.72},
  };
  for (const Case& c : cases) {
    int falls = 0;
    constexpr int kDays = 3000;
    for (int day = 0; day < kDays; ++day) {
      // Every day starts afresh. If falls added up, a pace of 19 would drop to 18 at age 30 and
      // then stay there, and the share would come out near zero.
      ordinary(0, c.age);
      player(0)->*c.field = c.start;
      age_player(person(0), player(0));
      falls += player(0)->*c.field < c.start;
    }
    const double share = static_cast<double>(falls) / kDays;
    EXPECT_GE(share, c.low) << c.name;
    EXPECT_LE(share, c.high) << c.name;
  }
}

TEST_F(DevelopmentTest, FromFortySixTheReputationsAreOne) {
  // 45 and 46 stand on either side of the limit; all three reputations start at 3000.
  for (int age : {45, 46, 50}) {
    ordinary(0, age);
    develop_player(person(0), player(0), nullptr);
    const bool gone = player(0)->home_reputation == 1 && player(0)->current_reputation == 1 &&
                      player(0)->world_reputation == 1;
    EXPECT_EQ(gone, age >= 46) << age;
  }
}

// Sorting drops who holds which ability, so two results are equal when the same values are spread
// over the players in another way. It counts by db_player_count and so includes players added
// later.
std::vector<int16_t> sorted_abilities() {
  std::vector<int16_t> out;
  for (int i = 0; i < db_player_count; ++i) out.push_back(int16_t{db_players[i].current_ability});
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(DevelopmentTest, AfterADevelopmentDayTheAbilitiesAreTheSnapshotsReassigned) {
  // Ages run from 17 to 36, which mixes growing and ageing players.
  for (int i = 0; i < kPeople; ++i) ordinary(i, 17 + i % 20);
  const std::vector<int16_t> before = sorted_abilities();
  bool marked = false;
  for (int day = 0; day < 3; ++day) {
    // The call stands before the "||" on purpose: with marked first, the players after the first
    // true result would not be developed at all.
    for (int i = 0; i < kPeople; ++i) marked = develop_player(person(i), player(i), i % 2 ? club(0) : nullptr) || marked;
    ASSERT_TRUE(marked);
    rerank_abilities();
    EXPECT_EQ(sorted_abilities(), before);
    EXPECT_EQ(ability_snapshot(), before);
  }
  // The records stay where the people link to them.
  for (int i = 0; i < kPeople; ++i) EXPECT_EQ(+person(i)->player_data, i);
}

TEST_F(DevelopmentTest, TheRanksGoByAbilityThenPotentialThenRecord) {
  // Five players ranked as the abilities and potentials say: a negative ability below any
  // other, equal abilities by potential, equal both in record order. The rest rank above.
  const struct {
    int16_t ability, potential;
    int rank;
  } cases[] = {{5, 200, 2}, {-3, 200, 0}, {5, 150, 1}, {5, 200, 3}, {40, -7, 4}};
  for (int i = 0; i < kPeople; ++i) player(i)->current_ability = static_cast<int16_t>(100 + i);
  for (int i = 0; i < 5; ++i) player(i)->current_ability = static_cast<int16_t>(i);  // snapshot 0..4 at the bottom
  // Must come before the abilities are changed below. It then holds 0 to 4 followed by 105
  // upwards, so a player's new ability among the lowest five is simply his rank.
  take_ability_snapshot();
  for (int i = 0; i < 5; ++i) {
    player(i)->current_ability = cases[i].ability;
    player(i)->potential_ability = cases[i].potential;
  }
  rerank_abilities();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(int{player(i)->current_ability}, cases[i].rank) << i;
  // The highest of the five, 40, is still under 105, so the others keep their ranks and get their
  // own values back.
  for (int i = 5; i < kPeople; ++i) EXPECT_EQ(int{player(i)->current_ability}, 100 + i) << i;
}

TEST_F(DevelopmentTest, MorePlayersThanTheSnapshotHeldTakeItAgain) {
  // The first development takes the snapshot, here for kPeople players.
  develop_player(person(0), player(0), nullptr);
  ASSERT_EQ(ability_snapshot().size(), static_cast<std::size_t>(kPeople));
  // Ten generated players join the world.
  constexpr int kMore = kPeople + 10;
  // Allocated with calloc because the array is released with free, as the old one is below.
  PLAYER* grown = static_cast<PLAYER*>(std::calloc(kMore, sizeof(PLAYER)));
  std::copy(db_players, db_players + kPeople, grown);
  for (int i = kPeople; i < kMore; ++i) {
    grown[i].id = i;
    grown[i].current_ability = static_cast<int16_t>(i);
    grown[i].potential_ability = 200;
  }
  // The records were copied first; the pointer and the count are then changed together so that
  // both describe the new array.
  std::free(db_players);
  db_players = grown;
  db_player_count = kMore;
  const std::vector<int16_t> now = sorted_abilities();
  // The snapshot is too short for the new count, so it is taken again from the present abilities,
  // and ranking against it leaves the same set of values.
  rerank_abilities();
  EXPECT_EQ(ability_snapshot().size(), static_cast<std::size_t>(kMore));
  EXPECT_EQ(sorted_abilities(), now);
}

}  // namespace
