// The loan bid screen of a new England game's seat in its three uses: a new bid for
// another club's player, the answer to a counter-proposal on his bid, and the owning
// club's answer to another club's bid; and a loan played from the offer to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "game/day_loop.h"
#include "people/human_manager.h"
#include "platform/failure.h"
#include "screens/transfer_screens.h"
#include "state/game_hooks.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"
#include "transfer_game.h"

namespace {

class LoanBid : public TransferGame {
 protected:
  static int widget_of(int32_t action, int32_t value) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == value) return i;
    return -1;
  }
  // A loan end so many months ahead, as the bids of the tests ask.
  static DATE ahead(int months) { return current_date.add_days(static_cast<int16_t>(30 * months)); }
};

TEST_F(LoanBid, TheShareOfAWageIsWholePercentAndAWagelessPlayerIsPaidWhole) {
  struct CASE {
    int64_t loan, wage;
    int share;
  };
  for (const CASE& c : {CASE{500, 1000, 50}, CASE{999, 1000, 99}, CASE{0, 1000, 0}, CASE{300, 0, 100}, CASE{0, 0, 0}})
    EXPECT_EQ(loan_wage_share(c.loan, c.wage), c.share) << c.loan << " of " << c.wage;
}

TEST_F(LoanBid, ANewBidStaysWithinTheEndsTheRulesAllow) {
  STAFF* p = first_player(other_club());
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(open_loan_offer_screen(p), 1);
  draw();
  expect_labels_fit("loan_bid_new");
  EXPECT_EQ(param(LOAN_SLOT_MONTH), param(LOAN_SLOT_FIRST_MONTH));
  EXPECT_EQ(param(LOAN_SLOT_YEAR), param(LOAN_SLOT_FIRST_YEAR));
  EXPECT_EQ(param(LOAN_SLOT_SHARE), 0);
  EXPECT_EQ(param(LOAN_SLOT_CUP), 1);
  EXPECT_EQ(param(LOAN_SLOT_OWN_CLUB), 1);
  // Back and Offer only; the earliest end and a share of 0 step no lower.
  EXPECT_GE(widget(LOAN_BACK), 0);
  EXPECT_GE(widget(LOAN_OFFER), 0);
  EXPECT_LT(widget(LOAN_CANCEL), 0);
  EXPECT_LT(widget(LOAN_REJECT), 0);
  EXPECT_LT(widget(LOAN_END_LESS), 0);
  EXPECT_LT(widget(LOAN_SHARE_LESS), 0);
  const int months = param(LOAN_SLOT_LAST_YEAR) * 12 + param(LOAN_SLOT_LAST_MONTH) -
                     (param(LOAN_SLOT_FIRST_YEAR) * 12 + param(LOAN_SLOT_FIRST_MONTH));
  ASSERT_GT(months, 0);
  int steps = 0;
  while (widget(LOAN_END_MORE) >= 0 && steps <= months) {
    EXPECT_EQ(command(LOAN_END_MORE), SCREEN_REDRAW_AGAIN);
    draw();
    ++steps;
  }
  EXPECT_EQ(steps, months);
  EXPECT_EQ(param(LOAN_SLOT_MONTH), param(LOAN_SLOT_LAST_MONTH));
  EXPECT_EQ(param(LOAN_SLOT_YEAR), param(LOAN_SLOT_LAST_YEAR));
  // A step the screen no longer offers (a stale widget) stays within the ends.
  EXPECT_EQ(event(widget(LOAN_END_LESS)), SCREEN_REDRAW_AGAIN);
  draw();
  screen_manager.pending_action = LOAN_END_MORE;
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  screen_manager.pending_action = 0;
  EXPECT_EQ(param(LOAN_SLOT_MONTH), param(LOAN_SLOT_LAST_MONTH));
  EXPECT_EQ(param(LOAN_SLOT_YEAR), param(LOAN_SLOT_LAST_YEAR));
}

TEST_F(LoanBid, TheShareIsHeldToTheBoardsAllowanceAndItsWageLinksSetIt) {
  STAFF* p = first_player(other_club());
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(open_loan_offer_screen(p), 1);
  const int32_t wage = param(LOAN_SLOT_WAGE);
  ASSERT_GT(wage, 0);
  screen_manager.set_param(LOAN_SLOT_MOST_WAGE, wage / 2);
  draw();
  for (int i = 0; i < 12 && widget(LOAN_SHARE_MORE) >= 0; ++i) {
    EXPECT_EQ(command(LOAN_SHARE_MORE), SCREEN_REDRAW_AGAIN);
    draw();
  }
  EXPECT_EQ(param(LOAN_SLOT_SHARE), 100);
  // Above the allowance: the share in red and no Offer.
  shot("loan_bid_over_allowance");
  EXPECT_EQ(+d().guios[widget_text("100%")].colour3, +PIXEL_RED);
  EXPECT_LT(widget(LOAN_OFFER), 0);
  // The allowance's link takes the share it pays; the wage's the whole wage, within it.
  const int allowance = widget_of(LOAN_WAGE, wage / 2);
  ASSERT_GE(allowance, 0);
  EXPECT_EQ(use(allowance), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(LOAN_SLOT_SHARE), loan_wage_share(wage / 2, wage));
  EXPECT_GE(widget(LOAN_OFFER), 0);
  const int own = widget_of(LOAN_WAGE, wage);
  ASSERT_GE(own, 0);
  screen_manager.set_param(LOAN_SLOT_SHARE, 0);
  EXPECT_EQ(use(own), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(LOAN_SLOT_SHARE), loan_wage_share(wage / 2, wage));
  // A link naming neither amount changes nothing.
  const int forged = widget_of(LOAN_WAGE, wage);
  ASSERT_GE(forged, 0);
  screen_manager.set_param(LOAN_SLOT_SHARE, 20);
  d().guios[forged].user_value2 = wage / 3;
  EXPECT_EQ(event(forged), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(LOAN_SLOT_SHARE), 20);
  // The permissions toggle.
  draw();
  EXPECT_EQ(command(LOAN_CUP), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(LOAN_SLOT_CUP), 0);
  EXPECT_EQ(command(LOAN_OWN_CLUB), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(LOAN_SLOT_OWN_CLUB), 0);
}

TEST_F(LoanBid, TheOwnerAcceptsTheBidsTermsAndNegotiatesChangedOnes) {
  STAFF* ours = first_player(club);
  ASSERT_NE(ours, nullptr);
  const int32_t id = transfer_manager->make_loan_offer(ours, other_club(), ahead(3), 50, 1, 0);
  ASSERT_GE(id, 0);
  const int32_t key = newest(4021);
  ASSERT_NE(key, 0);
  ASSERT_EQ(act_on(key), 1);
  ASSERT_EQ(current_draw(), draw_loan_bid_screen);
  draw();
  expect_labels_fit("loan_bid_owner");
  EXPECT_EQ(param(LOAN_SLOT_OFFER), id);
  EXPECT_EQ(param(LOAN_SLOT_SHARE), 50);
  EXPECT_EQ(param(LOAN_SLOT_OWN_CLUB), 0);
  EXPECT_GE(widget(LOAN_REJECT), 0);
  EXPECT_GE(widget(LOAN_ACCEPT), 0);
  EXPECT_LT(widget(LOAN_NEGOTIATE), 0);
  EXPECT_LT(widget(LOAN_RESET), 0);
  EXPECT_LT(widget(LOAN_NEGOTIATED_BID), 0);
  // A changed term asks to negotiate; Reset brings the bid's terms and Accept back.
  EXPECT_EQ(command(LOAN_SHARE_MORE), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_LT(widget(LOAN_ACCEPT), 0);
  EXPECT_GE(widget(LOAN_NEGOTIATE), 0);
  EXPECT_EQ(command(LOAN_RESET), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(param(LOAN_SLOT_SHARE), 50);
  EXPECT_GE(widget(LOAN_ACCEPT), 0);
  // Negotiate: his own terms go to the bidder as a counter-proposal.
  EXPECT_EQ(command(LOAN_SHARE_MORE), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(command(LOAN_NEGOTIATE), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_offer_confirmation);
  draw();
  EXPECT_EQ(command(CONFIRM_OFFER_YES), SCREEN_CLOSE_STACK);
  close_stack();
  const TRANSFER_OFFER* o = transfer_manager->get_offer(id);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(+o->state, TRANSFER_STATE_NEGOTIATING);
  EXPECT_NE(transfer_manager->get_negotiation(o->negotiation), nullptr);
  const STAFF_CONTRACT* counter = transfer_manager->find_loan_contract(ours, other_club());
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(loan_wage_share(counter->wage, contract_manager->get_contract(ours)->wage) / 10, 6);
}

TEST_F(LoanBid, ABidWhoseTermsAreGoneOpensNothing) {
  STAFF* ours = first_player(club);
  ASSERT_NE(ours, nullptr);
  const int32_t id = transfer_manager->make_loan_offer(ours, other_club(), ahead(3), 50, 1, 1);
  ASSERT_GE(id, 0);
  const int32_t key = newest(4021);
  ASSERT_NE(key, 0);
  contract_manager->withdraw_offer(ours, other_club());
  FailureLog log("test");
  GAME_ARGS args;
  args.value = manager->id;
  args.flag = key;
  EXPECT_EQ(run(GameOp::loan_offer_news_action, +manager->id, key), 0);
  EXPECT_EQ(log.count(), 1);
  EXPECT_EQ(current_draw(), blank_draw);
}

TEST_F(LoanBid, ACounterProposalOpensItsTermsBesideHisOwn) {
  STAFF* p = first_player(other_club());
  ASSERT_NE(p, nullptr);
  const int32_t id = transfer_manager->make_loan_offer(p, club, ahead(3), 50, 1, 1);
  ASSERT_GE(id, 0);
  ASSERT_EQ(transfer_manager->amend_loan_offer(id, ahead(2), 100, 0, 1), id);
  const int32_t key = newest(4032);
  ASSERT_NE(key, 0);
  ASSERT_EQ(act_on(key), 1);
  ASSERT_EQ(current_draw(), draw_loan_bid_screen);
  draw();
  expect_labels_fit("loan_bid_counter");
  EXPECT_EQ(param(LOAN_SLOT_COUNTER), 1);
  EXPECT_EQ(param(LOAN_SLOT_SHARE), 100);
  EXPECT_EQ(param(LOAN_SLOT_CUP), 0);
  EXPECT_GE(widget(LOAN_CANCEL), 0);
  EXPECT_LT(widget(LOAN_NEGOTIATED_BID), 0);  // the counter's terms are shown
  // Reset: his own bid's terms; Negotiated Bid: the counter's again.
  EXPECT_EQ(command(LOAN_RESET), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(param(LOAN_SLOT_SHARE), 50);
  EXPECT_EQ(param(LOAN_SLOT_CUP), 1);
  EXPECT_EQ(command(LOAN_NEGOTIATED_BID), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(param(LOAN_SLOT_SHARE), 100);
  // Cancel withdraws his bid.
  EXPECT_EQ(command(LOAN_CANCEL), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+transfer_manager->get_offer(id)->state, TRANSFER_STATE_WITHDRAWN);
}

TEST_F(LoanBid, ACounterWithdrawsTheBidOnlyWhenTheLoanIsNoLongerAllowed) {
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    STAFF* p = first_player(other_club(), allowed ? 0 : 1);
    ASSERT_NE(p, nullptr);
    const int32_t id = transfer_manager->make_loan_offer(p, club, ahead(3), 50, 1, 1);
    ASSERT_GE(id, 0);
    ASSERT_EQ(transfer_manager->amend_loan_offer(id, ahead(2), 80, 1, 1), id);
    const int32_t key = newest(4032);
    ASSERT_NE(key, 0);
    SCREEN_SEAT& seat = screen_manager.front_seat();
    const SCREEN_OWNER owner = seat.owner;
    const int8_t job = p->club_job;
    if (allowed) seat.owner = nullptr;  // the screen cannot open: no club at the seat
    else p->club_job = 12;              // he may not be borrowed any more
    {
      FailureLog log("test");
      EXPECT_EQ(run(GameOp::loan_counter_offer_news_action, +manager->id, key), 0);
    }
    seat.owner = owner;
    p->club_job = job;
    close_stack();
    EXPECT_EQ(+transfer_manager->get_offer(id)->state,
              allowed ? TRANSFER_STATE_NEGOTIATING : TRANSFER_STATE_WITHDRAWN);
  }
}

TEST_F(LoanBid, ALoanBidRunsFromTheOfferToTheLoansStartAndEnd) {
  const CLUB* lender = lower_club();
  ASSERT_NE(lender, nullptr);
  // Players his club lists for loan, so that it is open to the bid; one who will not come
  // is passed over for the next.
  STAFF* p = nullptr;
  const STAFF_CONTRACT* loan = nullptr;
  DATE end;
  for (int skip = 0; skip < 10 && !loan; ++skip) {
    p = first_player(lender, skip);
    ASSERT_NE(p, nullptr);
    contract_manager->get_contract(p)->listing |= CONTRACT_LISTED_FOR_LOAN;
    if (open_loan_offer_screen(p) != 1) continue;
    draw();
    EXPECT_EQ(command(LOAN_END_MORE), SCREEN_REDRAW_AGAIN);
    draw();
    EXPECT_EQ(command(LOAN_SHARE_MORE), SCREEN_REDRAW_AGAIN);
    draw();
    ASSERT_GE(widget(LOAN_OFFER), 0);
    end = loan_end_date(param(LOAN_SLOT_MONTH), param(LOAN_SLOT_YEAR));
    ASSERT_EQ(command(LOAN_OFFER), SCREEN_REDRAW);
    ASSERT_EQ(current_draw(), draw_offer_confirmation);
    draw();
    EXPECT_EQ(command(CONFIRM_OFFER_YES), SCREEN_CLOSE_STACK);
    close_stack();
    const TRANSFER_OFFER* bid = transfer_manager->find_club_offer(p, club, 1);
    ASSERT_NE(bid, nullptr);
    EXPECT_EQ(+bid->loan, 1);
    // The loan starts within days, at his club's word and his.
    for (int day = 0; day < 8 && !loan; ++day) {
      play_days(1);
      const STAFF_CONTRACT* k = contract_manager->get_loan_contract(p);
      if (k && k->club == club->id) loan = k;
    }
  }
  ASSERT_NE(loan, nullptr) << "every loan was turned down";
  EXPECT_EQ(+p->club, +club->id);
  EXPECT_TRUE(DATE(loan->end).same_day_as(end));
  // And ends on its date: he is back at his club.
  const int days = end.days_between(current_date);
  ASSERT_GT(days, 0);
  play_days(days + 2);
  EXPECT_EQ(contract_manager->get_loan_contract(p), nullptr);
  EXPECT_EQ(+p->club, +lender->id);
}

}  // namespace
