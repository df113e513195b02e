// The news of a deal's contract talks and its completion, and of money paid on later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "transfer/news_world.h"
#include "transfer/transfer_manager.h"

namespace {

using TransferNewsTalks = TransferNewsWorld;

// Talks run both ways in a part exchange. The buyer is asked about the player he buys, the seller
// about each player he takes in return.
TEST_F(TransferNewsTalks, AnAcceptedPartExchangeAsksEachHumanClubForItsContracts) {
  // Players 2 and 3 must belong to the buyer before he can offer them in exchange.
  sign(2, kBuyer);
  sign(3, kBuyer);
  TRANSFER_OFFER t;
  t.person = kPlayer;
  t.buying_club = kBuyer;
  t.fee = 100000;
  t.exchange_players = {{2, 0, 0, TRANSFER_JOB_PLAYER}, {3, 0, 0, TRANSFER_JOB_PLAYER}};
  TRANSFER_OFFER* o = transfer_manager->add_transfer_offer(&t);
  ASSERT_NE(o, nullptr);
  transfer_manager->post_talks_permission_news(o);
  const std::vector<NEWS_ITEM> buyer = held(0, 4012), seller = held(1, 4012);
  ASSERT_EQ(buyer.size(), 1u);
  EXPECT_EQ(+buyer[0].get_param(0), kPlayer);
  // Slot 10 is 0 for the player being bought and 1 for a player given in exchange, which is how
  // one type serves both.
  EXPECT_EQ(+buyer[0].get_param(10), 0);
  ASSERT_EQ(seller.size(), 2u);
  EXPECT_EQ(+seller[0].get_param(0), 3);  // newest first
  EXPECT_EQ(+seller[1].get_param(0), 2);
  for (const NEWS_ITEM& i : seller) EXPECT_EQ(+i.get_param(10), 1);
  const NEWS_ITEM item = restored(buyer[0]);
  EXPECT_EQ(read(item, 0, 0), "Offer contract to Bell1");
  EXPECT_EQ(read(item, 1, 0), "Sellers have given Buyers permission to discuss a contract with Ann1 Bell1.");
  // The contract offered since: the copy takes the status.
  o->contract_status = 1;
  EXPECT_EQ(read(item, 1, 0),
            "Sellers have given Buyers permission to discuss a contract with Ann1 Bell1.\n\nBuyers have offered a "
            "contract.");
  EXPECT_EQ(+held(0, 4012)[0].get_param(9), 1);
  // For an exchange player the roles turn round: the buyer owns him, so the buyer gives the
  // permission and the seller does the talking.
  EXPECT_EQ(read(restored(seller[0]), 1, 1),
            "Buyers have given Sellers permission to discuss a contract with Ann3 Bell3.");
  // No live offer is prepared for this one; the status 4 in slot 9 alone brings the paragraph
  // about withdrawing.
  EXPECT_EQ(read(item_of(4012, {{4, kSeller}, {5, kBuyer}, {9, 4}}), 1, 0),
            "Sellers have given Buyers permission to discuss a contract with Ann1 Bell1.\n\nBuyers have decided to "
            "withdraw the transfer bid.");
  // A -1 in slot 4 means no club has to give permission, so the sentence speaks of the player's
  // own willingness.
  EXPECT_EQ(read(item_of(4012, {{4, -1}, {5, kBuyer}, {9, 7}}), 1, 0), "Ann1 Bell1 is willing to discuss terms with Buyers.");
}

TEST_F(TransferNewsTalks, RefusalsReadTheirReasons) {
  // Takes the seller out of European competition, so that it plays no part in the reasons read
  // below.
  club(kSeller)->european_comp = -1;
  // Slot 7 holds reasons as bits, of which 0x8 is the difficulty of leaving. Slot 6 at 1 turns the
  // move into a loan, and -1 in slot 4 drops the selling club from the sentence.
  const struct {
    PARAMS params;
    const char* body;
  } moves[] = {
      {{{4, kSeller}, {5, kBuyer}, {7, 0x8}},
       "Sellers' Ann1 Bell1 has rejected the move to Buyers because he revealed that he would find it very difficult "
       "to leave Sellers."},
      {{{4, kSeller}, {5, kBuyer}, {6, 1}}, "Sellers' Ann1 Bell1 has rejected the loan offer from Buyers."},
      {{{4, -1}, {5, kBuyer}}, "Ann1 Bell1 has rejected the move to Buyers."},
  };
  for (const auto& m : moves) EXPECT_EQ(read(item_of(4014, m.params), 1, 0), m.body);
  EXPECT_EQ(read(item_of(4014, {{4, kSeller}, {5, kBuyer}}), 0, 0), "Bell1 rejects move to Buyers");
  // The exchange player's refusal shows the fee only when it rose.
  const PARAMS swap = join(join({{0, kSeller}, {1, kBuyer}, {10, 150000}}, key(2, kPlayer)), key(6, 2));
  EXPECT_EQ(read(item_of(4015, join(swap, {{11, 100000}}), -1), 1, 0),
            "Buyers' Ann2 Bell2 has rejected a possible move to Sellers as part of a swap deal for Ann1 Bell1.\n\nThe "
            "transfer fee will be adjusted to \xA3" "150,000.");
  EXPECT_EQ(read(item_of(4015, join(swap, {{11, 150000}}), -1), 1, 0),
            "Buyers' Ann2 Bell2 has rejected a possible move to Sellers as part of a swap deal for Ann1 Bell1.");
}

TEST_F(TransferNewsTalks, TermsAgreedNameTheClubsHeTurnedDownByReputation) {
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  // These go to clubs 2 to 6 in order. Clubs 2, 3 and 4 fill the three places; club 5 (6000) then
  // takes the place of club 2 (3000), the least known. Club 6 (1000) is below the lowest left,
  // 4000, and is passed over. The slots therefore read 5, 3, 4, which is not sorted by reputation.
  const int16_t reputations[] = {3000, 5000, 4000, 6000, 1000};
  std::vector<const CLUB*> turned;
  for (int i = 0; i < 5; ++i) {
    club(2 + i)->reputation = reputations[i];
    turned.push_back(club(2 + i));
  }
  transfer_manager->post_terms_news(person(kPlayer), club(kBuyer), club(kSeller), 2, o, nullptr, &turned, 0);
  const std::vector<NEWS_ITEM> items = held(0, 4004);
  ASSERT_EQ(items.size(), 1u);
  // The count takes in all five clubs, though only three are named.
  EXPECT_EQ(+items[0].get_param(28), 5);
  // The first three, each later one in the place of the least known when it is better known.
  EXPECT_EQ(+items[0].get_param(29), 5);
  EXPECT_EQ(+items[0].get_param(30), 3);
  EXPECT_EQ(+items[0].get_param(31), 4);
  EXPECT_EQ(read(restored(items[0]), 1, 0),
            "Sellers' Ann1 Bell1 has agreed terms with Buyers.\n\nHe rejected offers from 5 other clubs including Club, "
            "Club and Club.");
  // The title by person and club: 1 + 0 is not divisible by 3.
  EXPECT_EQ(read(restored(items[0]), 0, 0), "Bell1 accepts Buyers offer");
  // With club 2 the sum is 1 + 2 = 3, which is divisible by 3, so the other headline is chosen.
  // The same deal thus keeps its title at every reading.
  EXPECT_EQ(read(item_of(4004, {{4, kSeller}, {5, 2}, {6, 2}}), 0, 0), "Bell1 set for Club");
  // Slot 6 is the outcome: 2 reads as agreed and 4 as rejected.
  EXPECT_EQ(read(item_of(4004, {{4, kSeller}, {5, 2}, {6, 4}}), 0, 0), "Bell1 rejects Club");
}

TEST_F(TransferNewsTalks, TermsReadByTheReasonsOfHisRating) {
  // The base all cases share. Slot 12 starts the key of the player the deal is for, here the same
  // man as the subject; slot 22 starts the key of person 5, the new boss in one of the texts. Slot
  // 11 is the earlier fee.
  const PARAMS deal = join(join({{4, kSeller}, {5, kBuyer}, {6, 2}, {11, 200000}, {18, -1}, {19, -1}, {20, -1}, {21, -1}},
                                key(12, kPlayer)),
                           key(22, 5));
  // A case's parameters are joined over the base and replace its values, as {6, 4} turns agreement
  // into refusal. Slot 26 holds the reasons as bits. Slot 27 is the rating in thousandths: 11000
  // is 11.0, above 10.5, and reads as delighted. On a refusal 2000 is enough to give the reason
  // and 1000 is not. Naming person 2 at slot 12 makes the subject an exchange player, and 300,000
  // against 200,000 adds the fee.
  const struct {
    const char* what;
    PARAMS params;
    const char* body;
  } cases[] = {
      {"delighted", {{26, 0x10}}, "Sellers' Ann1 Bell1 is delighted to have agreed terms with Buyers."},
      {"first team football", {{26, 0x4000}},
       "Sellers' Ann1 Bell1 has agreed terms with Buyers.\n\nHe revealed that one of the factors in his decision was "
       "the offer of first team football."},
      {"a new boss", {{26, 0x40}},
       "Sellers' Ann1 Bell1 has agreed terms with Buyers.\n\nHe indicated that he was looking forward to working with "
       "new boss Ann5 Bell5."},
      {"a relief", {{26, 0x800}},
       "Ann1 Bell1 has agreed to join Buyers, claiming that it was a relief to be leaving Sellers."},
      {"a rating above 10.5", {{27, 11000}}, "Sellers' Ann1 Bell1 is delighted to have agreed terms with Buyers."},
      {"refused with reasons", {{6, 4}, {10, 200000}, {26, 0x8}, {27, 2000}},
       "Sellers' Ann1 Bell1 has rejected the contract offer from Buyers.\n\nHe revealed that he would find it very "
       "difficult to leave Sellers."},
      {"refused, too little to say", {{6, 4}, {10, 200000}, {26, 0x8}, {27, 1000}},
       "Sellers' Ann1 Bell1 has rejected the contract offer from Buyers."},
      {"a part exchange player refuses", join({{6, 4}, {10, 300000}}, key(12, 2)),
       "Sellers' Ann1 Bell1 has rejected the contract offer from Buyers.\n\nHe is removed from Sellers' offer for "
       "Ann2 Bell2 with the transfer fee being increased to \xA3" "300,000."},
      {"a loan refused", {{6, 4}, {9, 1}, {10, 200000}, {27, 500}},
       "Sellers' Ann1 Bell1 has no intention of going on loan to Buyers."},
  };
  // The case's label is printed on failure, since many rows share the same type and opening words.
  for (const auto& c : cases) EXPECT_EQ(read(item_of(4004, join(deal, c.params)), 1, 0), c.body) << c.what;
}

TEST_F(TransferNewsTalks, ADealToCompleteReadsEachSidesConfirmation) {
  TRANSFER_OFFER* o = bid(1000000);
  ASSERT_NE(o, nullptr);
  // The state is set by hand, so the completion news can be posted without going through the
  // contract talks.
  o->state = TRANSFER_STATE_TERMS_AGREED;
  transfer_manager->post_completion_news(o);
  ASSERT_EQ(held(0, 4005).size(), 1u);
  ASSERT_EQ(held(1, 4005).size(), 1u);
  // Slot 16 records whose copy this is. The two items are otherwise about the same deal, and the
  // confirmation shown depends on it.
  EXPECT_EQ(+held(1, 4005)[0].get_param(16), kSeller);
  EXPECT_EQ(+held(0, 4005)[0].get_param(16), kBuyer);
  const NEWS_ITEM for_seller = restored(held(1, 4005)[0]), for_buyer = restored(held(0, 4005)[0]);
  const std::string first = "The \xA3" "1,000,000 deal taking Sellers' Ann1 Bell1 to Buyers can now be completed.";
  EXPECT_EQ(read(for_seller, 1, 1), first);
  EXPECT_EQ(read(for_seller, 0, 1), "Buyers set to buy Bell1");
  // The seller has confirmed: his copy says so.
  o->state = TRANSFER_STATE_SELLER_CONFIRMED;
  // Only the offer's state has changed; the local item is the one read before, so the new
  // paragraph comes from the live offer.
  EXPECT_EQ(read(for_seller, 1, 1), first + "\n\nSellers have confirmed the transfer.");
  // Both have: the buyer's copy reads his own confirmation.
  o->state = TRANSFER_STATE_BOTH_CONFIRMED;
  // With both sides confirmed, each copy still tells only of its own reader's club, so the seller
  // is not mentioned here.
  EXPECT_EQ(read(for_buyer, 1, 0), first + "\n\nBuyers have confirmed the transfer.");
  EXPECT_EQ(+held(0, 4005)[0].get_param(9), 13);
  // Gone: the copy keeps -1 and no paragraph.
  transfer_manager->remove_offer(o->id);
  const NEWS_ITEM again = held(1, 4005)[0];
  EXPECT_EQ(read(again, 1, 1), first);
  EXPECT_EQ(+held(1, 4005)[0].get_param(9), -1);
  // An exchange without money: the fee in slot 8 is 0, so the text speaks of a player exchange
  // deal. Slots 14 and 15 give the day it goes through, again counted from 0, so 200 is 20 July.
  EXPECT_EQ(read(item_of(4005, {{4, kBuyer}, {5, kSeller}, {8, 0}, {9, -1}, {11, 2}, {13, 1}, {14, 200}, {15, 2001}}), 1, 0),
            "The player exchange deal that will take Sellers' Ann1 Bell1 to Buyers has been finalised.\n\nThe transfer "
            "will go through on the 20th July 2001.");
}

TEST_F(TransferNewsTalks, PaymentsOfSellOnAndAppearanceMoney) {
  // Slot 4 is the sum, 6 the club paid and 8 the club paying. Slot 5 is the number of games
  // reached and slot 7 their kind: 1 with kind 2 reads as the first league game, 20 with kind 5 as
  // 20 international games.
  const PARAMS paid = {{4, 250000}, {6, kSeller}, {7, 2}, {8, kBuyer}};
  EXPECT_EQ(read(item_of(4006, join(paid, {{5, 1}})), 1, 0),
            "Buyers have paid Sellers \xA3" "250,000 as part of the Ann1 Bell1 transfer deal.\n\nThe player has played "
            "in his first league game for Buyers.");
  EXPECT_EQ(read(item_of(4006, join(paid, {{5, 20}, {7, 5}})), 1, 0),
            "Buyers have paid Sellers \xA3" "250,000 as part of the Ann1 Bell1 transfer deal.\n\nThe player has played "
            "in 20 international games while playing for Buyers.");
  EXPECT_EQ(read(item_of(4006, join(paid, {{5, 1}})), 0, 0), "Sellers receive \xA3" "250,000 from Bell1 transfer deal");
  // Slot 4 is the percentage and slot 7 the sum already worked out, so the reading does no
  // arithmetic. Slots 5, 6 and 9 are the club paid, the club sold from and the club sold to.
  const NEWS_ITEM sell_on = item_of(4007, {{4, 20}, {5, kSeller}, {6, kBuyer}, {7, 400000}, {8, 1}, {9, 2}});
  EXPECT_EQ(read(sell_on, 0, 0), "Sellers get 20% of Bell1 transfer fee");
  EXPECT_EQ(read(sell_on, 1, 0),
            "Sellers have been given \xA3" "400,000 because of a 20% sell-on clause for Ann1 Bell1's transfer from Buyers "
            "to Club.");
  // Both clubs hear of a payment; a payment inside a transfer is none of the news.
  const APPEARANCE_MONEY record{kPlayer, 250000, 10, kSeller};
  // The record names only the club to be paid. The player has to be with the buyer for that club
  // to be the one paying, and so for both managers to hear.
  sign(kPlayer, kBuyer);
  transfer_manager->post_appearance_money_news(&record, 10, 2, nullptr);
  EXPECT_EQ(held(0, 4006).size(), 1u);
  EXPECT_EQ(held(1, 4006).size(), 1u);
  TRANSFER_OFFER inside;
  // Passing an offer marks the payment as part of a transfer, so the count stays at 1.
  transfer_manager->post_appearance_money_news(&record, 10, 2, &inside);
  EXPECT_EQ(held(0, 4006).size(), 1u);
  const SELL_ON_FEE share{20, kBuyer, kSeller, kPlayer};
  // A sell-on share is news even when an offer is passed with it, unlike the appearance money
  // above.
  transfer_manager->post_sell_on_news(&share, 400000, &inside, 0);
  EXPECT_EQ(held(1, 4007).size(), 1u);
  EXPECT_EQ(+held(1, 4007)[0].get_param(9), kBuyer);
}

}  // namespace

namespace {

// A buyer's manager on holiday: the contract the talks ask of his club is offered as a
// computer club offers it, and the completed terms checked as a computer club checks
// them, so the deal waits on nobody.
TEST_F(TransferNewsTalks, ADealGoesOnWhileTheBuyersManagerIsOnHoliday) {
  // The manager object is created for the holiday setting and destroyed at the end of the test, so
  // the holiday does not outlast it.
  ASSERT_TRUE(create_human_manager());
  human_manager->set_on_holiday(1, seat(0));
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  o->job = 8;  // a coach: no player's rating of the move
  // The holiday must be set before this call, because accepting the offer is what asks the buyer's
  // club for a contract.
  transfer_manager->accept_offer(o->id, 0);
  ASSERT_EQ(held(0, 4012).size(), 1u);
  // A fatal check, because calling back() on an empty list is undefined behaviour.
  ASSERT_FALSE(transfer_manager->market_calls().empty());
  EXPECT_EQ(transfer_manager->market_calls().back().op, TRANSFER_MANAGER::MARKET_SETTLE_TERMS);
  // The offer is fetched again by its id after the manager has worked on it, and the old pointer
  // is dropped.
  o = transfer_manager->get_offer(o->id);
  ASSERT_NE(o, nullptr);
  // Moves the deal on by hand to the point where the clubs confirm, which is where the second half
  // of the rule applies.
  o->state = TRANSFER_STATE_TERMS_AGREED;
  transfer_manager->post_completion_news(o);
  // The buyer cannot afford it (the test world keeps no finances): a week's delay is
  // asked for, which the seller hears of.
  EXPECT_EQ(transfer_manager->market_calls().back().op, TRANSFER_MANAGER::MARKET_DELAY);
  EXPECT_EQ(+transfer_manager->get_offer(o->id)->state, TRANSFER_STATE_BUYER_DELAY);
  ASSERT_EQ(held(1, 4011).size(), 1u);
  EXPECT_EQ(+held(1, 4011)[0].get_param(10), 3);
  destroy_human_manager();
}

}  // namespace
