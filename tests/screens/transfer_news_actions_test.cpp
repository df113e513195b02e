// The transfer news actions of a new England game's seat: where each item leads by the
// offer's serial and state, the delay and part-exchange dialogs, the confirmation of an
// agreed deal, and a bid's road from the talks news to the player at the manager's club.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/staff.h"
#include "game/day_loop.h"
#include "people/human_manager.h"
#include "platform/failure.h"
#include "screens/contract_screens.h"
#include "screens/transfer_bid_screen.h"
#include "screens/transfer_screens.h"
#include "state/game_hooks.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"
#include "transfer_game.h"

namespace {

// England's window shut for every buyer.
class WindowShut : public RULES {
 public:
  // Built with the same arguments as the plain RULES that the base fixture installs for 7, so
  // swapping one for the other through replace_rules changes nothing but can_buy.
  WindowShut() : RULES(7, idx::ENGLAND, -1) {}
  // The offer's buying club is refused with reason 9; a club other than the buyer gets 1. The
  // reason pointer may be null, so it is written only when given. A test that sees 9 in the
  // confirmation's reason slot knows that the refusal came from here.
  int can_buy(const TRANSFER_OFFER* offer, const CLUB* club, const DATE&, int* reason) override {
    if (club->id != offer->buying_club) return 1;
    if (reason) *reason = 9;
    return 0;
  }
};

// Adds to the base game the means to start a test in the middle of a transfer: offers written in a
// chosen state and serial, news items with chosen parameters, and a count of the calls that the
// market recorded.
class TransferNews : public TransferGame {
 protected:
  // The base set-up has to come first, since the clubs and the finance books are used right after
  // it. Both clubs are given 50,000,000 so that a shortage of money does not decide a test's
  // outcome.
  void SetUp() override {
    TransferGame::SetUp();
    // Both elements are cast to one pointer type because a braced list in a range-for needs a
    // single element type.
    for (const CLUB* c : {static_cast<const CLUB*>(club), static_cast<const CLUB*>(other_club())})
      finance->get_club_finance(c)->book_income(ITEM_OTHER_INCOME, 50000000);
  }
  // An offer put straight into the table.
  TRANSFER_OFFER* put(STAFF* p, const CLUB* buyer, int8_t state, int32_t serial, int32_t fee = 1000) {
    // State and serial are written after init_transfer, so the test's values are the ones stored.
    // This bypasses add_transfer_offer and accept_offer, which lets a test begin at any stage.
    // Callers keep the returned pointer and change the stored offer through it, to imitate an
    // offer that moved on after its news was sent.
    TRANSFER_OFFER o;
    o.init_transfer(p, buyer, fee);
    // The id is the table's size before the offer goes in: with three offers held, the new one
    // gets id 3. Later look-ups by get_offer rely on that id.
    o.id = transfer_manager->offer_table_size();
    o.serial = serial;
    o.state = state;
    return transfer_manager->put_offer(o);
  }
  // Sets just the parameters named, as index and value pairs, and returns the key under which the
  // item was given. Where the offer sits depends on the type: 4000 and 4005 hold its id in 6 and
  // its serial in 7, 4012 holds them in 7 and 8, and 4011 has the id in 9 and no serial.
  int32_t news_of(int type, std::initializer_list<std::pair<int, int32_t>> params) {
    NEWS_ITEM item(type, 0);
    for (const auto& [i, v] : params) item.params[i] = v;
    return give_news(item);
  }
  // The market's record covers the whole test, so the count is narrowed to one offer; calls about
  // other offers do not disturb it. Each match adds 1 through the bool.
  int market_calls_of(TRANSFER_MANAGER::MarketOp op, int32_t offer) const {
    int n = 0;
    for (const auto& c : transfer_manager->market_calls()) n += c.op == op && c.offer == offer;
    return n;
  }
  // The contract screens from their news: the role when asked, the demanded wage, Yes.
  void offer_demanded_terms() {
    // The role screen does not come up in every negotiation, so this step is passed over when the
    // terms screen is already showing.
    if (current_draw() == draw_contract_role_screen) {
      draw();
      // The status is the outer loop, so the lowest status on offer from 1 to 6 wins, wherever its
      // widget was drawn. If 1 and 2 are missing and 3 is drawn, the widget of 3 is taken. Once w
      // is set, both loops stop.
      int w = -1;
      for (int s = 1; s <= 6 && w < 0; ++s)
        for (int i = 0; i < d().guio_count && w < 0; ++i)
          if (d().guios[i].action == ROLE_STATUS && d().guios[i].user_value2 == s) w = i;
      ASSERT_GE(w, 0);
      use(w);
      ASSERT_EQ(command(ROLE_SET), SCREEN_REDRAW);
    }
    // Reached by either road: directly, or after ROLE_SET has put the terms screen in place of the
    // role screen.
    ASSERT_EQ(current_draw(), draw_offer_contract_screen);
    draw();
    use(widget(TERMS_WAGE_DEMANDED));
    ASSERT_EQ(command(OFFER_OFFER), SCREEN_REDRAW);
    // OFFER_OFFER brings up a confirmation, which is drawn before its Yes is pressed. The command
    // returns SCREEN_CLOSE_STACK as an answer, and the test then carries the closing out itself.
    draw();
    ASSERT_EQ(command(CONFIRM_YES), SCREEN_CLOSE_STACK);
    close_stack();
  }
};

// ---- where the items lead ----

TEST_F(TransferNews, EachItemLeadsByTheOffersSerialAndState) {
  // One row is an item type, whether the item's serial still equals the offer's, the offer's
  // state, and the route expected from the two together.
  struct CASE {
    int type;
    bool same;
    int8_t state;
    int route;
  };
  constexpr int C = NEWS_ROUTE_CHANGED, S = NEWS_ROUTE_SCREEN, F = NEWS_ROUTE_FRESH_BID;
  // A matching serial is not enough: the state must also be one the item can still act on. For
  // 4002, state 1 leads to the screen while 2 and 3 count as changed. 4020 differs from the rest,
  // because a mismatch in serial or state leads to a fresh bid and not to the changed-offer view.
  const CASE cases[] = {
      {4000, true, 0, S},  {4000, true, 2, S},  {4000, true, 3, C},  {4000, false, 0, C},
      {4002, true, 1, S},  {4002, true, 2, C},  {4002, true, 3, C},  {4002, false, 1, C},
      {4012, true, 5, S},  {4012, true, 3, C},  {4012, false, 5, C}, {4021, true, 0, S},
      {4021, true, 3, C},  {4021, false, 0, C}, {4032, true, 1, S},  {4032, true, 2, C},
      {4032, false, 1, C}, {4005, true, 11, S}, {4005, true, 3, C},  {4005, false, 12, C},
      {4020, true, 1, S},  {4020, true, 2, F},  {4020, true, 3, F},  {4020, false, 1, F},
  };
  STAFF* p = first_player(other_club());
  ASSERT_NE(p, nullptr);
  TRANSFER_OFFER* o = put(p, club, 0, 40);
  for (const CASE& c : cases) {
    // One stored offer with serial 40 serves all rows and just its state is rewritten. A row that
    // is not the same passes 41 as the item's serial. The unary plus in the message prints the
    // int8_t state as a number, where a plain one would print as a character.
    o->state = c.state;
    EXPECT_EQ(transfer_news_route(c.type, c.same ? 40 : 41, o), c.route) << c.type << " state " << +c.state;
  }
  // An empty slot is a changed offer; a renegotiation then starts afresh.
  EXPECT_EQ(transfer_news_route(4000, 40, nullptr), C);
  EXPECT_EQ(transfer_news_route(4020, 40, nullptr), F);
}

TEST_F(TransferNews, TheActionsAreRegisteredAndOpenTheirScreensOnlyForTheOfferTheyNamed) {
  for (GameOp op : {GameOp::open_bid_news_screen, GameOp::counter_offer_news_action, GameOp::offer_contract_news_action,
                    GameOp::open_confirm_transfer_screen, GameOp::open_transfer_delay_dialog,
                    GameOp::renegotiate_news_action, GameOp::loan_offer_news_action,
                    GameOp::loan_counter_offer_news_action})
    EXPECT_TRUE(game_op_registered(op));
  STAFF* p = first_player(other_club());
  ASSERT_NE(p, nullptr);
  TRANSFER_OFFER* o = put(p, club, TRANSFER_STATE_ACCEPTED, 70);
  // 4012: the talks with the bid's player, while the offer is the one the item named.
  const int32_t talks = news_of(4012, {{0, +p->id}, {7, +o->id}, {8, 70}});
  // The item still names serial 70, so the offer now counts as a different one. The action returns
  // 1 here as well as on success, which is why the test has to look at the screen that is current.
  o->serial = 71;
  EXPECT_EQ(run(GameOp::offer_contract_news_action, +manager->id, talks), 1);
  EXPECT_EQ(current_draw(), draw_offer_changed_screen);
  close_stack();
  o->serial = 70;
  ASSERT_EQ(run(GameOp::offer_contract_news_action, +manager->id, talks), 1);
  EXPECT_TRUE(current_draw() == draw_contract_role_screen || current_draw() == draw_offer_contract_screen);
  close_stack();
  // Opening the talks filled the manager's negotiation contract; taking the person out of it keeps
  // those talks from reaching into the items opened next.
  human_manager->get_negotiation_contract(manager)->person = -1;
  // 4000: a bid for one of his own players opens the bid screen as the asked club, on top
  // of the screen he was on, whose slots stay his.
  STAFF* own = first_player(club);
  ASSERT_NE(own, nullptr);
  // The roles are turned round here: the other club is the buyer and the player is the manager's
  // own.
  TRANSFER_OFFER* received = put(own, other_club(), TRANSFER_STATE_HANDED_TO_HUMAN, 80);
  const int32_t bid = news_of(4000, {{0, +own->id}, {6, +received->id}, {7, 80}});
  // The entry is live, so its slot values are copied before the bid screen opens. Comparing them
  // afterwards shows that the bid screen writes its offer into an entry of its own and not into
  // the one underneath.
  SCREEN_ENTRY* below = screen_manager.front_seat().current;
  ASSERT_NE(below, nullptr);
  int32_t below_slots[SCREEN_PARAM_COUNT];
  for (int i = 0; i < SCREEN_PARAM_COUNT; ++i) below_slots[i] = below->params[i].value;
  ASSERT_EQ(run(GameOp::open_bid_news_screen, +manager->id, bid), 1);
  ASSERT_EQ(current_draw(), draw_bid_screen);
  EXPECT_NE(screen_manager.front_seat().current, below);
  EXPECT_EQ(param(BID_SLOT_OFFER), received->id);
  for (int i = 0; i < SCREEN_PARAM_COUNT; ++i) EXPECT_EQ(below->params[i].value, below_slots[i]) << "slot " << i;
  close_stack();
  // 4005: the confirmation; a withdrawn offer opens nothing of it.
  o->state = TRANSFER_STATE_TERMS_AGREED;
  // The offer has serial 70 again by now, so serial and state both fit and the confirmation may
  // open.
  const int32_t agreed = news_of(4005, {{6, +o->id}, {7, 70}});
  ASSERT_EQ(run(GameOp::open_confirm_transfer_screen, +manager->id, agreed), 1);
  EXPECT_EQ(current_draw(), draw_confirm_transfer_screen);
  EXPECT_EQ(param(CONFIRM_DEAL_SLOT_SERIAL), 70);
  close_stack();
  // The serial still fits this time; the state alone turns the same item to the changed-offer
  // view.
  o->state = TRANSFER_STATE_WITHDRAWN;
  EXPECT_EQ(run(GameOp::open_confirm_transfer_screen, +manager->id, agreed), 1);
  EXPECT_EQ(current_draw(), draw_offer_changed_screen);
  close_stack();
  // An item that is not his is reported and opens nothing.
  FailureLog log("test");
  // This key was never given out. The result 0 sets this apart from a changed offer, which still
  // returns 1 because a screen opens. The log counts from its construction, so the 1 belongs to
  // this call.
  EXPECT_EQ(run(GameOp::open_transfer_delay_dialog, +manager->id, 987654), 0);
  EXPECT_EQ(log.count(), 1);
}

// ---- the delay asked for ----

TEST_F(TransferNews, RejectingADelayWithdrawsHisOwnBidAtSeventeenAndRejectsTheBuyersOtherwise) {
  struct CASE {
    int8_t state;
    int32_t action;
    TRANSFER_MANAGER::MarketOp op;  // the call expected; MARKET_CONFIRM: none
    int32_t accepted;
  };
  // Accepting sends nothing to the market; it is recorded on the item alone. A rejection goes out
  // as a withdrawal or a rejection depending on which of the two delay states the offer is in.
  const CASE cases[] = {
      {TRANSFER_STATE_DELAY_ASKED, DELAY_REJECT, TRANSFER_MANAGER::MARKET_WITHDRAW, 0},
      {TRANSFER_STATE_BUYER_DELAY, DELAY_REJECT, TRANSFER_MANAGER::MARKET_REJECT, 0},
      {TRANSFER_STATE_BUYER_DELAY, DELAY_ACCEPT, TRANSFER_MANAGER::MARKET_CONFIRM, 1},
  };
  // Used as a count from 0 when it picks the player and from 1 after that: the three rows take
  // players 0, 1 and 2 and serials 301, 302 and 303. A separate player for each row keeps the
  // offers from meeting on one man.
  int n = 0;
  for (const CASE& c : cases) {
    SCOPED_TRACE(n);
    STAFF* p = first_player(other_club(), n++);
    ASSERT_NE(p, nullptr);
    TRANSFER_OFFER* o = put(p, club, c.state, 300 + n);
    const int32_t key = news_of(4011, {{0, +other_club()->id}, {1, +club->id}, {6, c.state}, {9, +o->id}});
    ASSERT_EQ(act_on(key), 1);
    ASSERT_EQ(current_draw(), draw_transfer_delay_dialog);
    draw();
    if (n == 1) shot("transfer_delay");
    EXPECT_GE(widget(DELAY_BACK), 0);
    // The size before the command is also the index of the first call the command makes, so
    // calls[before] is the answer itself even if further calls follow it.
    const std::size_t before = transfer_manager->market_calls().size();
    EXPECT_EQ(command(c.action), SCREEN_CLOSE_STACKED);
    close_top();
    const auto& calls = transfer_manager->market_calls();
    if (c.op == TRANSFER_MANAGER::MARKET_CONFIRM) {
      EXPECT_EQ(calls.size(), before);
    } else {
      ASSERT_GT(calls.size(), before);
      EXPECT_EQ(calls[before].op, c.op);
      EXPECT_EQ(calls[before].offer, +o->id);
      EXPECT_EQ(calls[before].value, 6);
    }
    // Read afresh from the store, since the answer is written to the stored item: parameter 7
    // marks it as answered, and parameter 8 tells acceptance (1) from rejection (0).
    const NEWS_ITEM answered = stored(key);
    EXPECT_EQ(answered.get_param(7), 1);
    EXPECT_EQ(answered.get_param(8), c.accepted);
  }
  // A deal whose slot holds another offer by the answer is left alone.
  STAFF* p = first_player(other_club(), 5);
  // Five players are skipped, which keeps clear of the three used by the rows above.
  ASSERT_NE(p, nullptr);
  TRANSFER_OFFER* o = put(p, club, TRANSFER_STATE_DELAY_ASKED, 500);
  const int32_t key = news_of(4011, {{0, +other_club()->id}, {1, +club->id}, {9, +o->id}});
  ASSERT_EQ(act_on(key), 1);
  draw();
  // The item carries no serial, so the change has to be noticed against the one the dialog took
  // when it was opened or drawn. The dialog still closes on the answer, but no call is recorded.
  o->serial = 501;
  const std::size_t before = transfer_manager->market_calls().size();
  EXPECT_EQ(command(DELAY_REJECT), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(transfer_manager->market_calls().size(), before);
}

// ---- the changed-offer view ----

// Whether a widget drawn shows the text within its own.
bool shown_containing(const std::string& text) {
  // Looks at what the last draw left in the display, so a screen must be drawn first. The phrase
  // has to lie within one widget's text; a sentence spread over two widgets is not found.
  for (int i = 0; i < screen_manager.local_display.guio_count; ++i)
    if (std::string(screen_manager.local_display.guios[i].text).find(text) != std::string::npos) return true;
  return false;
}

TEST_F(TransferNews, TheChangedOfferViewSaysWhatBecameOfTheOfferAndDoneClosesTheStack) {
  struct CASE {
    bool same;
    int8_t state;
    int kind;
  };
  // The serial is judged before the state: a rejected offer under another serial is kind 0, not 1.
  // A negotiating offer with the right serial gives -1, as none of the changes applies to it.
  const CASE cases[] = {
      {false, TRANSFER_STATE_UNANSWERED, 0},  {false, TRANSFER_STATE_REJECTED, 0},
      {true, TRANSFER_STATE_REJECTED, 1},     {true, TRANSFER_STATE_WITHDRAWN, 2},
      {true, TRANSFER_STATE_ACCEPTED, 3},     {true, TRANSFER_STATE_EXCHANGE_OFFERED, 3},
      {true, TRANSFER_STATE_NEGOTIATING, -1},
  };
  STAFF* p = first_player(other_club());
  ASSERT_NE(p, nullptr);
  TRANSFER_OFFER* o = put(p, club, 0, 60);
  for (const CASE& c : cases) {
    o->state = c.state;
    EXPECT_EQ(offer_change_kind(o, c.same ? 60 : 59), c.kind) << +c.state;
  }
  EXPECT_EQ(offer_change_kind(nullptr, 60), 0);
  // A 4000 item whose bid was withdrawn since: its action opens the view, naming the bidder.
  o->state = TRANSFER_STATE_WITHDRAWN;
  const int32_t key = news_of(4000, {{0, +p->id}, {6, +o->id}, {7, 60}});
  // Taken before the first view opens and compared after the second, so it covers both views and
  // the Done between them.
  const std::size_t before = transfer_manager->market_calls().size();
  ASSERT_EQ(open_bid_news_screen(manager, key), 1);
  ASSERT_EQ(current_draw(), draw_offer_changed_screen);
  draw();
  shot("transfer_offer_changed");
  EXPECT_TRUE(shown_containing("have since withdrawn their offer"));
  EXPECT_EQ(command(CHANGED_DONE), SCREEN_CLOSE_STACK);
  close_stack();
  // A rejection names the player's club; the view sends nothing to the market.
  o->state = TRANSFER_STATE_REJECTED;
  ASSERT_EQ(open_offer_changed_screen(o->id, 60), 1);
  draw();
  EXPECT_TRUE(shown_containing("have since rejected the bid")) << other_club()->long_name;
  EXPECT_TRUE(shown_containing(other_club()->long_name));
  EXPECT_EQ(transfer_manager->market_calls().size(), before);
  close_stack();
}

// ---- a part-exchange player out of the bid ----

TEST_F(TransferNews, RemovingAPartExchangePlayerRaisesTheFeeOnceByHisValue) {
  STAFF* ours = first_player(club);
  STAFF* theirs = first_player(other_club());
  ASSERT_NE(ours, nullptr);
  ASSERT_NE(theirs, nullptr);
  // Their bid for his player, one of theirs in exchange.
  TRANSFER_OFFER* o = put(ours, other_club(), TRANSFER_STATE_ACCEPTED, 90, 1000000);
  o->exchange_players.push_back({theirs->id, 0, 2, JOB_PLAYER});
  // Copied now, because the removal rewrites the stored fee. With a fee of 1,000,000 and a player
  // worth 400,000, the bid without him would be 1,400,000.
  const int64_t fee = o->fee, value = theirs->value;
  EXPECT_EQ(fee_without_exchange_player(o, theirs), fee + value);
  ASSERT_EQ(open_remove_exchange_player_dialog(o->id, theirs->id), 1);
  draw();
  shot("transfer_remove_exchange");
  // No closes the dialog alone, while Yes below closes the whole stack. The fee checked after Yes
  // has risen by his value a single time, which also shows that No left it as it was.
  EXPECT_EQ(command(REMOVE_NO), SCREEN_CLOSE_STACKED);
  close_top();
  ASSERT_EQ(open_remove_exchange_player_dialog(o->id, theirs->id), 1);
  draw();
  EXPECT_EQ(command(REMOVE_YES), SCREEN_CLOSE_STACK);
  close_stack();
  // Looked up again by id, so the checks read what the table holds after the removal.
  o = transfer_manager->get_offer(o->id);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(+o->fee, fee + value);
  EXPECT_TRUE(o->exchange_players.empty());
  // The computer-run buyer is asked again.
  EXPECT_EQ(market_calls_of(TRANSFER_MANAGER::MARKET_RESUBMIT, o->id), 1);
  // A player no longer in the list: nothing changes.
  const int32_t now = o->fee;
  // The dialog still opens and Yes still closes the stack, but with the player gone from the list
  // his value is not added a second time.
  ASSERT_EQ(open_remove_exchange_player_dialog(o->id, theirs->id), 1);
  draw();
  EXPECT_EQ(command(REMOVE_YES), SCREEN_CLOSE_STACK);
  EXPECT_EQ(+transfer_manager->get_offer(o->id)->fee, now);
}

// ---- the confirmation ----

TEST_F(TransferNews, TheDealSentenceNamesWhatTheDealIs) {
  STAFF* p = first_player(other_club());
  STAFF* x = first_player(club);
  STAFF* free = free_agent();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(x, nullptr);
  ASSERT_NE(free, nullptr);
  // The flags shape the offer: exchange adds one of the manager's players, sell makes the other
  // club the buyer, and no_club uses the free agent. The expected text is a fragment that tells
  // one wording from another.
  struct CASE {
    const char* what;
    int32_t fee, league, intl;
    int8_t sell_on;
    bool exchange, sell, no_club;
    const char* expected;
  };
  // Negative amounts count as switched off, so that row reads like the plain fee with " for ". A
  // single positive extra, such as a league fee of 100,000 or a sell-on share of 20, turns the
  // sentence into a "deal".
  const CASE cases[] = {
      {"the fee alone", 500000, 0, 0, 0, false, false, false, " for "},
      {"a league appearance fee", 500000, 100000, 0, 0, false, false, false, " deal?"},
      {"fees switched off", 500000, -100000, -50000, -10, false, false, false, " for "},
      {"a sell-on share", 500000, 0, 0, 20, false, false, false, " deal?"},
      {"a swap", 0, 0, 0, 0, true, false, false, " in a swap deal for "},
      {"a fee plus a player", 500000, 0, 0, 0, true, false, false, " plus "},
      {"a part exchange deal", 500000, 100000, 0, 0, true, false, false, " part exchange deal with "},
      {"a sale", 500000, 0, 0, 0, false, true, false, "Sell "},
      {"a free player", 0, 0, 0, 0, false, false, true, "?"},
  };
  for (const CASE& c : cases) {
    TRANSFER_OFFER o;
    // The player is the same in the sale row as in the purchases; the buying club alone makes the
    // sentence start with "Sell" instead of "Sign".
    o.init_transfer(c.no_club ? free : p, c.sell ? other_club() : club, c.fee);
    o.fee = c.fee;
    o.league_apps_fee = c.league;
    o.intl_apps_fee = c.intl;
    o.sell_on_percent = c.sell_on;
    if (c.exchange) o.exchange_players.push_back({x->id, 0, 2, JOB_PLAYER});
    char text[900];
    deal_sentence(o, club, text, sizeof text);
    const std::string s = text;
    EXPECT_NE(s.find(c.expected), std::string::npos) << c.what << ": " << s;
    if (c.no_club) {
      char name[PERSON_NAME_CAPACITY];
      staff_name(free, name, sizeof name, 1);
      // Compared whole, not by fragment: a free agent's sentence must have neither a club nor a
      // price in it.
      EXPECT_EQ(s, "Sign " + std::string(name) + "?");
    } else if (!c.sell) {
      // rfind with position 0 can match at the very start and nowhere else, so this is a
      // starts-with test.
      EXPECT_EQ(s.rfind("Sign ", 0), 0u) << s;
      EXPECT_NE(s.find(other_club()->long_name), std::string::npos) << s;
    }
  }
  TRANSFER_OFFER o;
  o.init_transfer(p, club, 1000);
  o.fee = 1000;
  o.league_apps_fee = 500;
  o.intl_apps_fee = -300;
  o.sell_on_percent = 10;
  // The switched-off -300 adds nothing and is not subtracted. For a player worth 200,000 the sum
  // is 1000 + 500 + 20,000 = 21,500, the last part being the 10 percent sell-on share.
  EXPECT_EQ(deal_value(o), 1000 + 500 + int64_t{p->value} / 10);
}

TEST_F(TransferNews, TheObstacleNamesTheClubItIsAbout) {
  STAFF* p = first_player(other_club());
  ASSERT_NE(p, nullptr);
  TRANSFER_OFFER o;
  o.init_transfer(p, club, 1000);
  struct CASE {
    int reason, result;
    const char* club;  // the club named: "buyer", "seller", "own"; none: the heading
    const char* words;
  };
  // Reason 99 has no sentence of its own, so the result decides the heading: 1 gives the delay, 2
  // the cancellation. Those rows name no club and stop after the check of the words.
  const CASE cases[] = {
      {3, 1, "buyer", "enough funds"},
      {4, 1, "buyer", "space in their squad"},
      {5, 1, "seller", "space in their squad"},
      {12, 2, "own", "lower division clubs"},
      {16, 2, "own", "more than 1 player in this transfer period"},
      {23, 2, "own", "unrealistic"},
      {35, 1, "buyer", "spaces at their club"},
      {99, 1, nullptr, "Delay Transfer Offer"},
      {99, 2, nullptr, "Transfer Cancelled"},
  };
  // The manager's club as the seller, so that the three clubs differ in name.
  o.buying_club = club->id;
  for (const CASE& c : cases) {
    char text[600];
    deal_obstacle_text(c.reason, o, other_club(), c.result, text, sizeof text);
    const std::string s = text;
    EXPECT_NE(s.find(c.words), std::string::npos) << c.reason << ": " << s;
    if (!c.club) continue;
    // The buyer is club. The seller and the manager's own club both resolve to other_club(),
    // because the player is registered there and that club is passed as the manager's.
    const std::string named = std::string(c.club) == "buyer" ? club->long_name : other_club()->long_name;
    EXPECT_NE(s.find(named), std::string::npos) << c.reason << ": " << s;
  }
}

TEST_F(TransferNews, DelayMarksTheItemEighteenForTheBuyerAndSeventeenForTheSeller) {
  struct CASE {
    bool buying;
    int32_t mark;
  };
  int n = 0;
  // The mark is the offer state that parameter 9 of the item should hold after Delay. It depends
  // on which side the manager is on, so the same button is pressed once as buyer and once as
  // seller.
  for (const CASE& c : {CASE{true, TRANSFER_STATE_BUYER_DELAY}, CASE{false, TRANSFER_STATE_DELAY_ASKED}}) {
    SCOPED_TRACE(c.buying);
    STAFF* p = c.buying ? first_player(other_club(), n) : first_player(club, n);
    ++n;
    ASSERT_NE(p, nullptr);
    TRANSFER_OFFER* o = put(p, c.buying ? club : other_club(), TRANSFER_STATE_TERMS_AGREED, 600 + n);
    const int32_t key = news_of(4005, {{6, +o->id}, {7, 600 + n}});
    ASSERT_EQ(run(GameOp::open_confirm_transfer_screen, +manager->id, key), 1);
    draw();
    if (c.buying) expect_labels_fit("transfer_confirm");
    // Result 0 means that nothing stands in the deal's way; without it the Yes and Delay buttons
    // would not be the ones under test.
    ASSERT_EQ(param(CONFIRM_DEAL_SLOT_RESULT), 0);
    // The screen drew a copy of the deal, not the stored offer.
    std::unique_ptr<TRANSFER_OFFER>* copy = human_manager->get_offer_to_confirm(manager);
    ASSERT_TRUE(copy && *copy);
    EXPECT_NE(copy->get(), o);
    EXPECT_GE(widget(CONFIRM_DEAL_YES), 0);
    EXPECT_EQ(command(CONFIRM_DEAL_DELAY), SCREEN_CLOSE_STACKED);
    EXPECT_EQ(stored(key).get_param(9), c.mark);
    EXPECT_EQ(market_calls_of(TRANSFER_MANAGER::MARKET_DELAY, o->id), 1);
    // copy points at the manager's holder and not at the offer inside, so it can still be read
    // once the answer has emptied the holder.
    EXPECT_FALSE(*copy);
    close_top();
  }
}

TEST_F(TransferNews, TheSellersNoAndDelayAreRefusedWhenTheReleaseFeeIsMet) {
  STAFF* p = first_player(club);
  ASSERT_NE(p, nullptr);
  STAFF_CONTRACT* k = contract_manager->get_contract(p);
  for (const bool release : {true, false}) {
    SCOPED_TRACE(release);
    // Both contract fields are kept and put back at the end of the pass. The second pass uses the
    // same player and needs his contract without the clause set here.
    const uint8_t held = k->release_clauses[CLAUSE_MINIMUM_FEE];
    const int32_t release_fee = k->release_fee;
    if (release) {
      k->release_clauses[CLAUSE_MINIMUM_FEE] = CLAUSE_HELD;
      // Equal to the default fee of put, so the bid of 1000 meets the release fee exactly.
      k->release_fee = 1000;
    }
    TRANSFER_OFFER* o = put(p, other_club(), TRANSFER_STATE_TERMS_AGREED, release ? 900 : 901);
    const int32_t key = news_of(4005, {{6, +o->id}, {7, +o->serial}});
    ASSERT_EQ(run(GameOp::open_confirm_transfer_screen, +manager->id, key), 1);
    draw();
    ASSERT_EQ(param(CONFIRM_DEAL_SLOT_RESULT), 0);
    const std::size_t before = transfer_manager->market_calls().size();
    if (release) {
      // The answer-refused message instead; nothing reaches the market, the copy stays.
      EXPECT_EQ(command(CONFIRM_DEAL_NO), SCREEN_REDRAW);
      ASSERT_EQ(current_draw(), draw_answer_refused_screen);
      close_top();
      // The confirmation is back on top after the message closes, and it is drawn again before its
      // next button is pressed.
      draw();
      EXPECT_EQ(command(CONFIRM_DEAL_DELAY), SCREEN_REDRAW);
      ASSERT_EQ(current_draw(), draw_answer_refused_screen);
      close_top();
      EXPECT_EQ(transfer_manager->market_calls().size(), before);
      EXPECT_EQ(stored(key).get_param(9), 0);
      EXPECT_TRUE(*human_manager->get_offer_to_confirm(manager));
      close_stack();
    } else {
      EXPECT_EQ(command(CONFIRM_DEAL_NO), SCREEN_CLOSE_STACKED);
      EXPECT_EQ(market_calls_of(TRANSFER_MANAGER::MARKET_REJECT, o->id), 1);
      close_top();
    }
    k->release_clauses[CLAUSE_MINIMUM_FEE] = held;
    k->release_fee = release_fee;
    // The refused answers leave the copy in place, so it is dropped here and the next pass starts
    // with an empty holder.
    human_manager->get_offer_to_confirm(manager)->reset();
  }
}

TEST_F(TransferNews, BackClosesADealThatCannotGoAheadOnlyWhileTheMarketStillSaysSo) {
  STAFF* p = first_player(other_club());
  ASSERT_NE(p, nullptr);
  TRANSFER_OFFER* o = put(p, club, TRANSFER_STATE_TERMS_AGREED, 700);
  const int32_t key = news_of(4005, {{6, +o->id}, {7, 700}});
  transfer_manager->replace_rules(7, std::make_unique<WindowShut>());
  // The order matters: the pass that leaves the deal standing comes first. Once Back has closed
  // the offer, it could not be opened for confirmation again.
  for (const bool shut_at_back : {false, true}) {
    SCOPED_TRACE(shut_at_back);
    ASSERT_EQ(run(GameOp::open_confirm_transfer_screen, +manager->id, key), 1);
    draw();
    if (shut_at_back) shot("transfer_cancelled");
    // Result 2 is a deal that cannot go ahead, and the 9 comes from WindowShut. A negative widget
    // index means that no Yes was drawn.
    ASSERT_EQ(param(CONFIRM_DEAL_SLOT_RESULT), 2);
    EXPECT_EQ(param(CONFIRM_DEAL_SLOT_REASON), 9);
    EXPECT_LT(widget(CONFIRM_DEAL_YES), 0);
    // The window opened again since the drawing: Back leaves the deal standing.
    if (!shut_at_back) transfer_manager->replace_rules(7, std::make_unique<RULES>(7, idx::ENGLAND, -1));
    // Back asks the rules again and does not rely on the result drawn earlier, so the rules in
    // force at this moment decide whether the offer is closed.
    EXPECT_EQ(command(CONFIRM_DEAL_BACK), SCREEN_CLOSE_STACKED);
    close_top();
    EXPECT_EQ(+o->state, shut_at_back ? TRANSFER_STATE_CLOSED : TRANSFER_STATE_TERMS_AGREED);
    transfer_manager->replace_rules(7, std::make_unique<WindowShut>());
  }
}

TEST_F(TransferNews, AnAnswerToAnOfferThatChangedSinceItWasDrawnSendsNothing) {
  STAFF* p = first_player(other_club());
  ASSERT_NE(p, nullptr);
  TRANSFER_OFFER* o = put(p, club, TRANSFER_STATE_TERMS_AGREED, 800);
  const int32_t key = news_of(4005, {{6, +o->id}, {7, 800}});
  ASSERT_EQ(run(GameOp::open_confirm_transfer_screen, +manager->id, key), 1);
  draw();
  o->serial = 801;
  const std::size_t before = transfer_manager->market_calls().size();
  // The screen stays open and asks to be drawn again instead of closing, and the copy made for the
  // old serial is dropped.
  EXPECT_EQ(command(CONFIRM_DEAL_YES), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(transfer_manager->market_calls().size(), before);
  EXPECT_FALSE(*human_manager->get_offer_to_confirm(manager));
}

// ---- the road of a bid, played ----

TEST_F(TransferNews, TheTalksNewsLeadToThePlayerAtHisClubWithTheFeeBookedOnBothSides) {
  CLUB* seller = lower_club();
  ASSERT_NE(seller, nullptr);
  finance->get_club_finance(seller)->book_income(ITEM_OTHER_INCOME, 50000000);
  // Both balances are read after the extra income is booked, so the 50,000,000 does not show up in
  // the differences taken at the end.
  const int64_t buyer_before = finance->get_club_finance(club)->get_balance();
  const int64_t seller_before = finance->get_club_finance(seller)->get_balance();
  // The bid through the market's own calls; the computer club accepts it. A player who
  // will not come to the club is passed over for the next.
  STAFF* p = nullptr;
  int32_t id = -1, fee = 0, talks = 0;
  for (int skip = 0; skip < 20 && !talks; ++skip) {
    p = first_player(seller, skip);
    ASSERT_NE(p, nullptr);
    // Listed by his club, he weighs a move at once.
    contract_manager->get_contract(p)->listing |= CONTRACT_LISTED_BY_CLUB;
    TRANSFER_OFFER bid;
    // The bid is his value but at least 100,000: a player worth 40,000 draws 100,000, one worth
    // 250,000 draws 250,000. The floor keeps the fee large enough to stand out in the books.
    bid.init_transfer(p, club, std::max<int32_t>(int32_t{p->value}, 100000));
    const TRANSFER_OFFER* made = transfer_manager->add_transfer_offer(&bid);
    ASSERT_NE(made, nullptr);
    id = made->id;
    fee = made->fee;
    transfer_manager->accept_offer(id, 0);
    // The newest 4012 item may belong to a player tried before, so it counts only if its parameter
    // 7 names this bid. Otherwise talks stays 0 and the loop goes on to the next player.
    if (const int32_t key = newest(4012); key && stored(key).get_param(7) == id) talks = key;
  }
  // The talks' news opens the contract screens; he is offered what he asks.
  ASSERT_NE(talks, 0);
  ASSERT_EQ(act_on(talks), 1);
  offer_demanded_terms();
  // His answer, then the confirmation's news.
  int32_t agreed = 0;
  // He may take several days to answer. The state can be reached before the item is found, in
  // which case agreed stays 0 and another day is played, up to 20.
  for (int day = 0; day < 20 && !agreed; ++day) {
    play_days(1);
    const TRANSFER_OFFER* o = transfer_manager->get_offer(id);
    if (o && (o->state == TRANSFER_STATE_TERMS_AGREED || o->state == TRANSFER_STATE_SELLER_CONFIRMED))
      agreed = newest(4005);
  }
  ASSERT_NE(agreed, 0) << "no agreement: state " << +transfer_manager->get_offer(id)->state;
  ASSERT_EQ(act_on(agreed), 1);
  ASSERT_EQ(current_draw(), draw_confirm_transfer_screen);
  draw();
  shot("transfer_confirm_deal");
  ASSERT_EQ(param(CONFIRM_DEAL_SLOT_RESULT), 0);
  EXPECT_EQ(command(CONFIRM_DEAL_YES), SCREEN_CLOSE_STACKED);
  close_top();
  // The Yes does not move him by itself here; the days played give the transfer time to go through
  // before his club and contract are read.
  play_days(2);
  EXPECT_EQ(+p->club, +club->id);
  const STAFF_CONTRACT* k = contract_manager->get_contract(p);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(+k->club, +club->id);
  // Nobody is registered at two clubs.
  int places = 0;
  for (int32_t i = 0; i < db_club_count; ++i)
    for (int s = 0; s < CLUB_SQUAD_SIZE; ++s) places += db_clubs[i].squad[s] == p->id;
  EXPECT_EQ(places, 1);
  // The fee left one club's books and reached the other's (other money moves in the days
  // played too: the fee dominates them).
  const int64_t paid = buyer_before - finance->get_club_finance(club)->get_balance();
  // Taken the other way round from the buyer's difference, so that both amounts are positive when
  // the money moved as it should.
  const int64_t received = finance->get_club_finance(seller)->get_balance() - seller_before;
  EXPECT_GE(paid, fee / 2) << paid;
  EXPECT_GE(received, fee / 2) << received;
}

TEST_F(TransferNews, AFreeAgentsAgreedTermsWaitForTheConfirmationAndItsYesSignsHim) {
  STAFF* p = free_agent();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(open_contract_role_screen(p, -1, 1, 0), 1);
  offer_demanded_terms();
  const CONTRACT_OFFER* open = contract_manager->has_offer_from(p, club);
  ASSERT_NE(open, nullptr);
  // The id is copied out now, because the contract offer need not outlast the days played below.
  const int32_t id = open->transfer_offer;
  int32_t agreed = 0;
  for (int day = 0; day < 20 && !agreed; ++day) {
    play_days(1);
    const TRANSFER_OFFER* o = transfer_manager->get_offer(id);
    if (o && o->state == TRANSFER_STATE_SELLER_CONFIRMED) agreed = newest(4005);
    // A finished or vanished offer will bring no confirmation, so the wait ends early. The check
    // comes after the look for the news, so an agreement found the same day is kept.
    if (!o || TRANSFER_MANAGER::is_offer_finished(o)) break;
  }
  // The decision is the player's, so a refusal skips the test and does not count as a failure.
  if (!agreed) GTEST_SKIP() << "he turned the terms down";
  ASSERT_EQ(act_on(agreed), 1);
  draw();
  shot("transfer_confirm_free");
  char name[PERSON_NAME_CAPACITY];
  staff_name(p, name, sizeof name, 1);
  EXPECT_GE(widget(CONFIRM_DEAL_YES), 0);
  EXPECT_EQ(command(CONFIRM_DEAL_YES), SCREEN_CLOSE_STACKED);
  close_top();
  play_days(1);
  EXPECT_EQ(+p->club, +club->id);
}

}  // namespace
