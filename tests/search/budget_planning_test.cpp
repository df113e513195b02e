// A computer club's transfer money shared over its open shortlist slots.
#include <gtest/gtest.h>

#include <vector>

#include "club/finance.h"
#include "contracts/terms_world.h"
#include "database/clubs_jobs.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"

namespace {
struct Slot {
  int kind;
  int role;
  int32_t priority;
};

class BudgetPlanningTest : public TermsWorld {
 protected:
  static constexpr int kClub = 2;
  void SetUp() override {
    TermsWorld::SetUp();
    create_finance();
  }
  void TearDown() override {
    destroy_finance();
    TermsWorld::TearDown();
  }
  // The club's active table: the slots given at the front, in that order, numbered by
  // their place; one more slot, the last given a priority, that already has a candidate.
  SHORTLIST_ENTRY* lay_out(int64_t funds, const std::vector<Slot>& slots) {
    CLUB_FINANCE* money = finance->get_club_finance(club(kClub));
    money->balance = funds;
    list.set_club_state(club(kClub), 1);
    SHORTLIST_ENTRY* t = list.table(club(kClub));
    for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
      t[i].slot = static_cast<uint8_t>(i);
      t[i].budget = 77;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
      t[i].kind = static_cast<uint8_t>(slots[i].kind);
      t[i].flags = static_cast<uint8_t>(slots[i].role << 1);
      t[i].priority = slots[i].priority;
    }
    t[slots.size()].candidate = 5;
    t[slots.size()].priority = 99999;
    return t;
  }
  SHORTLIST_MANAGER list;
};

const std::vector<Slot> kSlots = {
    {JOB_PLAYER, 2, 100}, {JOB_PLAYER, 4, 300}, {JOB_SCOUT, 0, 200}, {JOB_PLAYER, 5, 50}, {JOB_PLAYER, 3, 10}};

TEST_F(BudgetPlanningTest, FundsGoByRoleThenByPriorityAsTheSlotsAreSearched) {
  SHORTLIST_ENTRY* t = lay_out(1000000, kSlots);
  ASSERT_EQ(finance->get_club_finance(club(kClub))->available_transfer_funds(nullptr, 0), 1000000);
  list.plan_budgets(club(kClub));
  // Five open slots share 1,000,000 first by role (280,000 in all); of the 720,000 left
  // half follows those shares and the rest the priorities, the first three slots of roles
  // 1-3 in full and roles 4 and above by half; the fourth player slot ends the scan.
  struct Want {
    int slot;
    int32_t budget;
  };
  const Want want[] = {{1, 277921}, {2, 22857}, {0, 678571}, {3, 345714}, {4, 228571}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(+t[i].slot, want[i].slot) << i;
    EXPECT_EQ(+t[i].budget, want[i].budget) << "slot " << want[i].slot;
  }
  EXPECT_EQ(+t[5].budget, 77) << "an open slot past the scan keeps its budget";
  EXPECT_EQ(+t[SHORTLIST_SLOTS - 1].slot, 5) << "a slot with a candidate sorts last";
  EXPECT_EQ(+t[SHORTLIST_SLOTS - 1].budget, 77);
}

TEST_F(BudgetPlanningTest, NoFundsOrAnInactiveTableGiveNothingAndStaffArePaidForAtProfessionalClubs) {
  struct Case {
    int64_t funds;
    int state;
    uint8_t status;
    bool planned;
    int32_t scout;  // the scout slot's budget
  };
  const Case cases[] = {
      {0, 1, CLUB_PROFESSIONAL, true, 0},
      {-50000, 1, CLUB_PROFESSIONAL, true, 0},  // debts count as no money
      {1000000, 1, CLUB_SEMI_PROFESSIONAL, true, 0},  // staff are paid for at professional clubs only
      {1000000, 2, CLUB_PROFESSIONAL, false, 77},     // a table to be rebuilt is left alone
  };
  for (const Case& c : cases) {
    club(kClub)->status = c.status;
    SHORTLIST_ENTRY* t = lay_out(c.funds, kSlots);
    list.set_club_state(club(kClub), static_cast<uint8_t>(c.state));
    list.plan_budgets(club(kClub));
    for (int i = 0; i < 5; ++i) {
      if (t[i].kind == JOB_SCOUT) EXPECT_EQ(+t[i].budget, c.scout) << c.funds;
      else if (c.funds <= 0) EXPECT_EQ(+t[i].budget, 0) << c.funds;
      else EXPECT_EQ(+t[i].budget, c.planned ? +t[i].budget : 77);
    }
    EXPECT_EQ(+t[0].slot, c.planned ? 1 : 0) << c.funds;
  }
}
}  // namespace
