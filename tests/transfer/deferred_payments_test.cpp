// Deferred payments: a fee in monthly instalments, a share of the next fee, appearance
// money, and the permit holders' games counted after every match.
#include <gtest/gtest.h>

#include "club/cash.h"
#include "club/finance.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "people/people_world.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

// A world with one player at kSeller. kBuyer buys him, and kNext is the club he may be sold on to.
// Contracts, transfers and finance are global managers, created on top of the people tables and
// destroyed before them.
class DeferredPayments : public PeopleWorld {
 protected:
  static constexpr int kPlayer = 1, kSeller = 1, kBuyer = 2, kNext = 3;

  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(101, 2003);
    time_slot = 0;
    set_currency(0);
    create_contract_manager();
    create_transfer_manager();
    create_finance();
    sign(kPlayer, kSeller);
  }
  void TearDown() override {
    // Most tests never create an injury manager, so destroying one that is not there has to be
    // harmless.
    destroy_injury_manager();
    destroy_finance();
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  // Terms not set here keep the offer's defaults. No selling club is named: the fee goes to the
  // club the player is signed to, so a test has to sign him to the right one before paying.
  TRANSFER_OFFER deal(int buyer, int32_t fee) const {
    TRANSFER_OFFER t;
    t.person = kPlayer;
    t.buying_club = buyer;
    t.fee = fee;
    return t;
  }
  // Looked up afresh at each call, because tests destroy and recreate the finance manager between
  // cases and a kept pointer would dangle.
  CLUB_FINANCE* books(int c) { return finance->get_club_finance(club(c)); }
  int64_t bought(int c) { return books(c)->this_season.players_bought; }
  int64_t sold(int c) { return books(c)->this_season.players_sold; }
  STAFF_TRANSFER_INFO* info(int p) { return transfer_manager->staff_info(p); }
};

// 1,000,003 over 10 months is 100,000 a month with 3 left over, and the first payment takes the
// remainder: 100,003 at once, then nine times 100,000. Terms of 0 or 1 month are both paid in full
// at once and leave no record.
TEST_F(DeferredPayments, AFeeInInstalmentsIsPaidMonthByMonthWithTheRemainderFirst) {
  const struct {
    int32_t fee;
    int8_t months;
    int64_t first, monthly;
    int8_t records_left;  // months of the record, -1 none
  } cases[] = {{1000000, 10, 100000, 100000, 9},
               {1000003, 10, 100003, 100000, 9},
               {1000000, 1, 1000000, 0, -1},
               {1000000, 0, 1000000, 0, -1}};
  for (const auto& c : cases) {
    // New books and an empty list, so that the sums of one case do not run into the next.
    destroy_finance();
    create_finance();
    transfer_manager->instalments().clear();
    TRANSFER_OFFER t = deal(kBuyer, c.fee);
    t.instalment_months = c.months;
    transfer_manager->pay_fee_and_record_terms(&t);
    // The plus turns an int8_t into an int; without it the stream would print the month count as a
    // character.
    EXPECT_EQ(bought(kBuyer), c.first) << c.fee << " over " << +c.months;
    EXPECT_EQ(sold(kSeller), c.first) << c.fee << " over " << +c.months;
    if (c.records_left < 0) {
      EXPECT_TRUE(transfer_manager->instalments().empty()) << +c.months;
      continue;
    }
    ASSERT_EQ(transfer_manager->instalments().size(), 1u);
    EXPECT_EQ(+transfer_manager->instalments()[0].months_left, c.records_left);
    // The plan moves both clubs' instalment adjustment by the same share.
    const int32_t plan = static_cast<int32_t>(c.monthly * 0.23809523809523808);
    // For 100,000 a month the share is 23,809, the fraction being cut off. The buyer's adjustment
    // goes down by it and the seller's up.
    EXPECT_EQ(+books(kBuyer)->weekly_instalments, -plan);
    EXPECT_EQ(+books(kSeller)->weekly_instalments, plan);
    for (int month = 1; month <= c.records_left; ++month) {
      // The record has to survive until the pass that pays its last month, which removes it; the
      // list is empty once the loop ends.
      ASSERT_EQ(transfer_manager->instalments().size(), 1u) << month;
      transfer_manager->pay_monthly_installments();
      EXPECT_EQ(bought(kBuyer), c.first + month * c.monthly) << month;
    }
    EXPECT_TRUE(transfer_manager->instalments().empty());
    EXPECT_EQ(sold(kSeller), int64_t{c.fee});
    // Nothing paid or received any longer: the adjustment is gone.
    EXPECT_EQ(+books(kBuyer)->weekly_instalments, 0);
    EXPECT_EQ(+books(kSeller)->weekly_instalments, 0);
  }
}

TEST_F(DeferredPayments, TheMonthlyPassRunsOnTheLastDayOfTheMonth) {
  TRANSFER_OFFER t = deal(kBuyer, 1000000);
  t.instalment_months = 10;
  transfer_manager->pay_fee_and_record_terms(&t);
  // Days of the year count from 0, so this is 1 January and day 30 of the loop is the 31st. The
  // second instalment appears on that day and the total stays at 200,000 on 1 February. It also
  // shows that the three time slots of one day pay a single instalment between them.
  current_date.set(0, 2003);
  // The loop variable is the global time slot itself, and it stands at 3 when the loop is done.
  // The loops below start it again from 0 for each day.
  for (time_slot = 0; time_slot < 3; ++time_slot) transfer_manager->daily_update(current_date, time_slot);
  for (int day = 1; day <= 31; ++day) {
    current_date = current_date.add_days(1);
    for (time_slot = 0; time_slot < 3; ++time_slot) transfer_manager->daily_update(current_date, time_slot);
    EXPECT_EQ(bought(kBuyer), day < 30 ? 100000 : 200000) << day;
  }
}

// 20% of 3,000,000 is 600,000. 20% of 4,995 is 999, which is under a thousand and is not paid, yet
// the clause is used up in both cases.
TEST_F(DeferredPayments, ASellOnIsPaidFromTheNextFeeAboveAThousand) {
  const struct {
    int32_t next_fee;
    int8_t percent;
    int64_t paid;
  } cases[] = {{3000000, 20, 600000}, {4995, 20, 0}};
  for (const auto& c : cases) {
    destroy_finance();
    create_finance();
    // The case before left him at the buyer, so he is put back before he is sold again.
    sign(kPlayer, kSeller);
    TRANSFER_OFFER first = deal(kBuyer, 1000000);
    first.sell_on_percent = c.percent;
    transfer_manager->pay_fee_and_record_terms(&first);
    // He is at the buyer now, who owes the share and sells him on.
    sign(kPlayer, kBuyer);
    ASSERT_NE(transfer_manager->find_sell_on(person(kPlayer)), nullptr);
    EXPECT_TRUE(info(kPlayer)->flags & STAFF_INFO_SELL_ON);
    const TRANSFER_OFFER next = deal(kNext, c.next_fee);
    // Settles the clauses without paying the new fee itself, so the buyer's and seller's totals
    // grow by the share alone: 1,600,000 in the first case and 1,000,000 in the second.
    transfer_manager->settle_clauses(&next);
    EXPECT_EQ(sold(kSeller), 1000000 + c.paid) << c.next_fee;
    EXPECT_EQ(bought(kBuyer), 1000000 + c.paid) << c.next_fee;
    EXPECT_TRUE(transfer_manager->sell_on_fees().empty()) << c.next_fee;
    EXPECT_FALSE(info(kPlayer)->flags & STAFF_INFO_SELL_ON);
  }
}

// A clause is kept in two places, a flag on the player's transfer information and a record in a
// list. Here the flags are set with no record of his behind them.
TEST_F(DeferredPayments, AMarkWithoutItsRecordIsOnlyCleared) {
  info(kPlayer)->flags |= STAFF_INFO_SELL_ON | STAFF_INFO_LEAGUE_MONEY;
  transfer_manager->league_appearance_money().push_back({kPlayer + 1, 5000, 10, kSeller});
  transfer_manager->remove_league_appearance_money(person(kPlayer));
  EXPECT_EQ(transfer_manager->league_appearance_money().size(), 1u);  // another's stays
  EXPECT_FALSE(info(kPlayer)->flags & STAFF_INFO_LEAGUE_MONEY);
  // The look-up has a side effect: when it finds no record it also clears the flag, as the next
  // line checks.
  EXPECT_EQ(transfer_manager->find_sell_on(person(kPlayer)), nullptr);
  EXPECT_FALSE(info(kPlayer)->flags & STAFF_INFO_SELL_ON);
}

// Adds a match record and a fixture that tests fill by hand, so appearances can be counted without
// a match being played.
class AppearancePayments : public DeferredPayments {
 protected:
  static constexpr int kBrazil = 7;
  void SetUp() override {
    DeferredPayments::SetUp();
    init_match_record(record);
    fixture = FIXTURE{};
    fixture.comp_id = -1;
    fixture.match_number = -1;
  }
  // Puts a person on one line of a side's team sheet. The default minute 0 stands for a player who
  // started.
  void line(int side, int entry, int p, uint8_t minute_on = 0) {
    TEAM_SHEET_ENTRY& e = record.sheets[side].entries[entry];
    e.person = p;
    e.player = person(p)->player_data;
    e.minute_on = minute_on;
  }
  // Hands the fixture and the sheet to the transfer manager. The sheet is not cleared, so repeated
  // calls count the same line-up as further games.
  void play(int home, int away) {
    fixture.home_id = home;
    fixture.away_id = away;
    transfer_manager->add_appearance_payments(&fixture, &record);
  }
  MATCH_RECORD record{};
  FIXTURE fixture{};
};

// Caps count from the move: with 30 at the move and a clause of 10, the tenth international brings
// him to 40 and pays. Reaching the count is not enough for every clause here: 15 is passed within
// 20 games and 60 is met in the last one, and neither is expected to pay.
TEST_F(AppearancePayments, CapsSinceHisMovePayTheClauseAtItsCount) {
  const struct {
    int8_t clause;
    int caps_at_move, internationals;
    bool paid;
  } cases[] = {{10, 30, 10, true}, {15, 0, 20, false}, {60, 0, 60, false}, {1, 5, 1, true}};
  for (const auto& c : cases) {
    destroy_finance();
    create_finance();
    transfer_manager->international_appearance_money().clear();
    sign(kPlayer, kSeller);
    STAFF* p = person(kPlayer);
    p->nationality = kBrazil;
    p->international_caps = static_cast<uint8_t>(c.caps_at_move);
    TRANSFER_OFFER t = deal(kBuyer, 100000);
    t.intl_apps_fee = 250000;
    t.intl_apps = c.clause;
    transfer_manager->pay_fee_and_record_terms(&t);
    sign(kPlayer, kBuyer);
    // Set after the signing, as the base the count starts from. Without it the 30 older caps would
    // count towards the clause.
    info(kPlayer)->caps_at_move = static_cast<uint8_t>(c.caps_at_move);
    init_match_record(record);
    line(0, 0, kPlayer);
    int paid_at = 0;
    for (int k = 1; k <= c.internationals; ++k) {
      ++p->international_caps;  // the national side's record raised them
      play(national(kBrazil)->id, national(0)->id);
      // The fee of 100,000 is already in the books, so the first rise above it marks the game that
      // paid the clause. The total then is 100,000 plus 250,000.
      if (!paid_at && bought(kBuyer) > 100000) paid_at = k;
    }
    EXPECT_EQ(paid_at != 0, c.paid) << +c.clause;
    if (c.paid) {
      EXPECT_EQ(paid_at, c.clause);
      EXPECT_EQ(sold(kSeller), 350000);
      EXPECT_TRUE(transfer_manager->international_appearance_money().empty());
    }
  }
}

// The clause is counted on the contract with the new club, whose appearances the test raises
// itself. Nine games leave the seller at 100,000 and the tenth adds 50,000.
TEST_F(AppearancePayments, LeagueAppearancesUnderHisContractPayTheClause) {
  TRANSFER_OFFER t = deal(kBuyer, 100000);
  t.league_apps_fee = 50000;
  t.league_apps = 10;
  transfer_manager->pay_fee_and_record_terms(&t);
  sign(kPlayer, kBuyer);
  line(0, 0, kPlayer);
  for (int k = 1; k <= 10; ++k) {
    // The player statistics count each league match on his contract.
    ++contract_manager->get_contract(person(kPlayer))->league_appearances;
    play(kBuyer, kNext);
    EXPECT_EQ(sold(kSeller), k < 10 ? 100000 : 150000) << k;
  }
  EXPECT_EQ(transfer_manager->get_caps_or_apps_since_move(person(kPlayer), 2), 10);
}

TEST_F(AppearancePayments, APermitHolderOnTheBenchMissesAGameUnlessInjured) {
  create_injury_manager();
  // Puts the nation into the region where work permits apply before any permit is made out.
  db_nations[0].region = WORK_PERMIT_REGION;
  for (const int p : {4, 5, 6}) {
    person(p)->nationality = kBrazil;
    sign(p, kBuyer);
    transfer_manager->move_work_permit(person(p), club(kBuyer));
  }
  ASSERT_EQ(transfer_manager->work_permits().size(), 3u);
  // He is left off the team sheet below, so his injury is what keeps the game from counting as
  // missed.
  injury_manager->injure_player(1, 0, person(6), nullptr, 0, -1, 0, 0);
  // A simulated result counts; 4 plays, 5 sits on the bench unused, 6 is injured.
  fixture.comp_id = -2;
  line(0, 0, 4);
  // The first place after the starters is the bench, and the special minute marks a substitute who
  // never came on.
  line(0, SHEET_STARTERS, 5, SHEET_NEVER_ON);
  play(kBuyer, kNext);
  auto permit = [this](int p) { return transfer_manager->find_work_permit(person(p)); };
  EXPECT_EQ(+permit(4)->played, 1);
  EXPECT_EQ(+permit(4)->missed, 0);
  EXPECT_EQ(+permit(5)->played, 0);
  EXPECT_EQ(+permit(5)->missed, 1);
  EXPECT_EQ(+permit(6)->missed, 0);
}

}  // namespace
