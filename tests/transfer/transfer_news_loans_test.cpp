// The news of loans, work permits and release clauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "news/news.h"
#include "people/player_regen.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "state/game_hooks.h"
#include "state/game_options.h"
#include "transfer/news_world.h"
#include "transfer/transfer_manager.h"

namespace {

// Adds one way to put a real loan offer into the transfer manager. Tests that need a live offer
// behind the news use it; the others build items straight from parameter numbers.
class TransferNewsLoans : public TransferNewsWorld {
 protected:
  // The bidder's loan offer for the player, until day 200 of 2001, paying the wage.
  TRANSFER_OFFER* loan_offer(int32_t wage) {
    // The offer and its contract are filled in here and handed over together. What comes back is
    // the manager's own offer, which tests then change to see the news follow it, so each of them
    // checks it for null first.
    TRANSFER_OFFER t;
    t.init_loan(person(kPlayer), club(kBuyer));
    STAFF_CONTRACT loan{};
    loan.person = kPlayer;
    loan.club = kBuyer;
    loan.wage = wage;
    loan.end.set(200, 2001);
    return transfer_manager->add_transfer_offer(&t, &loan);
  }
};

TEST_F(TransferNewsLoans, ALoanOfferTellsTheLendingClubOfTheWages) {
  // Wages are shown by the week.
  GAME_HOOKS hooks;
  // Hooks are global state, so the weekly wage option set here would reach later tests. The checks
  // below are EXPECTs, which carry on after a failure, so the reset at the end is still reached.
  hooks.option_flags = [] { return OPTION_WAGES_WEEKLY; };
  set_game_hooks(hooks);
  // Each pair is a parameter slot and its value. Slots 10 and 11 are the last day and year, with
  // days counted from 0: January to June 2001 take days 0 to 180, so 181 is 1 July and 200 is 20
  // July. Slot 8 is the wage the borrower pays and slot 12 the player's full wage.
  const PARAMS offer = {{4, kBuyer}, {5, kSeller}, {6, -1}, {9, 3}, {10, 200}, {11, 2001}, {12, 1000}};
  const std::string first = "Buyers have made an offer to loan Ann1 Bell1 until Friday 20th July 2001.";
  // Slot 8 equals slot 12 (1000 of 1000), so the borrower takes over the whole wage and no sum is
  // shown.
  EXPECT_EQ(read(item_of(4021, join(offer, {{8, 1000}})), 1, 1),
            first + "\n\nThey will take over this player's wages for that period.");
  // Here 500 of 1000 is paid, so the sum is named. The literal is split after \xA3 because a hex
  // escape takes every hex digit that follows: joined up, the digits of 500 would become part of
  // the escape.
  EXPECT_EQ(read(item_of(4021, join(offer, {{8, 500}})), 1, 1),
            first + "\n\nThey will pay \xA3" "500 per week towards the player's wages for that period.");
  // Another reader hears of neither, and of the lending club.
  EXPECT_EQ(read(item_of(4021, join(offer, {{8, 500}})), 1, 0),
            "Buyers have made an offer to loan Sellers' Ann1 Bell1 until Friday 20th July 2001.");
  // The second argument of read picks the part, 0 for the headline and 1 for the body; the third
  // picks the manager who reads, 0 for the buyer's and 1 for the seller's.
  EXPECT_EQ(read(item_of(4021, join(offer, {{8, 500}})), 0, 0), "Buyers loan offer for Bell1");
  set_game_hooks(GAME_HOOKS{});
}

// Covers both halves of following an offer: reading the item looks up the live offer's state and
// writes the answer into the held copy, and from then on the held copy decides.
TEST_F(TransferNewsLoans, ALoanOfferAnsweredSinceShowsAndKeepsTheAnswer) {
  TRANSFER_OFFER* o = loan_offer(1000);
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(held(1, 4021).size(), 1u);
  // A loan offer must go out under its own type, so neither manager may also hold a 4000 item for
  // it.
  EXPECT_EQ(held(0, 4000).size() + held(1, 4000).size(), 0u);
  const NEWS_ITEM item = restored(held(1, 4021)[0]);
  // Unary plus turns the operand into a plain value of at least int size, so a failure prints it
  // as a number.
  EXPECT_EQ(+item.get_param(8), 1000);
  EXPECT_EQ(+item.get_param(12), 1000);
  const struct {
    int8_t state;
    const char* answer;
  } answers[] = {{TRANSFER_STATE_NEGOTIATING, "\n\nSellers Town have decided to negotiate the offer."},
                 {TRANSFER_STATE_REJECTED, "\n\nSellers have rejected the offer."},
                 {TRANSFER_STATE_AGREED_LOAN, "\n\nSellers have accepted the offer."}};
  // Each pass clears the kept answer, gives the offer a state, reads the news, then takes the
  // state back and reads again. The second reading can show the answer only if the first one
  // stored it.
  for (const auto& a : answers) {
    // Slot 9 of the held copy still has the answer from the pass before. Without this reset the
    // second and third passes would start from an item already answered.
    news->set_item_param(seat(1), item.key, 9, 0, nullptr);
    o->state = a.state;
    const std::string body = read(item, 1, 1);
    // Only the end of the body is compared, because the offer and wage paragraphs come before the
    // answer.
    EXPECT_EQ(body.substr(body.size() - std::string(a.answer).size()), a.answer);
    EXPECT_EQ(+held(1, 4021)[0].get_param(9), a.state);
    // Kept once stored, whatever the offer does next.
    o->state = TRANSFER_STATE_UNANSWERED;
    // Reads the held copy and not the local item, which was copied before any answer was stored.
    const std::string again = read(held(1, 4021)[0], 1, 1);
    EXPECT_EQ(again.substr(again.size() - std::string(a.answer).size()), a.answer);
  }
}

TEST_F(TransferNewsLoans, ALoanNegotiationFollowsTheOffer) {
  TRANSFER_OFFER* o = loan_offer(1000);
  ASSERT_NE(o, nullptr);
  // The proposed terms are a separate copy, so the live offer is not passed as its own
  // replacement. They are unchanged, since only the news matters here.
  TRANSFER_OFFER terms = *o;
  transfer_manager->negotiate_offer(o, terms, 0);
  ASSERT_EQ(held(0, 4032).size(), 1u);
  const NEWS_ITEM item = restored(held(0, 4032)[0]);
  const std::string first = "Sellers Town want to negotiate over Buyers United's loan offer for Ann1 Bell1.";
  EXPECT_EQ(read(item, 1, 0), first);
  char label[64];
  NEWS::Opener opener = nullptr;
  // The item offers its reader something to do. The label goes into the caller's buffer, bounded
  // by its size, and the opener comes back through the pointer; only the returned 2 is checked.
  EXPECT_EQ(news->get_action(&item, seat(0), label, sizeof label, &opener), 2);
  // Cancelled: said, and the copy still follows the offer.
  o->state = TRANSFER_STATE_WITHDRAWN;
  // Unlike an answer to a loan offer, this paragraph is not stored: slot 10 still holds the
  // negotiating state afterwards, so a later change of the offer can still show.
  EXPECT_EQ(read(item, 1, 0), first + "\n\nBuyers have cancelled the deal.");
  EXPECT_EQ(+held(0, 4032)[0].get_param(10), TRANSFER_STATE_NEGOTIATING);
  // A new offer in the slot: kept.
  o->serial += 100;
  // The serial tells one offer from the next in the same slot. Once it differs from the one the
  // item was posted for, the news reads as replaced and slot 10 is stored as 0.
  EXPECT_EQ(read(item, 1, 0), first + "\n\nBuyers have made a new offer.");
  EXPECT_EQ(+held(0, 4032)[0].get_param(10), 0);
  EXPECT_EQ(read(item, 0, 0), "Bell1 loan offer negotiation");
}

TEST_F(TransferNewsLoans, ALoanAcceptedOrCancelledReadsByReader) {
  // The end of the loan is in slots 8 and 9 for this type, not in 10 and 11 as in the offer news.
  const PARAMS loan = {{4, kBuyer}, {5, kSeller}, {8, 200}, {9, 2001}};
  // The lending club's manager reads of his own player, so the club's name is left out before the
  // player; the other reader gets "Sellers'".
  EXPECT_EQ(read(item_of(4022, loan), 1, 1), "Ann1 Bell1 has decided to join Buyers on loan until Friday 20th July 2001.");
  EXPECT_EQ(read(item_of(4022, loan), 1, 0),
            "Sellers' Ann1 Bell1 has decided to join Buyers on loan until Friday 20th July 2001.");
  EXPECT_EQ(read(item_of(4022, loan), 0, 0), "Bell1 accepts loan contract");
  // The competition has to exist before the bodies are read: slot 7 is its index, 0, and reason 29
  // puts its short name, Prem, into the sentence.
  one_competition("", "Prem");
  const PARAMS cancelled = {{4, kBuyer}, {5, kSeller}, {7, 0}};
  // Reason 4 is read by both managers because its wording depends on the reader: a manager sees
  // his own club by its short name and the other by its full one. Reason 99 has no text of its
  // own, so the sentence ends without a cause.
  const struct {
    int32_t reason;
    int reader;
    const char* body;
  } cases[] = {
      {4, 1,
       "Ann1 Bell1 proposed loan move to Buyers United has been cancelled as Buyers United do not have any space in "
       "their squad."},
      {4, 0,
       "Sellers Town's Ann1 Bell1 proposed loan move to Buyers has been cancelled as Buyers do not have any space in "
       "their squad."},
      {29, 0, "Ann1 Bell1's proposed loan move to Buyers United has been cancelled as loans between Prem clubs are not allowed."},
      {31, 0,
       "Ann1 Bell1's proposed loan move to Buyers United has been cancelled as he has played at least 5 games for "
       "Sellers Town."},
      {99, 0, "Ann1 Bell1's proposed loan move to Buyers United has been cancelled."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read(item_of(4023, join(cancelled, {{6, c.reason}})), 1, c.reader), c.body) << c.reason;
  EXPECT_EQ(read(item_of(4023, join(cancelled, {{6, 4}})), 0, 0), "Bell1 loan cancelled");
}

TEST_F(TransferNewsLoans, PermitNewsReadByWhoNeedsOne) {
  // The call key(8, 2) fills the slots from 8 on with the key of person 2, the exchange player
  // named in the first text.
  const PARAMS deal = join({{4, kBuyer}, {5, kSeller}}, key(8, 2));
  // Slots 6 and 7 choose the wording. With 6 at 0 and 7 at 1 only the exchange player needs a
  // permit and he is named; with both at 1 the text turns plural and names nobody.
  EXPECT_EQ(read(item_of(4025, join(deal, {{6, 0}, {7, 1}})), 1, 0),
            "The proposed transfer of Ann1 Bell1 from Sellers to Buyers has been delayed for a few weeks awaiting a "
            "decision to grant a work permit for Ann2 Bell2.");
  EXPECT_EQ(read(item_of(4025, join(deal, {{6, 1}, {7, 1}})), 1, 0),
            "The proposed transfer of Ann1 Bell1 from Sellers to Buyers has been delayed for a few weeks awaiting "
            "decisions to grant work permits for players involved in the transfer.");
  // With slot 6 alone the permit is the player's own, so no name follows. The -1 in slot 5 means
  // no selling club, which drops "from Sellers".
  EXPECT_EQ(read(item_of(4025, {{4, kBuyer}, {5, -1}, {6, 1}}), 1, 0),
            "The proposed transfer of Ann1 Bell1 to Buyers has been delayed for a few weeks awaiting a decision to grant "
            "a work permit.");
  EXPECT_EQ(read(item_of(4025, deal), 0, 0), "Bell1 transfer delayed due to work permit");
  EXPECT_EQ(read(item_of(4026, {{4, kBuyer}, {5, kSeller}}), 1, 0),
            "Sellers' Ann1 Bell1 has been granted a conditional England work permit for his move to Buyers.");
  // Both people are given by key inside the parameters, at slots 2 and 6, so item_of is passed -1
  // and adds no key of its own.
  const PARAMS refused = join(join({{0, kSeller}, {1, kBuyer}, {10, 300000}}, key(2, kPlayer)), key(6, 2));
  EXPECT_EQ(read(item_of(4027, join(refused, {{11, 300000}}), -1), 1, 0),
            "Buyers' Ann2 Bell2 has been removed from the part exchange offer for Sellers' Ann1 Bell1 as he failed to get "
            "a England work permit");
  EXPECT_EQ(read(item_of(4027, join(refused, {{11, 100000}}), -1), 0, 0), "Bell2 fails to get work permit");
  // The expired permit links the nation to its first national team.
  const NEWS_ITEM expired = item_of(3011, {{4, 0}, {5, 1}});
  EXPECT_EQ(read(expired, 1, 0),
            "Ann1 Bell1's work permit has expired and will not be renewed due to him not having played enough games in "
            "Wales.");
  EXPECT_EQ(links_read(expired, 1, 0, LINK_CLUB), (std::vector<int32_t>{national(1)->id}));
  EXPECT_EQ(read(item_of(3011, {{4, 1}, {5, 1}}), 0, 0), "Bell1's work permit renewed");
  // A contract the permit cannot extend: his club and the offering club hear.
  CONTRACT_OFFER offer{};
  offer.terms.person = kPlayer;
  offer.terms.club = kBuyer;
  transfer_manager->post_permit_extension_refused_news(person(kPlayer), &offer);
  ASSERT_EQ(held(0, 3020).size(), 1u);
  ASSERT_EQ(held(1, 3020).size(), 1u);
  EXPECT_EQ(read(restored(held(1, 3020)[0]), 1, 1),
            "Ann1 Bell1's contract with Buyers may not be extended at this time as a revised work permit cannot be "
            "issued.\n\nThis is due to the fact that he has missed too many games.");
}

// One item is posted first and the count must then stay at 1. Each obstacle is put up alone and
// taken down again before the next, so an unchanged count can be laid to that obstacle.
TEST_F(TransferNewsLoans, AReleaseClauseIsNewsOnlyForAPlayerStillFreeToGo) {
  one_competition("First Division", "");
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kPlayer));
  // Written to the player's live contract, which is also the one passed to the poster; this is the
  // 750,000 in the text.
  k->release_fee = 750000;
  // His own club hears of it (the club a human manager runs); no competition, no news.
  transfer_manager->post_release_clause_news(person(kPlayer), -1, CLAUSE_RELEGATION, k);
  EXPECT_EQ(held(1, 4031).size(), 0u);
  transfer_manager->post_release_clause_news(person(kPlayer), 0, CLAUSE_RELEGATION, k);
  ASSERT_EQ(held(1, 4031).size(), 1u);
  const NEWS_ITEM item = restored(held(1, 4031)[0]);
  EXPECT_EQ(read(item, 1, 1),
            "Ann1 Bell1 can now leave Sellers for a transfer fee of \xA3" "750,000 due to the club being relegated from "
            "the First Division.");
  EXPECT_EQ(read(item, 0, 1), "Bell1 release clause activated");
  // A competition that is not running is not linked.
  EXPECT_TRUE(links_read(item, 1, 1, LINK_COMPETITION).empty());
  // Retiring: none.
  ASSERT_TRUE(allocate_staff_runtime(kPeople));
  // The staff runtime is allocated just before this, and a failure there stops the test before a
  // retirement state is set.
  PLAYER_REGEN::set_retirement_state(person(kPlayer), 1);
  transfer_manager->post_release_clause_news(person(kPlayer), 0, CLAUSE_NON_PROMOTION, k);
  EXPECT_EQ(held(1, 4031).size(), 1u);
  // Back to 0, or the checks that follow would pass because of retirement and prove nothing of
  // their own.
  PLAYER_REGEN::set_retirement_state(person(kPlayer), 0);
  // Wanted by no human club: none.
  club(kSeller)->manager = NO_LINK;
  transfer_manager->post_release_clause_news(person(kPlayer), 0, CLAUSE_NON_PROMOTION, k);
  // The seller gets his manager back before the next case, which needs a human club that would
  // otherwise hear.
  club(kSeller)->manager = seat(1)->id;
  EXPECT_EQ(held(1, 4031).size(), 1u);
  // An agreed move waiting: none.
  TRANSFER_OFFER* agreed = bid(100000);
  ASSERT_NE(agreed, nullptr);
  transfer_manager->add_future_transfer(agreed, current_date.add_days(30));
  // Makes sure the move is really waiting, so that a set-up failure is not mistaken for a fault in
  // the news rule.
  ASSERT_TRUE(transfer_manager->get_agreed_transfer(person(kPlayer)));
  transfer_manager->post_release_clause_news(person(kPlayer), 0, CLAUSE_NON_PROMOTION, k);
  EXPECT_EQ(held(1, 4031).size(), 1u);
  // The posts with this clause were all held back above, so its wording is read from an item built
  // by hand; slot 6 at 0 selects it.
  EXPECT_EQ(read(item_of(4031, {{4, kSeller}, {5, 0}, {6, 0}, {7, 750000}}), 1, 1),
            "Ann1 Bell1 can now leave Sellers for a transfer fee of \xA3" "750,000 due to the club not achieving "
            "promotion from the First Division.");
}

}  // namespace

namespace {

// A loan the player agreed to that the loan club has no room for: reason 4, whatever the
// rules would say.
TEST_F(TransferNewsLoans, ALoanIntoAFullSquadIsCancelledForWantOfSpace) {
  // Fills every place in the squad with ids 2 to 21, over and over (place 0 gets 2, place 19 gets
  // 21, place 20 gets 2 again). The loan player is person 1, so he is not already among them.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(kBuyer)->squad[i] = 2 + i % 20;
  TRANSFER_OFFER* o = loan_offer(1000);
  ASSERT_NE(o, nullptr);
  transfer_manager->contract_accepted(person(kPlayer), o->id, TRANSFER_JOB_PLAYER);
  ASSERT_EQ(held(0, 4023).size(), 1u);
  EXPECT_EQ(+held(0, 4023)[0].get_param(6), 4);
  // The offer is looked up by id once more: it is closed but can still be found.
  EXPECT_EQ(+transfer_manager->get_offer(o->id)->state, TRANSFER_STATE_CLOSED);
  EXPECT_EQ(held(1, 4023).size(), 1u);
}

}  // namespace
