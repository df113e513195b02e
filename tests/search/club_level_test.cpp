// The club level: the base from reputation, crowd and competitions, the map onto the
// ability scale, and the squad and money adjustments of a club in a running division.
#include "search/club_level.h"

#include <gtest/gtest.h>

#include <memory>

#include "club/finance.h"
#include "comp/comp_world.h"

namespace {
class ClubLevelTest : public CompWorld {
 protected:
  static constexpr int kClub = 1;
  void SetUp() override {
    CompWorld::SetUp();
    CLUB& c = *club(kClub);
    c.division = NO_LINK;
    c.average_attendance = 0;
    c.european_comp = -1;
    c.status = CLUB_PROFESSIONAL;
  }
  void TearDown() override {
    destroy_finance();
    CompWorld::TearDown();
  }
  // Gives the club n squad players and a running division of the reputation.
  void running_division(int reputation, int n) {
    league = std::make_unique<TestLeague>(kLeague, 6);
    enter(league.get());
    comp_record(kLeague)->reputation = static_cast<int16_t>(reputation);
    CLUB& c = *club(kClub);
    c.division = kLeague;
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) c.squad[i] = i < n ? i : NO_LINK;
  }
  void balance(int64_t b) {
    if (!finance) create_finance();
    finance->get_club_finance(club(kClub))->balance = b;
  }
  std::unique_ptr<TestLeague> league;
};

TEST_F(ClubLevelTest, TheBaseComesFromReputationCrowdAndCompetitions) {
  struct Case {
    int reputation, attendance, division_rep, continental_rep, status;
    int base, level;
  };
  const Case cases[] = {
      {6000, 0, 0, 0, 1, 6000, 22500},        // C = R, D = E = R: the base is R
      {6000, 9000, 0, 0, 1, 6000, 22500},     // a crowd below the reputation changes nothing
      {2000, 20000, 0, 0, 1, 2385, 8816},     // crowd figure 8170
      {2000, 100000, 0, 0, 1, 2500, 9000},    // the crowd is cut to 10000
      {2000, 0, 0, 20, 1, 4500, 17500},       // a continental competition raises only E
      {2000, 0, 16, 0, 1, 5000, 20000},       // D = E = 8000 selects the big-division formula
      {2000, 0, 18, 20, 1, 6250, 23125},      // D 9000, E 12000
      {2000, 0, 3, 0, 1, 2000, 8200},         // a division below the reputation counts as R
      {6000, 0, 0, 0, 2, 3000, 9800},         // not professional: half the base, not the level
      {6002, 0, 0, 0, 0, 3001, 10005},        // the seam above 3000
      {9600, 0, 0, 0, 1, 9600, 36300},
      {8000, 0, 0, 0, 1, 8000, 29750},
  };
  for (const Case& t : cases) {
    CLUB& c = *club(kClub);
    c.reputation = static_cast<int16_t>(t.reputation);
    c.average_attendance = t.attendance;
    c.division = t.division_rep ? kLeague : NO_LINK;  // not running: no squad term
    comp_record(kLeague)->reputation = static_cast<int16_t>(t.division_rep);
    c.european_comp = t.continental_rep ? kEuroCup : -1;
    comp_record(kEuroCup)->reputation = static_cast<int16_t>(t.continental_rep);
    c.status = static_cast<uint8_t>(t.status);
    int32_t base = -1;
    EXPECT_EQ(compute_club_level(&c, &base, nullptr), t.level) << t.reputation << ' ' << t.attendance;
    EXPECT_EQ(base, t.base) << t.reputation << ' ' << t.attendance;
  }
}

TEST_F(ClubLevelTest, SquadSizeAndMoneyAdjustTheLevelOfARunningDivision) {
  constexpr int64_t kCrisis = -20000000, kPoor = -6000000, kSteady = 0, kWell = 20000000, kRich = 60000000;
  struct Case {
    int reputation, division_rep, squad;
    bool with_finance;
    int64_t balance;
    int level;
  };
  const Case cases[] = {
      {9000, 4, 15, true, kRich, 17250},      // 15 players: half, whatever the money
      {9000, 4, 18, false, 0, 34500},         // 16-19 without a ledger: unchanged
      {9000, 4, 16, true, kCrisis, 17250},
      {9000, 4, 19, true, kPoor, 23000},
      {9000, 4, 19, true, kRich, 34500},      // no bonus below 20 players
      {9000, 4, 20, false, 0, 32775},         // one short of 21: 5 % off
      {9000, 18, 20, false, 0, 17250},        // twenty short of 40: at most 50 % off
      {9000, 4, 21, false, 0, 34500},
      {9000, 4, 25, true, kCrisis, 31363},
      {9000, 4, 25, true, kPoor, 32857},
      {9000, 4, 25, true, kSteady, 34500},
      {9000, 4, 25, true, kWell, 34931},
      {9000, 4, 25, true, kRich, 35362},
      {3000, 4, 25, true, -8000000, 8800},    // the fixed 1000 off
      {3000, 4, 25, true, -800000, 9300},     // the fixed 500 off
      {3000, 4, 25, true, 9000000, 9925},     // the fixed 125 on
      {3000, 4, 25, true, 30000000, 10050},   // the fixed 250 on
  };
  for (const Case& t : cases) {
    club(kClub)->reputation = static_cast<int16_t>(t.reputation);
    running_division(t.division_rep, t.squad);
    destroy_finance();
    if (t.with_finance) balance(t.balance);
    EXPECT_EQ(compute_club_level(club(kClub), nullptr, nullptr), t.level)
        << t.reputation << ' ' << t.squad << ' ' << t.balance;
  }
}

TEST_F(ClubLevelTest, AnOverrideStandsInForTheBaseAndSkipsTheSquadAndMoney) {
  club(kClub)->reputation = 9000;
  running_division(18, 10);
  balance(-20000000);
  struct Case {
    int16_t override_base;
    int status, base, level;
  };
  const Case cases[] = {
      {6000, 1, 6000, 22500}, {6000, 2, 3000, 9800}, {0, 1, 0, 5000}, {-4000, 1, -4000, 500},  // the floor
  };
  for (const Case& t : cases) {
    club(kClub)->status = static_cast<uint8_t>(t.status);
    int32_t base = 0;
    EXPECT_EQ(compute_club_level(club(kClub), &base, &t.override_base), t.level) << t.override_base;
    EXPECT_EQ(base, t.base);
  }
  EXPECT_EQ(compute_club_level(nullptr, nullptr, nullptr), 0);
}
}  // namespace
