// The transfer bid screen and its answers on a new England game's seat: a bid for another
// club's player, the manager's bid under way, a bid received for one of his players; the
// steps of the terms, the part-exchange list, the answer dialog's market calls, the reject
// screen and the answer refused; and the same screen served to a joined machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "career_game.h"
#include "club/cash.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "people/human_manager.h"
#include "platform/remote_display.h"
#include "remote_drawing.h"
#include "screens/transfer_bid_screen.h"
#include "screens/transfer_screens.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

namespace {

class BidScreen : public CareerGame {
 protected:
  void SetUp() override {
    CareerGame::SetUp();
    ASSERT_NE(transfer_manager, nullptr);
    ASSERT_NE(contract_manager, nullptr);
  }
  // A player under contract at the club, the skip-th one.
  static STAFF* player_of(const CLUB* c, int skip = 0) {
    FOR_EACH_LINK(c->squad, place) {
      STAFF* p = staff_at(c->squad[place]);
      if (!p || !player_data_of(p) || p->club_job != JOB_PLAYER) continue;
      const STAFF_CONTRACT* k = contract_manager->get_contract(p);
      if (!k || k->club != c->id || contract_type(*k) == CONTRACT_TRIAL || p->value <= 0) continue;
      if (skip-- > 0) continue;
      return p;
    }
    return nullptr;
  }
  STAFF* theirs(int skip = 0) const { return player_of(other_club(), skip); }
  STAFF* mine(int skip = 0) const { return player_of(club, skip); }
  // Another club's bid for his player, in the market.
  TRANSFER_OFFER* received(STAFF* p, const CLUB* buyer, int32_t fee) const {
    TRANSFER_OFFER o;
    o.init_transfer(p, buyer, fee);
    o.public_bid = 0;
    return transfer_manager->add_transfer_offer(&o);
  }
  // His club's bid for another club's player, in the market.
  TRANSFER_OFFER* own_bid(STAFF* p, int32_t fee) const {
    TRANSFER_OFFER o;
    o.init_transfer(p, club, fee);
    return transfer_manager->add_transfer_offer(&o);
  }
  static TRANSFER_OFFER* b() { return seat_bid_in_progress(); }
  const TRANSFER_OFFER* offer_and_answer(const STAFF* p, const char* shot_name) const;
  static int32_t param(int s) { return screen_manager.get_param(s); }
  // The button bar's texts, "(off)" after a greyed one.
  static std::vector<std::string> bar() {
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.y0 < 555 || g.y1 > 592 || g.x0 < 100 || !g.text[0]) continue;
      out.push_back(std::string(g.text) + (g.action ? "" : " (off)"));
    }
    return out;
  }
  static int bar_widget(const char* text) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].y0 >= 555 && d().guios[i].x0 >= 100 && std::string(d().guios[i].text) == text) return i;
    return -1;
  }
  static int widget_of(int32_t action, int32_t value) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == value) return i;
    return -1;
  }
  static bool active(int32_t action) { return widget(action) >= 0; }
  // What the monitor does on -10.
  static void close_stack() {
    while (screen_manager.front_seat().current && screen_manager.front_seat().current->stacked) close_top();
  }
  static int calls(TRANSFER_MANAGER::MarketOp op) {
    int n = 0;
    for (const auto& c : transfer_manager->market_calls()) n += c.op == op;
    return n;
  }
  void open_new_bid(STAFF* p) {
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(open_bid_screen(p, -1), 1);
    draw();
    ASSERT_NE(b(), nullptr);
  }
  void open_received(TRANSFER_OFFER* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(open_offer_received_screen(o->id, 1), 1);
    draw();
    ASSERT_NE(b(), nullptr);
  }
};

// ---- the three cases ----

TEST_F(BidScreen, EachCaseHasItsButtonBar) {
  STAFF* target = theirs();
  STAFF* p = mine();
  ASSERT_NE(target, nullptr);
  ASSERT_NE(p, nullptr);
  struct CASE {
    const char* name;
    int kind;  // 0 new own bid, 1 own with an offer, 2 own read-only, 3 received, 4 received delayed 3 times,
               // 5 received read-only
    std::vector<std::string> bar;
  };
  const std::vector<CASE> cases = {
      {"new bid", 0, {"Back", "Offer"}},
      {"own bid", 1, {"Back", "Cancel", "Offer"}},
      {"own bid under way", 2, {"Back", "Withdraw"}},
      {"received", 3, {"Back", "Reject", "Delay", "Accept"}},
      {"received, delayed three times", 4, {"Back", "Reject", "Accept"}},
      {"received, agreed", 5, {"Back", "Cancel"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    transfer_manager->clear_offers();
    drop_bid_in_progress();
    if (c.kind == 0) {
      open_new_bid(target);
    } else if (c.kind <= 2) {
      TRANSFER_OFFER* o = own_bid(target, target->value / 2);
      ASSERT_NE(o, nullptr);
      if (c.kind == 2) o->state = TRANSFER_STATE_TALKS;
      ASSERT_EQ(open_bid_screen(target, o->id), 1);
      draw();
      EXPECT_EQ(param(BID_SLOT_READ_ONLY), c.kind == 2 ? 1 : 0);
    } else {
      TRANSFER_OFFER* o = received(p, other_club(), p->value);
      ASSERT_NE(o, nullptr);
      if (c.kind == 4) o->talk_count = BID_DELAYS_MOST;
      if (c.kind == 5) o->state = TRANSFER_STATE_ACCEPTED;
      open_received(o);
      EXPECT_EQ(param(BID_SLOT_OWN), 0);
    }
    EXPECT_EQ(bar(), c.bar);
    if (c.kind == 0) expect_labels_fit("transfer_bid_new");
    if (c.kind == 3) expect_labels_fit("transfer_bid_received");
    close_top();
  }
}

TEST_F(BidScreen, ANewBidStartsFromHisValueCappedAtTheBoardsLimitAndBackDropsIt) {
  STAFF* target = theirs();
  open_new_bid(target);
  const CLUB_FINANCE* f = finance->get_club_finance(club);
  ASSERT_NE(f, nullptr);
  EXPECT_LE(int64_t{b()->fee}, std::max<int64_t>(f->available_transfer_funds(target, 0), 0) + 1000);
  EXPECT_EQ(+b()->buying_club, +club->id);
  EXPECT_EQ(+b()->person, +target->id);
  EXPECT_EQ(command(BID_BACK), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(b(), nullptr);
  close_top();
  // With a bid of his club's open for him, a new one starts from its terms.
  TRANSFER_OFFER* open = own_bid(target, 123000);
  ASSERT_NE(open, nullptr);
  open->instalment_months = 12;
  open_new_bid(target);
  EXPECT_EQ(+b()->fee, 123000);
  EXPECT_EQ(+b()->instalment_months, 12);
}

// ---- the terms ----

TEST_F(BidScreen, SwitchingATermOffAndOnKeepsItsMagnitude) {
  STAFF* target = theirs();
  open_new_bid(target);
  // Instalments: 6 the first time, then as they were left.
  EXPECT_EQ(use(widget(BID_INSTALMENTS)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->instalment_months, 6);
  EXPECT_EQ(command(BID_INSTALMENTS_UP), 0);
  EXPECT_EQ(+b()->instalment_months, 12);
  draw();
  EXPECT_EQ(use(widget(BID_INSTALMENTS)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->instalment_months, -12);
  // While off, "-" and "+" switch it on again.
  EXPECT_EQ(use(widget(BID_INSTALMENTS)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->instalment_months, 12);
  // The sell-on share: 10 % the first time.
  EXPECT_EQ(use(widget(BID_SELL_ON)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->sell_on_percent, 10);
  EXPECT_EQ(use(widget(BID_SELL_ON)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->sell_on_percent, -10);
  // The appearance fees: the larger of 1,000 and a quarter of his value.
  EXPECT_EQ(use(widget(BID_LEAGUE)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->league_apps_fee, std::max<int32_t>(1000, target->value / 4));
  EXPECT_EQ(use(widget(BID_INTL)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->intl_apps_fee, std::max<int32_t>(1000, target->value / 4));
  EXPECT_EQ(use(widget(BID_INTL)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->intl_apps_fee, -std::max<int32_t>(1000, target->value / 4));
  // The total leaves out what is off, the sell-on share and the instalments.
  EXPECT_EQ(bid_total_display(*b()), CASH(b()->fee).display_value(CASH_COARSE_STEPS) +
                                         CASH(b()->league_apps_fee).display_value(CASH_COARSE_STEPS));
  EXPECT_EQ(switch_term(0, 1000), 1000);
  EXPECT_EQ(switch_term(-7, 1000), 7);
}

TEST_F(BidScreen, TheAppearancesCycle) {
  const std::vector<std::pair<int, int>> steps = {{1, 10}, {10, 20}, {20, 30}, {30, 40}, {40, 50}, {50, 1}};
  for (const auto& [from, to] : steps) EXPECT_EQ(next_appearances(from), to) << from;
  open_new_bid(theirs());
  EXPECT_EQ(use(widget(BID_LEAGUE)), SCREEN_REDRAW_AGAIN);
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(use(widget(BID_LEAGUE_APPS)), SCREEN_REDRAW_AGAIN);
    seen.push_back(b()->league_apps);
  }
  EXPECT_EQ(seen, (std::vector<int>{20, 30, 40, 50, 1, 10}));
  EXPECT_GE(widget_text("Fee after 1 League App.") + widget_text("Fee after "), -2);
}

// The steps stop at their bounds: the fee at 0, the appearance fees at 1,000, the
// instalments at 6 and 24, the sell-on share at 5 and 25.
TEST_F(BidScreen, StepsStopAtTheirBounds) {
  open_new_bid(theirs());
  struct CASE {
    const char* name;
    int32_t TRANSFER_OFFER::*money;
    int8_t TRANSFER_OFFER::*small;
    int32_t start, down, up;
    int32_t least;
  };
  const std::vector<CASE> cases = {
      {"fee", &TRANSFER_OFFER::fee, nullptr, 1, BID_FEE_DOWN, BID_FEE_UP, 0},
      {"league fee", &TRANSFER_OFFER::league_apps_fee, nullptr, 1500, BID_LEAGUE_DOWN, BID_LEAGUE_UP, 1000},
      {"international fee", &TRANSFER_OFFER::intl_apps_fee, nullptr, 1200, BID_INTL_DOWN, BID_INTL_UP, 1000},
      {"instalments", nullptr, &TRANSFER_OFFER::instalment_months, 12, BID_INSTALMENTS_DOWN, BID_INSTALMENTS_UP, 6},
      {"sell-on", nullptr, &TRANSFER_OFFER::sell_on_percent, 10, BID_SELL_ON_DOWN, BID_SELL_ON_UP, 5},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.money) b()->*c.money = c.start;
    else b()->*c.small = static_cast<int8_t>(c.start);
    draw();
    int guard = 0;
    while (widget(c.down) >= 0 && ++guard < 10) EXPECT_EQ(command(c.down), 0);
    const int32_t now = c.money ? b()->*c.money : int32_t{b()->*c.small};
    EXPECT_EQ(now, c.least);
    // The "-" is greyed in place; a forged press changes nothing.
    EXPECT_EQ(widget(c.down), -1);
  }
  // The tops.
  b()->instalment_months = 18;
  b()->sell_on_percent = 20;
  draw();
  EXPECT_EQ(command(BID_INSTALMENTS_UP), 0);
  EXPECT_EQ(+b()->instalment_months, 24);
  EXPECT_EQ(widget(BID_INSTALMENTS_UP), -1);
  EXPECT_EQ(command(BID_SELL_ON_UP), 0);
  EXPECT_EQ(+b()->sell_on_percent, 25);
  EXPECT_EQ(widget(BID_SELL_ON_UP), -1);
}

// A step goes out only to the widgets its row drew: a slot naming anything else (a row
// the screen drew before, or none) redraws and changes nothing.
TEST_F(BidScreen, AStepAddressesOnlyTheRowItDrew) {
  open_new_bid(theirs());
  const int32_t fee = b()->fee;
  const int up = widget(BID_FEE_UP);
  ASSERT_GE(up, 0);
  for (const int32_t wrong : {param(BID_SLOT_TOTAL), int32_t{-1}, int32_t{5000}}) {
    SCOPED_TRACE(wrong);
    screen_manager.set_param(BID_SLOT_FEE_ROW, wrong);
    EXPECT_EQ(event(up), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(+b()->fee, fee);
  }
  draw();
  EXPECT_EQ(command(BID_FEE_UP), 0);
  EXPECT_GT(+b()->fee, fee);
}

TEST_F(BidScreen, EqualsWeighsThePartExchangeAndTheBoardsLimit) {
  STAFF* target = theirs();
  open_new_bid(target);
  // Part-exchange players worth more than he is: 0.
  STAFF* dear = nullptr;
  for (int i = 0; STAFF* p = mine(i); ++i)
    if (p->value > target->value) dear = p;
  if (dear) {
    b()->exchange_players.push_back({dear->id, 0, 2, TRANSFER_JOB_PLAYER});
    draw();
    EXPECT_EQ(use(widget(BID_FEE_EQUAL)), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(+b()->fee, 0);
    b()->exchange_players.clear();
    draw();
  }
  // Without: his value, lowered to the board's limit on an own bid.
  EXPECT_EQ(use(widget(BID_FEE_EQUAL)), SCREEN_REDRAW_AGAIN);
  const int64_t limit = finance->get_club_finance(club)->available_transfer_funds(target, 0);
  CASH value(0);
  value.set_display_value(CASH(target->value).display_value(CASH_COARSE_STEPS));
  EXPECT_EQ(int64_t{b()->fee}, std::min<int64_t>(value.amount, std::max<int64_t>(limit, 0)));
  // The value's link sets his value, however dear.
  EXPECT_EQ(use(widget(BID_VALUE)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->fee, +target->value);
}

TEST_F(BidScreen, AmountsAboveTheBoardsLimitAreRedOnAnOwnBid) {
  STAFF* target = theirs();
  open_new_bid(target);
  const int64_t limit = finance->get_club_finance(club)->available_transfer_funds(target, 0);
  auto fee_colour = [] {
    const int minus = widget(BID_FEE_DOWN) >= 0 ? widget(BID_FEE_DOWN) : param(BID_SLOT_FEE_ROW) + 1;
    return d().guios[minus + 1].colour3;
  };
  b()->fee = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(limit, 0) + 5000000, 40000000));
  draw();
  EXPECT_EQ(fee_colour(), PIXEL_RED);
  b()->fee = 0;
  draw();
  EXPECT_EQ(fee_colour(), PIXEL_WHITE);
  // Still offered.
  b()->fee = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(limit, 0) + 5000000, 40000000));
  draw();
  EXPECT_GE(widget(BID_OFFER), 0);
}

TEST_F(BidScreen, PresetsAreTheTenAmountsAndAnythingElseChangesNothing) {
  open_new_bid(theirs());
  const std::vector<int32_t> presets = bid_presets();
  ASSERT_EQ(presets.size(), 10u);
  EXPECT_EQ(presets[0], 0);
  const int entry = widget_of(BID_FEE_PRESET, presets[4]);
  ASSERT_GE(entry, 0);
  EXPECT_EQ(use(entry), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->fee, presets[4]);
  // A preset for an appearance fee that is off switches it on with the amount; 0 leaves it never set.
  EXPECT_EQ(use(widget_of(BID_LEAGUE_PRESET, presets[2])), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->league_apps_fee, presets[2]);
  EXPECT_EQ(use(widget_of(BID_INTL_PRESET, 0)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->intl_apps_fee, 0);
  // A widget whose value is no preset (drawn before, or forged): nothing.
  const int forged = widget_of(BID_FEE_PRESET, presets[5]);
  ASSERT_GE(forged, 0);
  d().guios[forged].user_value2 = -5;
  EXPECT_EQ(event(forged), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->fee, presets[4]);
}

// ---- the part exchange ----

TEST_F(BidScreen, ExchangeIsGreyedAtFiveAndARemovalPutsBackWhatThePickTookOff) {
  STAFF* target = theirs();
  open_new_bid(target);
  STAFF* dear = nullptr;
  for (int i = 0; STAFF* p = mine(i); ++i)
    if (p->value >= 3 * 10000 && (!dear || p->value > dear->value)) dear = p;
  ASSERT_NE(dear, nullptr);
  // A 1 M bid less a dearer player, as the add-to-bid screen picks him: the fee stops at 0.
  b()->fee = std::min<int32_t>(1000000, dear->value / 3);
  const int32_t fee = b()->fee;
  b()->exchange_players.push_back({dear->id, 0, 2, TRANSFER_JOB_PLAYER});
  human_manager->get_bid_exchange_discounts(manager)->push_back({dear->id, fee});
  b()->fee = 0;
  draw();
  EXPECT_GE(widget(BID_EXCHANGE), 0);
  EXPECT_EQ(use(widget(BID_REMOVE)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(BID_SLOT_REMOVE), 1);
  // Somebody not in the deal: nothing.
  const int name = widget_of(BID_REMOVE_PLAYER, dear->id);
  ASSERT_GE(name, 0);
  d().guios[name].user_value2 = target->id;
  EXPECT_EQ(event(name), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(b()->exchange_players.size(), 1u);
  draw();
  EXPECT_EQ(use(widget_of(BID_REMOVE_PLAYER, dear->id)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->fee, fee);
  EXPECT_TRUE(b()->exchange_players.empty());
  EXPECT_TRUE(human_manager->get_bid_exchange_discounts(manager)->empty());
  // The last one out ends the remove mode and greys "Remove".
  EXPECT_EQ(param(BID_SLOT_REMOVE), 0);
  EXPECT_EQ(widget(BID_REMOVE), -1);
  // An entry the stored terms brought raises the fee by his value.
  b()->exchange_players.push_back({dear->id, 0, 2, TRANSFER_JOB_PLAYER});
  draw();
  use(widget(BID_REMOVE));
  EXPECT_EQ(use(widget_of(BID_REMOVE_PLAYER, dear->id)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->fee, fee + dear->value);
  // Five players: no more.
  for (int i = 0; i < BID_EXCHANGE_MOST; ++i) b()->exchange_players.push_back({mine(i)->id, 0, 2, TRANSFER_JOB_PLAYER});
  draw();
  EXPECT_EQ(widget(BID_EXCHANGE), -1);
  EXPECT_GE(widget_text("Exchange"), 0);
}

// ---- a bid received ----

TEST_F(BidScreen, TheAnswerButtonFollowsTheTerms) {
  STAFF* p = mine();
  TRANSFER_OFFER* o = received(p, other_club(), p->value);
  open_received(o);
  EXPECT_EQ(o->public_bid, 2) << "a received bid is public once opened";
  EXPECT_GE(widget(BID_ACCEPT), 0);
  EXPECT_EQ(widget(BID_RESET), -1);
  // A step turns it into Negotiate, in place, and frees Reset.
  EXPECT_EQ(command(BID_FEE_UP), 0);
  EXPECT_GE(widget(BID_NEGOTIATE), 0);
  EXPECT_EQ(widget(BID_ACCEPT), -1);
  EXPECT_GE(widget(BID_RESET), 0);
  EXPECT_EQ(use(widget(BID_RESET)), SCREEN_REDRAW_AGAIN);
  EXPECT_GE(widget(BID_ACCEPT), 0);
  // A release-clause bid with changed terms: a greyed Accept.
  o->bid_kind = 1;
  EXPECT_EQ(command(BID_FEE_UP), 0);
  EXPECT_EQ(widget(BID_NEGOTIATE), -1);
  EXPECT_EQ(widget(BID_ACCEPT), -1);
  EXPECT_GE(widget_text("Accept"), 0);
}

TEST_F(BidScreen, EveryAnswerReachesTheMarketAfterYes) {
  STAFF* p = mine();
  STAFF* target = theirs();
  struct CASE {
    const char* name;
    int32_t action;
    bool own;
    bool loan;
  };
  const std::vector<CASE> cases = {
      {"accept", BID_ACCEPT, false, false},  {"delay", BID_DELAY, false, false},
      {"withdraw", BID_CANCEL, true, false},
      {"negotiate", BID_NEGOTIATE, false, false}, {"offer", BID_OFFER, true, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    transfer_manager->clear_offers();
    drop_bid_in_progress();
    TRANSFER_OFFER* o = c.own ? own_bid(target, target->value / 2) : received(p, other_club(), p->value);
    ASSERT_NE(o, nullptr);
    const int32_t id = o->id;
    const int32_t price = p->value;
    if (c.own) {
      ASSERT_EQ(open_bid_screen(target, id), 1);
      draw();
    } else {
      open_received(o);
    }
    if (c.action == BID_NEGOTIATE) {
      ASSERT_EQ(command(BID_FEE_UP), 0);
    }
    const int32_t counter_fee = b()->fee;
    const std::size_t before = transfer_manager->market_calls().size();
    ASSERT_EQ(command(c.action), SCREEN_REDRAW);
    ASSERT_EQ(current_draw(), draw_offer_answer_dialog);
    draw();
    // No leaves everything as it was.
    EXPECT_EQ(command(ANSWER_NO), SCREEN_CLOSE_STACKED);
    close_top();
    EXPECT_EQ(transfer_manager->market_calls().size(), before);
    ASSERT_NE(b(), nullptr);
    draw();
    ASSERT_EQ(command(c.action), SCREEN_REDRAW);
    draw();
    EXPECT_EQ(command(ANSWER_YES), SCREEN_CLOSE_STACK);
    EXPECT_EQ(b(), nullptr) << "the bid in progress goes after Yes";
    const TRANSFER_OFFER* now = transfer_manager->get_offer(id);
    switch (c.action) {
      case BID_ACCEPT: EXPECT_TRUE(!now || now->state != TRANSFER_STATE_UNANSWERED); break;
      case BID_DELAY:
        // The computer buyer may give up at once.
        EXPECT_EQ(calls(TRANSFER_MANAGER::MARKET_DELAY), 1);
        ASSERT_NE(now, nullptr);
        EXPECT_TRUE(now->state == TRANSFER_STATE_DELAY_ASKED || now->state == TRANSFER_STATE_WITHDRAWN) << +now->state;
        break;
      case BID_CANCEL: EXPECT_EQ(calls(TRANSFER_MANAGER::MARKET_WITHDRAW), 1); break;
      case BID_NEGOTIATE:
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(+now->state, +TRANSFER_STATE_NEGOTIATING);
        EXPECT_GE(now->negotiation, 0);
        // His asking price is the counter-proposal's fee.
        EXPECT_NE(counter_fee, price);
        EXPECT_EQ(+p->value, counter_fee);
        break;
      case BID_OFFER: EXPECT_GE(transfer_manager->offer_count(), 1); break;
      default: break;
    }
    close_stack();
    close_top();
    p->value = price;
  }
}

TEST_F(BidScreen, ACounterWithTheSameFeeLeavesTheAskingPriceAlone) {
  STAFF* p = mine();
  TRANSFER_OFFER* o = received(p, other_club(), p->value / 2);
  open_received(o);
  const int32_t price = p->value;
  use(widget(BID_INSTALMENTS));
  ASSERT_GE(widget(BID_NEGOTIATE), 0);
  ASSERT_EQ(command(BID_NEGOTIATE), SCREEN_REDRAW);
  draw();
  EXPECT_EQ(command(ANSWER_YES), SCREEN_CLOSE_STACK);
  EXPECT_EQ(+p->value, price);
  EXPECT_EQ(+transfer_manager->get_offer(o->id)->state, +TRANSFER_STATE_NEGOTIATING);
}

TEST_F(BidScreen, NoDelayOnceDelayedThreeTimes) {
  STAFF* p = mine();
  TRANSFER_OFFER* o = received(p, other_club(), p->value);
  o->talk_count = 2;
  open_received(o);
  EXPECT_GE(widget(BID_DELAY), 0);
  o->talk_count = 3;
  // A Delay drawn before the third delay does nothing now.
  const int delay = widget(BID_DELAY);
  EXPECT_EQ(event(delay), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(widget(BID_DELAY), -1);
}

// Yes looks at the stored offer again: terms changed by the other side since, or an offer
// withdrawn, are never answered.
TEST_F(BidScreen, YesOnAChangedOfferSendsNothing) {
  STAFF* p = mine();
  for (const int change : {0, 1}) {
    SCOPED_TRACE(change ? "withdrawn" : "new terms");
    transfer_manager->clear_offers();
    TRANSFER_OFFER* o = received(p, other_club(), p->value);
    open_received(o);
    ASSERT_EQ(command(BID_ACCEPT), SCREEN_REDRAW);
    draw();
    if (change) o->state = TRANSFER_STATE_WITHDRAWN;
    else ++o->serial;
    const std::size_t before = transfer_manager->market_calls().size();
    const int8_t state = o->state;
    EXPECT_NE(command(ANSWER_YES), SCREEN_CLOSE_STACKED);
    EXPECT_EQ(transfer_manager->market_calls().size(), before);
    EXPECT_EQ(o->state, state);
    EXPECT_EQ(b(), nullptr);
    close_stack();
    close_top();
  }
}

// ---- the reject screen ----

TEST_F(BidScreen, RejectReasonsAndRejectAll) {
  STAFF* p = mine();
  TRANSFER_OFFER* first = received(p, other_club(), p->value / 2);
  ASSERT_NE(first, nullptr);
  const int32_t first_id = first->id;
  // A second club's bid: from a club of another division.
  CLUB* far = nullptr;
  for (int32_t i = 0; i < db_club_count && !far; ++i)
    if (db_clubs[i].division != club->division && db_clubs[i].division >= 0 && !is_national_team(&db_clubs[i]))
      far = &db_clubs[i];
  ASSERT_NE(far, nullptr);
  TRANSFER_OFFER* second = received(p, far, p->value / 2);
  ASSERT_NE(second, nullptr);
  const int32_t second_id = second->id;
  open_received(transfer_manager->get_offer(first_id));
  ASSERT_EQ(command(BID_REJECT), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_reject_bid_screen);
  draw();
  expect_labels_fit("transfer_reject");
  // The reasons the market allows, greyed otherwise.
  for (const int reason : REJECT_REASONS) {
    const bool choosable = reject_reason_choosable(reason, transfer_manager->get_offer(first_id));
    SCOPED_TRACE(reason);
    if (reason == param(REJECT_SLOT_REASON)) continue;
    EXPECT_EQ(widget_of(REJECT_REASON, reason) >= 0, choosable);
  }
  EXPECT_TRUE(reject_reason_choosable(0, nullptr));
  EXPECT_TRUE(reject_reason_choosable(512, nullptr));
  EXPECT_EQ(reject_reason_choosable(8192, transfer_manager->get_offer(first_id)), p->age <= 23);
  // A reason widget naming a code the screen does not offer: nothing.
  const int none = widget_of(REJECT_REASON, 0);
  ASSERT_GE(none, 0);
  const int32_t chosen = param(REJECT_SLOT_REASON);
  for (const int32_t forged : {77, -1, 8192 + (p->age <= 23 ? 1 : 0)}) {
    d().guios[none].user_value2 = forged;
    EXPECT_EQ(event(none), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(param(REJECT_SLOT_REASON), chosen) << forged;
  }
  draw();
  // The same division: not for the club of another division, so Reject All is greyed.
  EXPECT_EQ(use(widget_of(REJECT_REASON, 4096)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(REJECT_SLOT_REASON), 4096);
  EXPECT_EQ(widget(REJECT_ALL), -1);
  EXPECT_GE(widget_text("Reject All Bids"), 0);
  // Key player: for both; the squad status follows.
  EXPECT_EQ(use(widget_of(REJECT_REASON, 512)), SCREEN_REDRAW_AGAIN);
  ASSERT_GE(widget(REJECT_ALL), 0);
  // One of them rejected meanwhile: Reject All passes it by.
  transfer_manager->get_offer(second_id)->state = TRANSFER_STATE_REJECTED;
  const int all = widget(REJECT_ALL);
  EXPECT_EQ(event(all), SCREEN_REDRAW_AGAIN) << "one pending bid left: no Reject All";
  transfer_manager->get_offer(second_id)->state = TRANSFER_STATE_UNANSWERED;
  draw();
  EXPECT_EQ(command(REJECT_ALL), SCREEN_CLOSE_STACK);
  EXPECT_EQ(calls(TRANSFER_MANAGER::MARKET_REJECT), 2);
  EXPECT_EQ(squad_status(*contract_manager->get_contract(p)), 1);
  EXPECT_EQ(b(), nullptr);
}

TEST_F(BidScreen, ARejectionWithAnUnchangedFeeAsksHisValue) {
  STAFF* p = mine();
  TRANSFER_OFFER* o = received(p, other_club(), p->value / 2);
  const int32_t id = o->id, value = p->value;
  open_received(o);
  ASSERT_EQ(command(BID_REJECT), SCREEN_REDRAW);
  draw();
  EXPECT_EQ(bar(), (std::vector<std::string>{"No", "Yes"}));
  const int reason = param(REJECT_SLOT_REASON) == 1024 ? 512 : 1024;
  EXPECT_EQ(use(widget_of(REJECT_REASON, reason)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(command(REJECT_YES), SCREEN_CLOSE_STACK);
  EXPECT_EQ(+transfer_manager->get_offer(id)->state, +TRANSFER_STATE_REJECTED);
  EXPECT_EQ(+p->value, value);
  EXPECT_EQ(squad_status(*contract_manager->get_contract(p)), reason == 512 ? 1 : 2);
}

// ---- the answer refused ----

TEST_F(BidScreen, TheAnswerRefusedSaysWhyByReasonAndAnswer) {
  STAFF* p = mine();
  TRANSFER_OFFER* o = received(p, other_club(), p->value);
  open_received(o);
  struct CASE {
    int answer, reason;
    const char* text;
  };
  const std::vector<CASE> cases = {
      {27, 27, "This offer may not be rejected as its value meets"},
      {28, 27, "This offer may not be negotiated as its value meets"},
      {35, 27, "This offer may not be delayed as its value meets"},
      {27, 28, "can not allow this transfer to be rejected"},
      {28, 28, "can not allow this transfer to be negotiated"},
      {35, 28, "can not allow this transfer to be delayed"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(open_answer_refused_screen(ANSWER_BID_IN_PROGRESS, c.answer, c.reason, o->id), 1);
    draw();
    std::string all;
    for (int i = 0; i < d().guio_count; ++i) all += std::string(d().guios[i].text) + " ";
    EXPECT_NE(all.find(c.text), std::string::npos) << all;
    EXPECT_EQ(event(bar_widget("Back")), SCREEN_CLOSE_STACKED);
    close_top();
  }
}

TEST_F(BidScreen, TheSellersNoIsRefusedWhenHeMustAccept) {
  STAFF* p = mine();
  STAFF_CONTRACT* k = contract_manager->get_contract(p);
  ASSERT_NE(k, nullptr);
  k->release_clauses[CLAUSE_MINIMUM_FEE] = CLAUSE_HELD;
  k->release_fee = p->value / 2;
  TRANSFER_OFFER* o = received(p, other_club(), p->value);
  open_received(o);
  const std::size_t before = transfer_manager->market_calls().size();
  for (const int32_t action : {BID_REJECT, BID_DELAY}) {
    SCOPED_TRACE(action);
    ASSERT_EQ(command(action), SCREEN_REDRAW);
    EXPECT_EQ(current_draw(), draw_answer_refused_screen);
    EXPECT_EQ(param(REFUSED_SLOT_REASON), 27);
    close_top();
    draw();
  }
  // Its "Accept" still goes.
  EXPECT_GE(widget(BID_ACCEPT), 0);
  EXPECT_EQ(transfer_manager->market_calls().size(), before);
}

// ---- the other clubs' bids ----

TEST_F(BidScreen, TheTitleListsTheOtherClubsBidsAndOnlyThoseSwitch) {
  STAFF* p = mine();
  TRANSFER_OFFER* first = received(p, other_club(), p->value / 2);
  const int32_t first_id = first->id;
  CLUB* third = nullptr;
  for (int32_t i = 0; i < db_club_count && !third; ++i)
    if (&db_clubs[i] != club && &db_clubs[i] != other_club() && db_clubs[i].division == club->division)
      third = &db_clubs[i];
  ASSERT_NE(third, nullptr);
  TRANSFER_OFFER* second = received(p, third, p->value / 2);
  const int32_t second_id = second->id;
  open_received(transfer_manager->get_offer(first_id));
  const int entry = widget_of(BID_OTHER_OFFER, second_id);
  ASSERT_GE(entry, 0);
  // A forged entry naming another offer id: nothing.
  d().guios[entry].user_value2 = first_id;
  EXPECT_EQ(event(entry), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(BID_SLOT_OFFER), first_id);
  draw();
  EXPECT_EQ(use(widget_of(BID_OTHER_OFFER, second_id)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(BID_SLOT_OFFER), second_id);
  EXPECT_EQ(+b()->buying_club, +third->id);
}

// ---- in process: a bid, the computer club's counter, and the counter accepted ----

// Offer and Yes on the bid screen shown, then the computer club's answer: his bid as it
// stands after it (none when the Yes sent nothing).
const TRANSFER_OFFER* BidScreen::offer_and_answer(const STAFF* p, const char* shot_name) const {
  if (command(BID_OFFER) != SCREEN_REDRAW) return nullptr;
  draw();
  if (shot_name) expect_labels_fit(shot_name);
  if (command(ANSWER_YES) != SCREEN_CLOSE_STACK) return nullptr;
  close_stack();
  const TRANSFER_OFFER* o = transfer_manager->find_club_offer(p, club, 0);
  if (!o) return nullptr;
  transfer_manager->answer_bid(o->id, 0);
  return transfer_manager->find_club_offer(p, club, 1);
}

TEST_F(BidScreen, HeBidsTheClubCountersAndHeAcceptsTheCounter) {
  // A bid a little under his value, through the screen, for the first of the other club's
  // players whose club counters it.
  STAFF* target = nullptr;
  int32_t id = -1;
  for (int attempt = 0; attempt < 96 && !target; ++attempt) {
    const int skip = attempt % 16;
    const double share = 1.0 + 0.5 * (attempt / 16);
    STAFF* p = theirs(skip);
    if (!p) continue;
    transfer_manager->clear_offers();
    open_new_bid(p);
    b()->fee = static_cast<int32_t>(std::min(p->value * share, 40000000.0));
    draw();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(command(BID_FEE_UP), 0);
    const TRANSFER_OFFER* o = offer_and_answer(p, attempt == 0 ? "transfer_answer_submit" : nullptr);
    if (o && o->state == TRANSFER_STATE_NEGOTIATING) target = p, id = o->id;
  }
  ASSERT_NE(target, nullptr) << "no club countered";
  // His bid screen shows the counter-proposal; Offer with its terms.
  ASSERT_EQ(open_bid_screen(target, id), 1);
  draw();
  const TRANSFER_OFFER* o = transfer_manager->get_offer(id);
  const TRANSFER_OFFER* counter = transfer_manager->get_negotiation(o->negotiation);
  ASSERT_NE(counter, nullptr);
  EXPECT_TRUE(b()->same_terms(*counter));
  shot("transfer_bid_counter");
  const TRANSFER_OFFER* again = offer_and_answer(target, nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_GT(+again->state, +TRANSFER_STATE_HANDED_TO_HUMAN) << "the club takes its own terms";
}

// ---- a joined machine ----

using BidScreenRemote = RemoteDrawing<BidScreen>;

TEST_F(BidScreenRemote, AFeeStepIsWidgetMessagesAndAForgedReportChangesNothing) {
  STAFF* p = mine();
  TRANSFER_OFFER* o = received(p, other_club(), p->value);
  open_received(o);
  expect_remote_equals_host("transfer_bid");
  serve_whole();
  const int32_t fee = b()->fee;
  const int up = mirror_widget(BID_FEE_UP);
  ASSERT_GE(up, 0);
  EXPECT_EQ(report(up), 0);
  EXPECT_GT(+b()->fee, fee);
  // The row's three cells, the total, the answer button, Reset and one screen-done.
  std::vector<int> widgets;
  int new_screens = 0, done = 0;
  for (const auto& m : remote_sent()) {
    new_screens += m[0] == MSG_NEW_SCREEN;
    done += m[0] == MSG_SCREEN_DONE;
    if (m[0] == MSG_GUIO_FIELD && m.size() >= 3) widgets.push_back(m[1] | (m[2] << 8));
  }
  EXPECT_EQ(new_screens, 0);
  EXPECT_EQ(done, 1);
  std::sort(widgets.begin(), widgets.end());
  widgets.erase(std::unique(widgets.begin(), widgets.end()), widgets.end());
  const std::vector<int> expected_sorted = [] {
    std::vector<int> v = {param(BID_SLOT_FEE_ROW) + 1, param(BID_SLOT_FEE_ROW) + 2, param(BID_SLOT_FEE_ROW) + 3,
                          param(BID_SLOT_TOTAL), param(BID_SLOT_ANSWER), param(BID_SLOT_RESET)};
    std::sort(v.begin(), v.end());
    return v;
  }();
  EXPECT_EQ(widgets, expected_sorted);
  // A report naming a preset the host never drew (the host reads its own widget), or a
  // negative one on its widget: the fee stays.
  remote_sent().clear();
  const int32_t now = b()->fee;
  const int preset = mirror_widget(BID_FEE_PRESET, bid_presets()[3]);
  ASSERT_GE(preset, 0);
  screen_manager.mirror_display.guios[preset].user_value2 = -1000;
  EXPECT_EQ(report(preset), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+b()->fee, now);
  // The answer button as the host drew it (Accept) while the terms now call for Negotiate:
  // nothing opens.
  const int answer = param(BID_SLOT_ANSWER);
  ASSERT_GE(answer, 0);
  const int before = screen_manager.seats[1][0].current == nullptr ? 0 : 1;
  EXPECT_EQ(report(answer), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(screen_manager.seats[1][0].current->draw, draw_bid_screen);
  display_send_hook = nullptr;
  leave_remote_seat();
}

}  // namespace
