// Club ledgers: the opening balances, prize money, league prizes, a linked side's shared
// purse and the ground rule check.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <vector>

#include "club/finance.h"
#include "comp/comp.h"
#include "comp/comp_world.h"
#include "database/index_globals.h"
#include "database/stadium.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "platform/textutil.h"

namespace {
// Drives the club ledgers in a test world whose finances are created after the world and destroyed
// before it. Many of the tests fetch a club's ledger from finance, note its opening balance, book
// something and check the difference, so they don't depend on the opening sum. Where a result
// hangs on chance, a RANDOM_SCRIPT supplies the draws and is taken off again before it goes out of
// scope. Refused input is checked by counting the boxes a BoxRecorder catches.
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

// Club 2 and nation 0 are rewritten for each case before init runs. In the first case the first
// draw is added and the second taken off: 3000000 + 200000 - 50000 = 3150000. The second case less
// its draw of 100 is 3157894, and the semi-professional case gives a third of that, 1052631.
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
    // The order matters: swapping the first case's two draws would give 2850000 instead of
    // 3150000.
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
    // The script is a local of the loop body, so the pointer has to be reset before the iteration
    // ends or later draws would read a dead object.
    set_random_script(&script);
    CLUB_FINANCE f;
    f.init(&k);
    set_random_script(nullptr);
    // The unary plus makes a temporary copy of the field. The gtest macros take their arguments by
    // reference, and the copy keeps them from binding to the record's field itself.
    EXPECT_EQ(+f.club, 2);
    EXPECT_EQ(+f.balance, c.balance);
    EXPECT_EQ(+f.maintenance_arrears, c.arrears);
    EXPECT_EQ(+f.season_ticket_week, 3);
    EXPECT_FLOAT_EQ(+f.season_ticket_share, 0.1f);
    // Only the first case has this cash, so the number and range of the draws are checked for that
    // path alone.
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
  // Creating the finances has already given the club a balance, so the test measures the change:
  // 5000 + 700 = 5700.
  const int64_t opening = f->balance;
  f->add_prize_money(5000);
  f->add_league_prize(700);
  EXPECT_EQ(f->balance - opening, 5700);
  EXPECT_EQ(+f->this_month.prize_money, 5000);
  EXPECT_EQ(+f->this_season.prize_money, 5000);
  // A league prize is booked as television revenue, not prize money, which is why prize_money
  // stays at 5000 while the balance rises by both sums.
  EXPECT_EQ(+f->this_season.tv_revenue, 700);
  EXPECT_EQ(+f->last_month.prize_money, 0);
  // National teams keep no finances.
  CLUB_FINANCE* n = finance->get_club_finance(club(first_national_team_index(1)));
  // A national team does get a ledger object, so callers need no null check for it; the booking
  // simply leaves its balance at 0.
  n->add_prize_money(100);
  EXPECT_EQ(+n->balance, 0);
  BoxRecorder boxes;
  // A null club gives no ledger and raises exactly one box.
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
  // Both lookups return the same object, not two ledgers kept in step. A booking through either
  // pointer is therefore seen through the other at once.
  EXPECT_EQ(side, parent);
  const int64_t opening = parent->balance;
  side->add_prize_money(300);
  EXPECT_EQ(parent->balance - opening, 300);
}

TEST_F(Finance, TheGroundRule) {
  CLUB_FINANCE* f = finance->get_club_finance(club(3));  // 23000 places, 10000 seats
  STADIUM* ground = stadium_of(club(3));
  const int64_t opening = f->balance;
  // A rule already met costs nothing.
  EXPECT_EQ(f->plan_stadium_expansion(10000, 23000, kLeague, 0), 1);
  // A pair of -1 also counts as a rule already met, so nothing is built and nothing is paid.
  EXPECT_EQ(f->plan_stadium_expansion(-1, -1, kLeague, 0), 1);
  EXPECT_EQ(+f->balance, opening);
  // Without the affordability test the works are always done and paid.
  EXPECT_EQ(f->plan_stadium_expansion(10001, 23000, kLeague, 0), 1);
  EXPECT_EQ(+ground->seated_capacity, 10001);
  EXPECT_EQ(+ground->capacity, 23001);
  EXPECT_EQ(opening - f->balance, 750125);
  EXPECT_EQ(+f->this_season.ground_maintenance, 750125);
  // The ground's expansion limit may not lie below its capacity after the works.
  EXPECT_GE(+ground->expansion_capacity, 23001);
}

TEST_F(Finance, BookingsKeepBalanceAndTotalsTogether) {
  CLUB_FINANCE* f = finance->get_club_finance(club(2));
  const int64_t opening = f->balance;
  // An income beyond 32 bits shows that the balance and the totals are 64 bits wide throughout.
  f->add_transfer_income(5000000000LL);
  f->pay_transfer_fee(1000);
  f->pay_signing_fee(200);
  f->pay_wages(300);
  f->pay_bonuses(400);
  f->add_prize_money(50);
  EXPECT_EQ(f->balance - opening, 5000000000LL - 1000 - 200 - 300 - 400 + 50);
  // Both periods began empty and no month ends in between, so their nets equal the change of the
  // balance, 4999998150. A booking that missed either total would break the equality.
  EXPECT_EQ(f->this_season.net(), f->balance - opening);
  EXPECT_EQ(f->this_month.net(), f->balance - opening);
  EXPECT_EQ(+f->this_season.players_sold, 5000000000LL);
  EXPECT_EQ(+f->this_month.bonuses, 400);
  // The 32-bit readers of the balance hold at the limits instead of cutting it.
  EXPECT_EQ(f->balance32(), INT32_MAX);
  // Setting the balance directly skips the monthly and seasonal totals, which is fine here because
  // only the readers are tested from now on.
  f->balance = -5000000000LL;
  EXPECT_EQ(f->balance32(), INT32_MIN);
  f->balance = -7;
  EXPECT_EQ(f->balance32(), -7);
  EXPECT_EQ(f->get_balance(), -7);
}

// The cases stand on both sides of a limit. The first one moves with reputation at 250 a point:
// 250 x 4999 = 1249750 is still status 0, and one more of debt gives -1. At reputation 5000 the
// next step down comes just below -10000000.
TEST_F(Finance, StatusBounds) {
  CLUB_FINANCE* f = finance->get_club_finance(club(2));
  struct Case {
    int reputation;
    int64_t balance;
    int status;
  } cases[] = {{4999, -1249750, 0}, {4999, -1249751, -1}, {5000, -1250000, 0}, {5000, -1250001, -1},
               {5000, -10000000, -1}, {5000, -10000001, -2}, {5000, 10000001, 1}, {5000, 35000001, 2}};
  for (const Case& c : cases) {
    club(2)->reputation = static_cast<int16_t>(c.reputation);
    f->balance = c.balance;
    EXPECT_EQ(f->financial_status(), c.status) << c.reputation << " " << c.balance;
  }
}

TEST_F(Finance, TheMemberRoundTripsAndDamageFallsBack) {
  CLUB_FINANCE* f = finance->get_club_finance(club(2));
  f->pay_wages(12345);
  f->board_state = 2;
  const std::vector<uint8_t> bytes = finance->member_bytes();
  // A club's record takes 359 bytes and the records follow one another in club order, so club 2's
  // starts at byte 718.
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(db_club_count) * 359);
  FINANCE other;
  ASSERT_EQ(other.load_member(bytes.data(), bytes.size()), 1);
  EXPECT_EQ(other.member_bytes(), bytes);
  struct Case {
    const char* what;
    // Bytes 352 to 355 hold the season ticket share as a little-endian float, so byte 355 carries
    // its sign and most of its exponent.
    std::size_t at;  // byte offset in club 2's record, or a size change
    uint8_t value;
    bool shorter;
  } cases[] = {{"a record of another club", 8, 9, false}, {"board state 3", 357, 3, false},
               {"ticket week 9", 356, 9, false},        {"a share above 0.875", 355, 0x3F, false},
               {"a share that is no number", 355, 0xFF, false}, {"one byte short", 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> damaged = bytes;
    if (c.shorter) damaged.pop_back();
    else damaged[2 * 359 + c.at] = c.value;
    // The share needs its two top bytes changed together: 0x3F and 0xC0 make a value of about 1.5,
    // while 0xFF and 0xC0 make a NaN. A NaN fails every ordered comparison, so a plain upper limit
    // test would not catch it.
    if (c.at == 355) damaged[2 * 359 + 354] = 0xC0;
    BoxRecorder boxes;
    EXPECT_EQ(other.load_member(damaged.data(), damaged.size()), 0);
    EXPECT_EQ(boxes.count(), 1u);
    // A refused load must leave the object as it was, so it still gives back the good bytes loaded
    // before the loop.
    EXPECT_EQ(other.member_bytes(), bytes);
  }
}

TEST_F(Finance, ABackgroundClubIsHeldInItsBand) {
  // A club of a nation that is not played, below 5,000: a background club.
  CLUB* k = club(8);
  k->reputation = 3000;
  db_nations[k->nation].activity = 0;
  // The rest of the test holds only for a club without full finances, so it stops here if the
  // reputation and the nation's activity don't make it one.
  ASSERT_FALSE(FINANCE::is_full_finance(k));
  struct Case {
    int64_t from;
    int32_t draw;
    int64_t to;
  } cases[] = {{3000000, 0, 2250000}, {3000000, 4, -175000}, {-3000000, 3, -2250000}, {-3000000, 4, 175000}, {100, 0, 100}};
  // Draws 0 and 3 take a quarter off the balance: 3000000 becomes 2250000. Draw 4 moves it to a
  // small sum of the opposite sign, -175000. A balance of 100 is left alone.
  for (const Case& c : cases) {
    CLUB_FINANCE* f = finance->get_club_finance(k);
    // With the season's totals cleared, the net afterwards is this one correction. It must be
    // booked as well as applied: -175000 - 3000000 = -3175000.
    std::memset(&f->this_season, 0, sizeof f->this_season);
    f->balance = c.from;
    RANDOM_SCRIPT script;
    script.answers = {c.draw};
    set_random_script(&script);
    current_date = game_start_date;
    current_date.set(100, current_date.get_year());
    finance->daily_update(current_date);
    set_random_script(nullptr);
    EXPECT_EQ(+f->balance, c.to) << c.from;
    EXPECT_EQ(f->this_season.net(), c.to - c.from);
  }
}

TEST_F(Finance, WageBillsAndCeilings) {
  CLUB* k = club(2);
  CLUB_FINANCE* f = finance->get_club_finance(k);
  // Emptying the squad makes the bill rest on estimates alone, which gives 21375 for the players
  // and 34175 with the backroom.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) k->squad[i] = NO_LINK;
  k->reputation = 4000;
  // No squad: fifteen estimates of (4000 - 2250) x 0.5 + 550 = 1425, and the backroom's
  // 4000 x 4000 x 0.0008 in England.
  db_nations[0].nation_class = 1;
  f->update_wage_bill();
  EXPECT_EQ(+f->wage_bill, 15 * 1425 + 12800);
  EXPECT_EQ(+f->highest_wage, 0);
  EXPECT_EQ(+f->reference_wage, f->max_affordable_wage(nullptr, 255));
  // Staff ceilings: a head coach at least 1,750, nothing at an amateur club.
  EXPECT_GE(f->max_staff_wage(5), 1750);
  EXPECT_LE(f->max_staff_wage(11), 1000);
  k->status = CLUB_AMATEUR;
  EXPECT_EQ(f->max_staff_wage(5), 0);
  EXPECT_EQ(f->max_affordable_wage(nullptr, 255), 0);
  k->status = CLUB_PROFESSIONAL;
  // One person's ceiling: the club's level away from it, at most twice it at the club.
  f->update_wage_bill();
  const int32_t level = f->reference_wage;
  ASSERT_GT(level, 100);
  STAFF* star = staff_at(20);
  ASSERT_NE(player_data_of(star), nullptr);
  // A wage far above the club's level makes sure that the ceiling decides the result, not the
  // wage.
  star->wage = 50 * level;
  star->club = 2;
  EXPECT_EQ(f->max_affordable_wage(star, 255), 2 * level);
  star->club = 3;
  EXPECT_EQ(f->max_affordable_wage(star, 255), level);
  TestLeague league(kLeague, 4);
  // The registry keeps a bare pointer to a local league, so the entry is cleared again below
  // before the league goes out of scope.
  registry[static_cast<std::size_t>(kLeague)] = &league;
  // Transfer funds of a club of 3,000 in a running division: never negative, at most 1,500,000.
  k->reputation = 3000;
  for (int64_t b : {-50000000LL, 0LL, 900000000LL}) {
    f->balance = b;
    const int64_t funds = f->available_transfer_funds(nullptr, 0);
    EXPECT_GE(funds, 0);
    EXPECT_LE(funds, 1500000);
  }
  registry[static_cast<std::size_t>(kLeague)] = nullptr;
  // Outside a running division the funds are the balance, debt and all.
  f->balance = -50000;
  EXPECT_EQ(f->available_transfer_funds(nullptr, 0), -50000);
}

TEST_F(Finance, TheListedSpanishClubsOfferFivePerCentMore) {
  CLUB* k = club(6);
  CLUB_FINANCE* f = finance->get_club_finance(k);
  k->reputation = 4000;
  // The fields are set directly instead of through update_wage_bill, so the offer depends only on
  // the numbers given here.
  f->balance = 0;
  f->highest_wage = 0;
  f->reference_wage = 1000;
  // A player away from the club on a low wage, under the club's level: the offer is
  // 4000 x 4000 x 0.000025.
  STAFF* player = staff_at(20);
  player->club = 3;
  player->wage = 10;
  const int32_t saved = idx::ATHLETIC_CLUB_DE_BILBAO;
  for (auto [listed, wage] : {std::pair{false, 400}, std::pair{true, 420}}) {
    // No club has the id -1, so the club is off the list for the first pass: 400 unlisted, then
    // 400 x 1.05 = 420. The loop uses EXPECT, which does not leave the test, so the index is
    // restored even after a failure.
    idx::ATHLETIC_CLUB_DE_BILBAO = listed ? k->id : -1;
    EXPECT_EQ(f->max_affordable_wage(player, 255), wage) << listed;
  }
  idx::ATHLETIC_CLUB_DE_BILBAO = saved;
}

TEST(FinanceDeath, ARecordWithoutItsClubEndsTheGame) {
  // The statement runs in a child process, so the exit with code 255 ends only that child and the
  // test run goes on.
  EXPECT_EXIT(
      {
        BoxRecorder boxes;
        CLUB_FINANCE record{};
        record.init(nullptr);
      },
      ::testing::ExitedWithCode(255), "");
}
