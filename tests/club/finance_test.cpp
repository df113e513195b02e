// Club ledgers: the opening balances, prize money, league prizes, a linked side's shared
// purse and the ground rule check.
#include <gtest/gtest.h>

#include <deque>

#include "club/finance.h"
#include "comp/comp_world.h"
#include "platform/textutil.h"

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

TEST_F(Finance, OpeningBalances) {
  struct Case {
    const char* what;
    int reputation;
    int32_t cash;
    uint8_t status;
    int8_t strength;
    uint8_t level;
    const char* name;
    uint8_t owns_ground;
    std::deque<int32_t> answers;
    int64_t balance;
    int arrears;
  } cases[] = {
      {"the starting cash, a tenth either way", 5000, 3000000, CLUB_PROFESSIONAL, 20, 1, "Club", 1, {200000, 50000}, 3150000, 10},
      {"no cash: the reputation's entry", 5000, 0, CLUB_PROFESSIONAL, 20, 1, "Club", 1, {100, 0}, 3157994, 10},
      {"a semi-professional club a third", 5000, 0, CLUB_SEMI_PROFESSIONAL, 20, 1, "Club", 1, {0, 0}, 1052631, 10},
      {"a weaker nation less", 5000, 0, CLUB_PROFESSIONAL, 10, 2, "Club", 1, {0, 0}, 394736, 10},
      {"a rich owner", 9000, 0, CLUB_PROFESSIONAL, 20, 1, "Club", 1, {0, 0}, 15789473, 5},
      {"cash beyond 1.5 R squared is not trusted", 1000, 1500000, CLUB_PROFESSIONAL, 20, 1, "Club", 1, {1, -10, -20}, -374990, 15},
      {"a small club's debt forgiven half the time", 1000, 0, CLUB_PROFESSIONAL, 20, 1, "Club", 0, {0, 0, 0}, 50000, 10},
      {"an entry of nothing", 2200, 0, CLUB_PROFESSIONAL, 20, 1, "Club", 1, {}, 0, 10},
      {"Rushden keeps its cash", 1000, 5000000, CLUB_PROFESSIONAL, 20, 1, "Rushden & Diamonds", 1, {0, 0}, 5000000, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CLUB& k = *club(2);
    k.reputation = static_cast<int16_t>(c.reputation);
    k.starting_cash = c.cash;
    k.status = c.status;
    k.owns_stadium = c.owns_ground;
    copy_field(k.long_name, sizeof k.long_name, c.name);
    db_nations[0].strength = c.strength;
    db_nations[0].nation_class = c.level;
    RANDOM_SCRIPT script;
    script.answers = c.answers;
    set_random_script(&script);
    CLUB_FINANCE f;
    f.init(&k);
    set_random_script(nullptr);
    EXPECT_EQ(+f.club, 2);
    EXPECT_EQ(+f.balance, c.balance);
    EXPECT_EQ(+f.maintenance_arrears, c.arrears);
    EXPECT_EQ(+f.season_ticket_week, 3);
    EXPECT_FLOAT_EQ(f.season_ticket_share, 0.1f);
    if (c.cash == 3000000) {
      // A tenth of the cash either way: two draws of 0..C / 10.
      ASSERT_EQ(script.log.size(), 2u);
      EXPECT_EQ(script.log[0].range, 300000);
    }
  }
  // A national team keeps no money.
  CLUB_FINANCE n;
  n.init(club(first_national_team_index(1)));
  EXPECT_EQ(+n.balance, 0);
  EXPECT_EQ(+n.season_ticket_week, 0);
}

TEST_F(Finance, PrizesGoToTheirItems) {
  CLUB_FINANCE* f = finance->get_club_finance(club(2));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(+f->club, 2);
  const int64_t opening = f->balance;
  f->add_prize_money(5000);
  f->add_league_prize(700);
  EXPECT_EQ(f->balance - opening, 5700);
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
  const int64_t opening = parent->balance;
  side->add_prize_money(300);
  EXPECT_EQ(parent->balance - opening, 300);
}

TEST_F(Finance, TheGroundRule) {
  CLUB_FINANCE* f = finance->get_club_finance(club(3));  // 23000 places, 10000 seats
  EXPECT_EQ(f->plan_stadium_expansion(10000, 23000, kLeague, 0), 1);
  EXPECT_EQ(f->plan_stadium_expansion(-1, -1, kLeague, 0), 1);
  EXPECT_EQ(f->plan_stadium_expansion(10001, 23000, kLeague, 0), 0);
  EXPECT_EQ(f->plan_stadium_expansion(0, 23001, kLeague, 0), 0);
}
