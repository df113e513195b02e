// Players added to a transfer bid in part exchange: who is offered and why not, the pick
// and what it takes off the fee, and the messages when nobody qualifies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "borrowed_players.h"
#include "remote_drawing.h"
#include "club/finance.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "people/human_manager.h"
#include "screens/add_to_bid_screen.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

namespace {

// One bid stands ready for each test: the manager of seat 0 bids 250000 for a player of another
// club, and his own squad is made cheap and modest. With a human seller set, players[0] then
// qualifies for the exchange until a test changes something about him, the seller or the offers.
class AddToBid : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    create_contract_manager();
    create_transfer_manager();
    create_finance();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    set_drawing_seat(seat(0));
    // Takes the first club that is not the bidder's, is no national team, has a nation and has a
    // player in its squad. Target and seller are set together, and both loops stop on them.
    for (int32_t c = 0; c < db_club_count && !seller; ++c)
      if (&db_clubs[c] != club && !is_national_team(&db_clubs[c]) && nation_of(&db_clubs[c]))
        for (int k = 0; k < CLUB_SQUAD_SIZE && !target; ++k)
          if (STAFF* p = staff_at(db_clubs[c].squad[k]); player_data_of(p)) target = p, seller = &db_clubs[c];
    ASSERT_NE(seller, nullptr);
    contract(target, seller);
    // The wage rules know the seller's nation; a rich seller can pay a first-teamer.
    saved_key_nation = key_nations[0];
    bool known = false;
    for (const KEY_NATION& k : key_nations) known = known || k.nation == +seller->nation;
    // Slot 0 is borrowed for the seller's nation when no slot holds it. The old entry is saved
    // before this either way, so TearDown can put it back without knowing which way it went.
    if (!known) key_nations[0].nation = seller->nation;
    CLUB_FINANCE* purse = finance->get_club_finance(seller);
    purse->highest_wage = 50000;
    purse->reference_wage = 50000;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* p = staff_at(club->squad[k]); player_data_of(p)) {
        contract(p, club);
        p->club_job = JOB_PLAYER;
        p->value = 100000;
        // Modest players, whose wishes a rich seller meets.
        PLAYER* d = player_data_of(p);
        d->home_reputation = d->current_reputation = d->world_reputation = 50;
        players.push_back(p);
      }
    ASSERT_GE(players.size(), 4u);
    // The seat's slot owns the offer; bid is a plain pointer into it and must not be deleted here.
    // The screen opens for this very offer and refuses another.
    auto* held = human_manager->get_bid_in_progress(seat(0));
    *held = std::make_unique<TRANSFER_OFFER>();
    bid = held->get();
    bid->init_transfer(target, club, 250000);
  }
  void TearDown() override {
    key_nations[0] = saved_key_nation;
    screen_manager.reset();
    destroy_finance();
    destroy_transfer_manager();
    destroy_contract_manager();
    MenubarTest::TearDown();
  }
  // Static, as offer is, so that the lambdas of the case table can call it and still turn into
  // plain function pointers, which a capture would prevent.
  static void contract(STAFF* p, const CLUB* c, uint8_t type = CONTRACT_FIXED_TERM) {
    STAFF_CONTRACT k{};
    k.club = c->id;
    k.type = type;
    k.wage = 500;
    contract_manager->set_contract(p, k);
  }
  // An open offer of the club for the person, with the players offered in part exchange.
  static void offer(const STAFF* person, const CLUB* buyer, std::vector<const STAFF*> exchanged) {
    TRANSFER_OFFER t;
    t.person = person->id;
    t.buying_club = buyer->id;
    t.fee = 1000;
    for (const STAFF* e : exchanged) {
      t.exchange_players.push_back({e->id, 0, 0, 11});
      // This mark on the person is kept apart from the offer list, so a test that clears the
      // offers has to set it back to 0 as well.
      transfer_manager->staff_info(e->id)->exchange_offers = 1;
    }
    ASSERT_NE(transfer_manager->add_transfer_offer(&t), nullptr);
  }
  // The seller run by the manager of seat 1 (no shortlist asked), or by the computer.
  void seller_run_by_human(bool human) {
    if (human) {
      sit(1, false);
      seller->manager = seat(1)->id;
      seat(1)->club = seller->id;
      seat(1)->seat_state = SEAT_ACTIVE;
    } else {
      // Seat 1 may still name the club from an earlier call. The club's own field decides, and -1
      // there makes it a computer seller.
      seller->manager = -1;
    }
  }
  // Reads the widgets of the last draw, so a test has to draw before asking and again after the
  // screen changes. A name is a link before Exchange and a pick after it, and both count; -1 means
  // that the player is not listed.
  int name_cell(const STAFF* p) const {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].user_value2 == p->id && (d().guios[i].action == LINK_PERSON || d().guios[i].action == ADD_TO_BID_PICK))
        return i;
    return -1;
  }
  bool shown_text_contains(const std::string& part) const {
    for (int i = 0; i < d().guio_count; ++i)
      if (std::string(d().guios[i].text).find(part) != std::string::npos) return true;
    return false;
  }
  CLUB* club = nullptr;
  CLUB* seller = nullptr;
  STAFF* target = nullptr;
  TRANSFER_OFFER* bid = nullptr;
  std::vector<STAFF*> players;
  KEY_NATION saved_key_nation{};
};

TEST_F(AddToBid, TheReasonsAPlayerIsNotOffered) {
  seller_run_by_human(true);
  STAFF* p = players[0];
  struct Case {
    const char* what;
    void (*change)(STAFF* p, CLUB* seller, const TRANSFER_OFFER& bid);
    EXCHANGE_DROP expected;
  };
  const Case cases[] = {
      {"a player of the buyer", [](STAFF*, CLUB*, const TRANSFER_OFFER&) {}, EXCHANGE_DROP::none},
      {"no playing record",
       [](STAFF* p, CLUB*, const TRANSFER_OFFER&) { p->player_data = -1; }, EXCHANGE_DROP::no_player},
      {"on loan",
       [](STAFF* p, CLUB*, const TRANSFER_OFFER&) {
         // The last argument sets the loan beside the player's own contract and not in its place,
         // which is why the loop below removes it by a call of its own.
         STAFF_CONTRACT loan{};
         loan.club = p->club;
         loan.type = CONTRACT_LOAN;
         contract_manager->set_contract(p, loan, true);
       },
       EXCHANGE_DROP::on_loan},
      {"on trial", [](STAFF* p, CLUB*, const TRANSFER_OFFER&) { contract(p, club_of(p), CONTRACT_TRIAL); },
       EXCHANGE_DROP::trial},
      {"a player-manager", [](STAFF* p, CLUB*, const TRANSFER_OFFER&) { p->club_job = JOB_PLAYER_MANAGER; },
       EXCHANGE_DROP::not_a_player},
      {"bid for by the seller", [](STAFF* p, CLUB* s, const TRANSFER_OFFER&) { offer(p, s, {}); },
       EXCHANGE_DROP::in_another_deal},
      {"offered in exchange for another target",
       [](STAFF* p, CLUB* s, const TRANSFER_OFFER& b) {
         // The first player of the seller other than the target will do. The same exchange in an
         // offer for the target itself, as in the next case, belongs to this deal and does not bar
         // him.
         for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
           if (const STAFF* other = staff_at(s->squad[k]); other && other->id != b.person && player_data_of(other))
             return offer(other, club_of(p), {p});
       },
       EXCHANGE_DROP::in_another_deal},
      {"offered in exchange in this deal's one other offer",
       [](STAFF* p, CLUB*, const TRANSFER_OFFER& b) { offer(staff_at(b.person), club_of(p), {p}); },
       EXCHANGE_DROP::none},
      {"listed for release: no approach",
       [](STAFF* p, CLUB*, const TRANSFER_OFFER&) { transfer_manager->add_free_transfer_staff(p, 0, -1); },
       EXCHANGE_DROP::no_approach},
      {"asking more than the seller can pay", [](STAFF*, CLUB* s, const TRANSFER_OFFER&) { s->status = CLUB_AMATEUR; },
       EXCHANGE_DROP::player_not_interested},
  };
  for (const Case& c : cases) {
    // Plain copies bring back the fields of the person and the club. The loan, the offers, the
    // free transfer list and the exchange mark live in the managers and are undone one by one.
    const STAFF saved = *p;
    const CLUB seller_saved = *seller;
    // The trial case replaces his contract, so each case starts by writing a fresh one before its
    // change.
    contract(p, club);
    c.change(p, seller, *bid);
    EXPECT_EQ(part_exchange_drop(*bid, p, true), c.expected) << c.what;
    *p = saved;
    *seller = seller_saved;
    contract_manager->remove_loan_contract(p);
    transfer_manager->clear_offers();
    transfer_manager->free_transfer_list().clear();
    transfer_manager->staff_info(p->id)->exchange_offers = 0;
  }
  // A computer seller keeps no squad table yet: it wants none of them.
  seller_run_by_human(false);
  EXPECT_EQ(part_exchange_drop(*bid, p, true), EXCHANGE_DROP::club_not_interested);
  // Another club's bid (not the manager's) does not ask the seller's wishes.
  EXPECT_EQ(part_exchange_drop(*bid, p, false), EXCHANGE_DROP::none);
}

// A target without a contract has no selling club: neither the approach nor a purse is
// asked of nobody, and the player is offered.
TEST_F(AddToBid, ATargetWithoutAContractHasNoSeller) {
  contract_manager->remove_contract(target);
  EXPECT_EQ(bid_selling_club(*bid), nullptr);
  EXPECT_EQ(part_exchange_drop(*bid, players[0], true), EXCHANGE_DROP::none);
}

TEST_F(AddToBid, APickLowersTheFeeAtMostToNothingAndIsRecorded) {
  seller_run_by_human(true);
  ASSERT_EQ(open_add_to_bid_screen(bid), 1);
  draw();
  expect_labels_fit("add_to_bid");
  // Without Exchange a name is the person's link.
  int name = name_cell(players[0]);
  ASSERT_GE(name, 0);
  EXPECT_EQ(d().guios[name].action, LINK_PERSON);
  // The screen goes by its own mode and not by the action a widget carries: the event asks for a
  // redraw and the bid stays empty.
  d().guios[name].action = ADD_TO_BID_PICK;  // a forged pick before Exchange
  EXPECT_EQ(event(name), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(bid->exchange_players.empty());
  draw();
  ASSERT_EQ(command(ADD_TO_BID_EXCHANGE), SCREEN_REDRAW_AGAIN);
  draw();
  name = name_cell(players[0]);
  ASSERT_EQ(d().guios[name].action, ADD_TO_BID_PICK);
  EXPECT_EQ(event(name), SCREEN_CLOSE_STACKED);
  ASSERT_EQ(bid->exchange_players.size(), 1u);
  EXPECT_EQ(+bid->exchange_players[0].person, +players[0]->id);
  EXPECT_EQ(+bid->exchange_players[0].squad_status, 2);
  EXPECT_EQ(bid->fee, 150000);
  // One worth more than what is left brings it to 0; only what it took is recorded.
  players[1]->value = 400000;
  close_top();
  ASSERT_EQ(open_add_to_bid_screen(bid), 1);
  draw();
  EXPECT_EQ(name_cell(players[0]), -1);  // in the deal: never listed again
  ASSERT_EQ(command(ADD_TO_BID_EXCHANGE), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(event(name_cell(players[1])), SCREEN_CLOSE_STACKED);
  // There was 150000 left and he is worth 400000, so 150000 is taken. The record keeps that amount
  // and not his value: 100000 + 150000 is the 250000 the fee began with.
  EXPECT_EQ(bid->fee, 0);
  const auto* taken = human_manager->get_bid_exchange_discounts(seat(0));
  ASSERT_EQ(taken->size(), 2u);
  EXPECT_EQ((*taken)[0].amount, 100000);
  EXPECT_EQ((*taken)[1].person, +players[1]->id);
  EXPECT_EQ((*taken)[1].amount, 150000);
}

TEST_F(AddToBid, TheMessagesWhenNobodyQualifies) {
  struct Case {
    const char* what;
    // The third case has the same unwilling seller as the first, yet a player already in the deal
    // keeps the message away, though nobody is listed.
    bool human_seller, amateur, in_deal;
    const char* expected;  // none: no message
  };
  const Case cases[] = {
      {"a computer seller", false, false, false, "are not interested in a part-exchange deal."},
      {"every one asks too much", true, true, false, "players are interested in moving to"},
      {"a player already in the deal", false, false, true, nullptr},
  };
  for (const Case& c : cases) {
    seller_run_by_human(c.human_seller);
    seller->status = c.amateur ? CLUB_AMATEUR : 0;
    bid->exchange_players.clear();
    if (c.in_deal) bid->exchange_players.push_back({players[0]->id, 0, 2, 11});
    ASSERT_EQ(open_add_to_bid_screen(bid), 1) << c.what;
    draw();
    for (const STAFF* p : players) EXPECT_EQ(name_cell(p), -1) << c.what;
    // Both messages hold the word "interested", so this one search tells whether either of them is
    // shown.
    EXPECT_EQ(shown_text_contains("interested"), c.expected != nullptr) << c.what;
    if (c.expected) {
      EXPECT_TRUE(shown_text_contains(c.expected)) << c.what;
      char name[80] = "";
      club_name(seller, 0, name, sizeof name, 1, 0);
      EXPECT_TRUE(shown_text_contains(name)) << c.what;
    }
    EXPECT_EQ(command(ADD_TO_BID_BACK), SCREEN_CLOSE_STACKED);
    close_top();
  }
}

TEST_F(AddToBid, OnlyTheSeatsOwnBidOpens) {
  TRANSFER_OFFER other;
  BoxRecorder boxes;
  EXPECT_EQ(open_add_to_bid_screen(&other), 0);
  EXPECT_EQ(open_add_to_bid_screen(nullptr), 0);
  // Each refusal shows one box, for an offer the seat does not hold and for null alike.
  EXPECT_EQ(boxes.count(), 2u);
}

}  // namespace

namespace {

// A remote seat's screen is the host's drawing, before and after Exchange.
using AddToBidRemote = RemoteDrawing<AddToBid>;
TEST_F(AddToBidRemote, AJoinedMachineDrawsTheHostsBidScreen) {
  seller_run_by_human(true);
  ASSERT_EQ(open_add_to_bid_screen(bid), 1);
  expect_remote_equals_host("add_to_bid");
  // Compared a second time because Exchange turns the names from links into picks, and the remote
  // drawing has to follow that change too.
  ASSERT_EQ(command(ADD_TO_BID_EXCHANGE), SCREEN_REDRAW_AGAIN);
  expect_remote_equals_host("add_to_bid_exchange");
}

}  // namespace
