// Club ledgers: prize money, league prizes, a linked side's shared purse and the ground
// rule check.
#include <gtest/gtest.h>

#include "club/finance.h"
#include "comp/comp_world.h"

namespace {
class Finance : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    create_finance();
  }
  void TearDown() override {
    destroy_finance();
    CompWorld::TearDown();
  }
};
}  // namespace

TEST_F(Finance, PrizesGoToTheirItems) {
  CLUB_FINANCE* f = finance->get_club_finance(club(2));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(+f->club, 2);
  f->add_prize_money(5000);
  f->add_league_prize(700);
  EXPECT_EQ(+f->balance, 5700);
  EXPECT_EQ(+f->this_month.prize_money, 5000);
  EXPECT_EQ(+f->this_season.prize_money, 5000);
  EXPECT_EQ(+f->this_season.tv_revenue, 700);
  EXPECT_EQ(+f->last_month.prize_money, 0);
  // National teams keep no finances.
  CLUB_FINANCE* n = finance->get_club_finance(club(first_national_team_index(1)));
  n->add_prize_money(100);
  EXPECT_EQ(+n->balance, 0);
  BoxRecorder boxes;
  EXPECT_EQ(finance->get_club_finance(nullptr), nullptr);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(Finance, ALinkedSideSharesItsFirstTeamsLedger) {
  // The Spanish clubs 6 and 7 are a first team and its B team.
  idx::F_C__BARCELONA = 6;
  idx::F_C__BARCELONA_B = 7;
  club(6)->linked_club_flag = club(7)->linked_club_flag = 1;
  CLUB_FINANCE* parent = finance->get_club_finance(club(6));
  CLUB_FINANCE* side = finance->get_club_finance(club(7));
  EXPECT_EQ(side, parent);
  side->add_prize_money(300);
  EXPECT_EQ(+parent->balance, 300);
}

TEST_F(Finance, TheGroundRule) {
  CLUB_FINANCE* f = finance->get_club_finance(club(3));  // 23000 places, 10000 seats
  EXPECT_EQ(f->plan_stadium_expansion(10000, 23000, kLeague, 0), 1);
  EXPECT_EQ(f->plan_stadium_expansion(-1, -1, kLeague, 0), 1);
  EXPECT_EQ(f->plan_stadium_expansion(10001, 23000, kLeague, 0), 0);
  EXPECT_EQ(f->plan_stadium_expansion(0, 23001, kLeague, 0), 0);
}
