// The fee a club's slot puts on a player: loans, the pursuit premium, the ceilings by
// role, age, reputation and division, the nation terms and the budget cap.
#include <gtest/gtest.h>

#include <cstddef>

#include "comp/comp_world.h"
#include "database/player.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"

namespace {
class OfferValueTest : public CompWorld {
 protected:
  static constexpr int kClub = 1, kPerson = 45;  // an English club; a player without a club
  static constexpr uint16_t kLeftBack = 132, kForward = 576, kRightBack = 2052;
  void SetUp() override {
    CompWorld::SetUp();
    ASSERT_TRUE(allocate_staff_runtime(kPeople));
    player().age = 22;
    // An outfield player natural everywhere, every other rating 15, no wear, no reputation.
    auto* bytes = reinterpret_cast<uint8_t*>(&data());
    for (std::size_t at = offsetof(PLAYER, goalkeeper); at < sizeof(PLAYER); ++at) bytes[at] = 15;
    for (std::size_t at = offsetof(PLAYER, goalkeeper); at <= offsetof(PLAYER, free_role); ++at) bytes[at] = 20;
    data().goalkeeper = 1;
    data().current_ability = 40;  // seen as weak: a fee above 1.5M is cut to it
    data().potential_ability = 40;
    data().injury_proneness = 0;
  }
  void TearDown() override {
    free_staff_runtime();
    CompWorld::TearDown();
  }
  STAFF& player() { return db_staff[kPerson]; }
  PLAYER& data() { return db_players[kPerson]; }
  static SHORTLIST_ENTRY slot(uint16_t position, int role, int32_t priority, int32_t budget = 0, bool loan = false) {
    SHORTLIST_ENTRY e{};
    e.kind = 11;
    e.position = position;
    e.priority = priority;
    e.budget = budget;
    e.candidate = e.incumbent = e.offer = -1;
    e.flags = static_cast<uint8_t>(role << 1 | (loan ? 1 : 0));
    return e;
  }
  int32_t fee(int club_index, const SHORTLIST_ENTRY& e, int32_t* value = nullptr, int cap = 0) {
    int32_t v = 0;
    const int32_t x = shortlists.value_offer(club(club_index), &player(), &e, &v, -1, cap);
    if (value) *value = v;
    return x;
  }
  SHORTLIST_MANAGER shortlists;
};

TEST_F(OfferValueTest, ALoanSlotPaysNothingAndPursuersRaiseTheValueByAtMost5000) {
  int32_t v = 0;
  fee(kClub, slot(kForward, 7, 0), &v);
  ASSERT_GT(v, 0);
  int32_t loan_value = -1;
  EXPECT_EQ(fee(kClub, slot(kForward, 7, 1000000, 1000000, true), &loan_value), 0);
  EXPECT_EQ(loan_value, v);
  for (const int n : {1, 3, 15}) {
    staff_runtime_of(kPerson)->flags = static_cast<uint8_t>(0x30 | n);  // the retirement bits are not counted
    int32_t chased = 0;
    fee(kClub, slot(kForward, 7, 0), &chased);
    EXPECT_EQ(chased, std::min(static_cast<int32_t>(v * (1 + 0.01 * n * n)), v + 5000)) << n;
  }
}

// A priority of a million makes the base fee far above every ceiling.
TEST_F(OfferValueTest, CeilingsByRoleAgeAndReputation) {
  int32_t v = 0;
  fee(kClub, slot(kForward, 7, 0), &v);
  ASSERT_LT(v, 20000) << v;  // no quality premium
  struct Case {
    int club_rep, role, age, rep_c;
    uint16_t position;
    int32_t fee;
  };
  const Case cases[] = {
      {3000, 6, 18, 0, kForward, 30000},        // a Youngster at reputation 3000
      {8000, 6, 18, 0, kForward, 110000},       // and at 8000
      {3000, 5, 18, 0, kForward, 90000},        // a Prospect: rep² / 100
      {8000, 5, 18, 0, kForward, 1210000},      // (600 + 500)²
      {5000, 7, 36, 9000, kLeftBack, 750000},   // rep C 9000: 100,000,000, then 500,000 x 0.6 x 2.5
      {5000, 7, 36, 8500, kLeftBack, 449999},   // 500,000 x 0.6 x 1.5
      {5000, 7, 36, 5000, kLeftBack, 300000},
      {5000, 7, 40, 5000, kLeftBack, 300000},
      {5000, 7, 35, 5000, kLeftBack, 450000},
      {5000, 7, 34, 5000, kForward, 1000000},
      {5000, 7, 41, 5000, kLeftBack, 1500000},  // no age ceiling: the weak player's ability cuts to 1.5M
      {5000, 7, 24, 5000, kLeftBack, 1500000},
      {5000, 7, 18, 0, kRightBack, 1500000},
  };
  for (const Case& t : cases) {
    club(kClub)->reputation = static_cast<int16_t>(t.club_rep);
    player().age = static_cast<int16_t>(t.age);
    data().world_reputation = static_cast<int16_t>(t.rep_c);
    EXPECT_EQ(fee(kClub, slot(t.position, t.role, 1000000)), t.fee)
        << t.club_rep << " role " << t.role << " age " << t.age << " rep C " << t.rep_c;
  }
}

TEST_F(OfferValueTest, NationTermsTheBudgetFloorAndAWideSquare) {
  player().age = 34;  // 1,000,000 for a forward
  idx::PORTUGAL = 1;
  EXPECT_EQ(fee(6, slot(kForward, 7, 1000000)), 400000);
  idx::PORTUGAL = -1;
  idx::FRANCE = 1;
  EXPECT_EQ(fee(6, slot(kForward, 7, 1000000)), 800000);
  idx::FRANCE = -1;

  player().age = 18;
  club(kClub)->reputation = 3000;
  struct Case {
    int32_t budget;
    int cap;
    int32_t fee;
  };
  for (const Case& t : {Case{0, 1, 1}, Case{-50, 1, 1}, Case{20000, 1, 20000}, Case{20000, 0, 30000}})
    EXPECT_EQ(fee(kClub, slot(kForward, 6, 1000000, t.budget), nullptr, t.cap), t.fee) << t.budget << ' ' << t.cap;

  // A base of exactly 65536: its square wraps to 0 in 32 bits, but reaches the ceilings.
  player().age = 22;
  int32_t v = 0;
  fee(kClub, slot(kForward, 7, 0), &v);
  EXPECT_EQ(fee(kClub, slot(kForward, 7, 819200 - 3 * v)), 1500000) << v;
}
}  // namespace
