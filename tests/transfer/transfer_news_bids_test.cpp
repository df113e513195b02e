// Who hears of a bid and its answers, and how the answers read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "contracts/contract_manager.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "transfer/news_world.h"
#include "transfer/transfer_manager.h"

namespace {

// Two seats: seat 0 runs club 0, the bidder; seat 1 runs club 1, the player's club.
using TransferNewsBids = TransferNewsWorld;

// The bars run from the first to the third without rising. A fee of 5,000,000 sets them 500 under
// those of an approach, as 9700 - 500 = 9200 and 7700 - 500 = 7200, so a less famous player is
// enough to make such a bid news. With neither a fee nor an approach the three bars are level at
// 9750.
TEST_F(TransferNewsBids, TheWeightOfAnApproachOrABidSetsTheFameBars) {
  struct Case {
    int32_t fee;
    int8_t approach;
    int bars[3];
  } cases[] = {
      {0, 1, {9700, 8800, 7700}},
      {5000000, 0, {9200, 8300, 7200}},
      {0, 0, {9750, 9750, 9750}},
  };
  for (const Case& c : cases) {
    // A fresh offer for each case keeps one case's fee or approach out of the next. It is not
    // added to the manager: fame_thresholds is called on the class and works from the offer it is
    // given.
    TRANSFER_OFFER o;
    o.person = kPlayer;
    o.fee = c.fee;
    o.approach = c.approach;
    int bars[3];
    TRANSFER_MANAGER::fame_thresholds(&o, bars);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bars[i], c.bars[i]) << c.fee << " " << i;
  }
}

// Adding the bid posts item 4000 by itself, so the seats can be looked at straight away.
// collect_news_clubs works out an audience without posting, which is why the seller still holds a
// single copy after it has been called.
TEST_F(TransferNewsBids, ABidReachesTheSellerOnceAndItsAnswersReachTheBidder) {
  // A world star's public bid: the fame audience takes every seat but the bidder's, and the
  // seller, heard of twice, gets one copy.
  player(kPlayer)->world_reputation = 9800;
  // The reputation has to be set before this call, since the audience is chosen while the bid is
  // being added. 9800 clears even the first bar for this fee, 9200.
  TRANSFER_OFFER* o = bid(5000000, 0, 1);
  ASSERT_NE(o, nullptr);
  std::vector<const CLUB*> clubs;
  EXPECT_EQ(transfer_manager->collect_news_clubs(o, 0x3E, &clubs, 30), 1);
  EXPECT_EQ(held(1, 4000).size(), 1u);
  EXPECT_EQ(held(0, 4000).size(), 0u);
  EXPECT_EQ(+held(1, 4000)[0].get_param(8), 5000000);
  struct Case {
    // Bit 0 brings in the bidder and bit 1 the seller. 0x2D has bit 0 set and bit 1 clear, so the
    // bidder alone is told; 0x3E is the other way round. 0x01 and 0x02 show the two bits by
    // themselves.
    uint8_t flags;
    int seller_copies, bidder_copies;
  } cases[] = {{0x2D, 0, 1}, {0x3E, 1, 0}, {0x01, 0, 1}, {0x02, 1, 0}};
  for (const Case& c : cases) {
    // The vector still holds the last call's clubs and is not cleared here, so the expected zeros
    // need each call to replace the contents: the seller collected above must be gone after 0x2D.
    // The returned number has to agree with what was collected.
    EXPECT_EQ(transfer_manager->collect_news_clubs(o, c.flags, &clubs, 30), c.seller_copies + c.bidder_copies);
    // The plus turns the uint8_t into an int; without it a failure message would print the flags
    // as a character.
    EXPECT_EQ(std::count(clubs.begin(), clubs.end(), club(kSeller)), c.seller_copies) << +c.flags;
    EXPECT_EQ(std::count(clubs.begin(), clubs.end(), club(kBuyer)), c.bidder_copies) << +c.flags;
  }
  // A cap of none leaves the bidder out with a report.
  set_message_box_sink(MessageBoxSink::record);
  // The last argument limits how many clubs may be collected. With 0 the call returns 0 and raises
  // a message box, so the recording sink has to be in place beforehand.
  EXPECT_EQ(transfer_manager->collect_news_clubs(o, 0x01, &clubs, 0), 0);
  EXPECT_FALSE(recorded_message_boxes().empty());
  // The record is emptied and the failing sink put back before the offer is accepted, so that a
  // box raised by accept_offer is not quietly recorded.
  recorded_message_boxes().clear();
  set_message_box_sink(MessageBoxSink::fail);
  // Accepting through the manager, by the offer's id, posts item 4003 as a side effect. It goes to
  // seat 0, the side that was waiting for the answer.
  transfer_manager->accept_offer(o->id, 0);
  EXPECT_EQ(held(0, 4003).size(), 1u);
}

// One function posts both endings of a bid and picks its listener from the offer's state: a
// rejection goes to the buying side, a withdrawal to the selling side.
TEST_F(TransferNewsBids, ARejectionReachesTheBidderAndAWithdrawalTheSeller) {
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  struct Case {
    int8_t state;
    int16_t reason;
    int told;  // the seat told
  } cases[] = {{TRANSFER_STATE_REJECTED, 0x0200, 0}, {TRANSFER_STATE_WITHDRAWN, 0, 1}};
  for (const Case& c : cases) {
    // The state is set by hand because post_bid_closed_news reads it from the offer, while the
    // reason is passed as an argument. Both must turn up in the item, in parameters 7 and 8.
    o->state = c.state;
    transfer_manager->post_bid_closed_news(o, c.reason);
    const std::vector<NEWS_ITEM> items = held(c.told, 4001);
    ASSERT_EQ(items.size(), 1u) << +c.state;
    // The news is not cleared between the two passes. In the second pass seat 0 still holds the
    // rejection from the first, hence 1 here and not 0.
    EXPECT_EQ(held(1 - c.told, 4001).size(), c.state == TRANSFER_STATE_REJECTED ? 0u : 1u);
    EXPECT_EQ(+items[0].get_param(7), c.state);
    EXPECT_EQ(+items[0].get_param(8), c.reason);
    // The copy went to a club of the deal.
    EXPECT_EQ(+items[0].get_param(12), 1);
  }
}

TEST_F(TransferNewsBids, AnAcceptanceReadsTheSameAfterASaveAndRestore) {
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  // The news is posted directly, without accept_offer, so the offer's state plays no part in what
  // the test sets up.
  transfer_manager->post_bid_accepted_news(o);
  const std::vector<NEWS_ITEM> items = held(0, 4003);
  ASSERT_EQ(items.size(), 1u);
  const NEWS_ITEM item = restored(items[0]);
  // The second argument of read picks the text, 0 for the headline and 1 for the body, and the
  // third is the seat that reads it.
  EXPECT_EQ(read(item, 0, 0), read(items[0], 0, 0));
  EXPECT_NE(read(item, 0, 0).find("transfer offer accepted"), std::string::npos);
  // A find result of 0 means that the body starts with this sentence; the amount after it is left
  // unchecked.
  EXPECT_EQ(read(item, 1, 0).find("Sellers have accepted the offer from Buyers for "), 0u) << read(item, 1, 0);
}

TEST_F(TransferNewsBids, TermsReadTheOffersFateWhenRead) {
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  // The terms are a copy of the offer with another fee, so whatever negotiate_offer does not mean
  // to change stays equal to the original.
  TRANSFER_OFFER terms = *o;
  terms.fee = 250000;
  transfer_manager->negotiate_offer(o, terms, 0);
  const std::vector<NEWS_ITEM> items = held(0, 4002);
  ASSERT_EQ(items.size(), 1u);
  const NEWS_ITEM item = restored(items[0]);
  // Parameter 11 holds the offer's state as it was when the item was posted. Later reads compare
  // the item with the live offer and rewrite this parameter in the copy the reader holds.
  EXPECT_EQ(+item.get_param(11), TRANSFER_STATE_NEGOTIATING);
  const std::string body = read(item, 1, 0);
  EXPECT_EQ(body.find("Sellers want "), 0u) << body;
  EXPECT_EQ(body.find("have made a new bid."), std::string::npos);
  // A new bid in the same slot: the reader's copy now ends on it.
  o->serial = transfer_manager->next_serial() + 100;
  // The item read here is the restored one, with the old serial. The serial no longer matches the
  // offer in the slot, and that mismatch is what adds the closing paragraph.
  const std::string renewed = read(item, 1, 0);
  EXPECT_NE(renewed.find("\n\nBuyers have made a new bid."), std::string::npos) << renewed;
  // The item is fetched again because items is a copy taken before the read. Parameter 11 has gone
  // from the negotiating state to 0, the mark for a slot taken by a newer bid.
  EXPECT_EQ(+held(0, 4002)[0].get_param(11), 0);
  // The offer gone for good: no closing paragraph.
  o->person = 2;
  // The serial still differs from the item's at this point, yet the result is 4 and not 0: an
  // offer for another person outranks the check for a new bid.
  const std::string gone = read(item, 1, 0);
  EXPECT_EQ(gone.find("\n\n"), std::string::npos) << gone;
  EXPECT_EQ(+held(0, 4002)[0].get_param(11), 4);
}

}  // namespace

namespace {

// The bid news as the two managers read it: seat 0 the bidder's, seat 1 the seller's (who
// reads no "Club Name 2" where a form without it is given).
TEST_F(TransferNewsBids, ABidReadsByItsTermsAndItsReader) {
  // The under-21 side is given by the id of a second nation record, and the text names it as
  // "Wales U21".
  const int32_t kWalesUnder21 = second(1)->id;
  // 4 bidder, 5 seller, 8 fee, 10 value, 11 approach, 14 kind, 16 flags, 17 under-21 side, 18 exchanged
  const PARAMS base = {{4, kBuyer}, {5, kSeller}, {6, -1}, {9, 3}};
  const struct {
    const char* what;
    // Pairs of parameter index and value. Parameter 18 counts the exchange players, whose keys
    // start at 19, 23 and 27. With no exchange players 19 holds the job instead, as in the
    // approaches, where 8 reads as coach.
    PARAMS params;
    int reader;
    // The pound sign is the byte 0xA3. The literal is broken after it because a hex escape
    // swallows the hex digits that follow, so the first digits of the amount would become part of
    // the escape.
    const char* body;
  } cases[] = {
      {"an offer of money", {{8, 1000000}, {10, 1000000}}, 0,
       "Buyers United have made an offer of \xA3" "1,000,000 for Sellers' Ann1 Bell1."},
      {"the seller reads it", {{8, 1000000}, {10, 1000000}}, 1, "Buyers United have made an offer of \xA3" "1,000,000 for Ann1 Bell1."},
      {"worth more", {{8, 1000000}, {10, 1500000}}, 0,
       "Buyers United have made an offer worth \xA3" "1,500,000 for Sellers' Ann1 Bell1."},
      {"non-negotiable", {{8, 1000000}, {10, 1000000}, {14, 1}}, 1,
       "Buyers United have made a non-negotiable offer of \xA3" "1,000,000 for Ann1 Bell1."},
      {"final, worth more", {{8, 1000000}, {10, 1500000}, {14, 2}}, 0,
       "Buyers United have made a final offer worth \xA3" "1,500,000 for Sellers' Ann1 Bell1."},
      {"nothing", {}, 0, "Buyers United have made an offer for Sellers' Ann1 Bell1."},
      {"a record", {{8, 1000000}, {10, 1000000}, {16, 2}}, 0,
       "Buyers United are looking to smash their transfer record with a bid of \xA3" "1,000,000 for Sellers' Ann1 Bell1."},
      {"a starlet", {{8, 600000}, {10, 600000}, {16, 1}, {17, kWalesUnder21}}, 0,
       "Buyers United are desperate to land Wales U21 starlet Ann1 Bell1 and have made a bid of \xA3" "600,000."},
      {"a starlet and a record", {{8, 600000}, {10, 600000}, {16, 3}, {17, kWalesUnder21}}, 0,
       "Buyers United are desperate to land Wales U21 starlet Ann1 Bell1 and have made a club record bid of \xA3" "600,000."},
      {"a record worth more, the seller reading", {{8, 600000}, {10, 700000}, {16, 2}}, 1,
       "Buyers United are looking to smash the clubs transfer fee record with a bid of \xA3" "700,000 for Sellers' Ann1 Bell1."},
      {"a swap", join({{8, 0}, {18, 1}}, key(19, 2)), 1,
       "Buyers United have made an offer of Ann2 Bell2 in exchange for Ann1 Bell1."},
      {"money and two players", join(join({{8, 10000}, {10, 10000}, {18, 2}}, key(19, 2)), key(23, 3)), 0,
       "Buyers United have made an offer of \xA3" "10,000 plus Ann2 Bell2 and Ann3 Bell3 for Sellers' Ann1 Bell1."},
      {"five players", join(join(join({{8, 10000}, {10, 20000}, {18, 5}}, key(19, 2)), key(23, 3)), key(27, 4)), 0,
       "Buyers United have made an offer worth \xA3" "20,000 plus five players for Sellers' Ann1 Bell1."},
      {"an approach", {{11, 1}, {19, TRANSFER_JOB_PLAYER}}, 0,
       "Buyers United have offered a contract to Sellers' Ann1 Bell1."},
      {"an approach for later", {{11, 1}, {12, 200}, {13, 2001}, {19, TRANSFER_JOB_PLAYER}}, 1,
       "Buyers United have offered a contract to Ann1 Bell1.\n\nIf accepted, the player will join when his current "
       "contract expires on Friday 20th July 2001."},
      {"an approach at his contract's end", {{11, 1}, {15, 1}, {19, TRANSFER_JOB_PLAYER}}, 0,
       "Buyers United have made an approach to sign Sellers' Ann1 Bell1 on a free transfer."},
      {"a job with compensation", {{11, 1}, {8, 50000}, {19, 8}}, 0,
       "Buyers United have offered Sellers' Ann1 Bell1 a job as coach.\n\nSellers will be due \xA3" "50,000 in compensation "
       "if the deal goes ahead"},
      {"negotiated", {{8, 1000000}, {10, 1000000}, {9, 1}}, 0,
       "Buyers United have made an offer of \xA3" "1,000,000 for Sellers' Ann1 Bell1.\n\nSellers have decided to negotiate the "
       "offer."},
      {"delayed", {{8, 1000000}, {10, 1000000}, {9, 17}}, 0,
       "Buyers United have made an offer of \xA3" "1,000,000 for Sellers' Ann1 Bell1.\n\nSellers have delayed the decision for a "
       "week."},
  };
  for (const auto& c : cases) {
    // The case's pairs come after the base's and must win where both set a parameter: the delayed
    // case needs its {9, 17} to replace {9, 3}. A value above the fee reads "worth" and prints the
    // value; equal amounts read "offer of". Day 200 of 2001, counted from 0, is 20 July.
    const NEWS_ITEM item = item_of(4000, join(base, c.params));
    EXPECT_EQ(read(item, 1, c.reader), c.body) << c.what;
    EXPECT_EQ(read(item, 0, c.reader), "Buyers transfer bid for Bell1") << c.what;
  }
  // The list links its first three players only; the bidder by its long name.
  const NEWS_ITEM five = item_of(4000, join(cases[12].params, base));
  // Index 12 is the "five players" case, so a case added above it moves the index. The count says
  // five but three keys are stored, which gives persons 2, 3 and 4 after the player himself.
  EXPECT_EQ(links_read(five, 1, 0, LINK_PERSON), (std::vector<int32_t>{kPlayer, 2, 3, 4}));
  EXPECT_EQ(links_read(five, 1, 0, LINK_CLUB), (std::vector<int32_t>{kBuyer, kSeller}));
}

TEST_F(TransferNewsBids, ABidsValueLeavesTheExchangePlayersOutAndItsStateIsReadLive) {
  person(2)->value = 3000000;
  // Person 2 is signed to the buying club before he is offered in exchange, with a value large
  // enough to show up in parameter 10 if he were counted: 3,000,000 against an expected 1,200,000.
  sign(2, kBuyer);
  TRANSFER_OFFER t;
  t.person = kPlayer;
  t.buying_club = kBuyer;
  t.fee = 1000000;
  t.league_apps_fee = 200000;
  t.exchange_players.push_back({2, 0, 0, TRANSFER_JOB_PLAYER});
  // The offer to change later is the one returned by the manager, not the local t: reading the
  // news looks at the manager's record.
  TRANSFER_OFFER* o = transfer_manager->add_transfer_offer(&t);
  ASSERT_NE(o, nullptr);
  const std::vector<NEWS_ITEM> items = held(1, 4000);
  ASSERT_EQ(items.size(), 1u);
  // Fee and appearance money: the exchange player is named, not counted.
  EXPECT_EQ(+items[0].get_param(10), 1200000);
  // The value is above the fee, 1,200,000 against 1,000,000, so the text says "worth". The seller
  // is the reader, so the player's club is left out.
  const NEWS_ITEM item = restored(items[0]);
  EXPECT_EQ(read(item, 1, 1), "Buyers United have made an offer worth \xA3" "1,200,000 plus Ann2 Bell2 for Ann1 Bell1.");
  // The offer answered since: the reader's copy takes its state.
  o->state = TRANSFER_STATE_ACCEPTED;
  // Nothing is posted between the two reads. The same restored item gains its closing paragraph
  // purely from the offer's new state.
  EXPECT_EQ(read(item, 1, 1),
            "Buyers United have made an offer worth \xA3" "1,200,000 plus Ann2 Bell2 for Ann1 Bell1.\n\nSellers have accepted the "
            "offer.");
  EXPECT_EQ(+held(1, 4000)[0].get_param(9), TRANSFER_STATE_ACCEPTED);
}

// The selling club's answers: rejections name their reasons, withdrawals theirs.
TEST_F(TransferNewsBids, RejectionsAndWithdrawalsReadByReason) {
  // 4 seller, 5 buyer, 6 exchange, 7 state, 8 reason, 9 loan, 10 value, 11 division, 12 "the"
  const struct {
    const char* what;
    // Parameter 8 is read in two ways. From 0x0100 up the reasons are bits that can be combined:
    // three are set in "two reasons" and two phrases come out. Small numbers such as 5, 6 or 10
    // stand for one reason and can change the whole sentence or the headline.
    PARAMS params;
    const char* title;
    const char* body;
  } cases[] = {
      {"rejected", {{4, kSeller}, {7, 2}, {12, 1}}, "Bell1 transfer bid rejected",
       "Sellers have rejected the offer from Buyers for Ann1 Bell1."},
      {"rejected, told to another", {{4, kSeller}, {7, 2}, {10, 500000}}, "Bell1 transfer bid rejected",
       "Sellers have rejected a \xA3" "500,000 offer from Buyers for Ann1 Bell1."},
      {"a loan rejected", {{4, kSeller}, {7, 2}, {9, 1}, {12, 1}}, "Bell1 loan bid rejected",
       "Sellers have rejected the loan offer from Buyers for Ann1 Bell1."},
      {"two reasons", {{4, kSeller}, {7, 2}, {8, 0x0200 | 0x0100 | 0x0800}, {12, 1}}, "Bell1 transfer bid rejected",
       "Sellers have rejected the offer from Buyers for Ann1 Bell1.\n\nThey see him as an indispensible member of "
       "their squad and have only recently purchased him."},
      {"one of two alike", {{4, kSeller}, {7, 2}, {8, 0x0200 | 0x0400}, {12, 1}}, "Bell1 transfer bid rejected",
       "Sellers have rejected the offer from Buyers for Ann1 Bell1.\n\nThey see him as an indispensible member of "
       "their squad."},
      {"another club of the division", {{4, kSeller}, {7, 2}, {8, 0x1000}, {11, 0}, {12, 1}},
       "Bell1 transfer bid rejected",
       "Sellers have rejected the offer from Buyers for Ann1 Bell1.\n\nThey do not want to sell him to another Prem "
       "club."},
      {"a reason without words", {{4, kSeller}, {7, 2}, {8, 9}, {12, 0}}, "Bell1 transfer bid rejected",
       "Sellers have rejected an offer from Buyers for Ann1 Bell1."},
      {"dismissed", {{4, kSeller}, {6, 1}, {7, 2}, {8, 10}, {12, 0}}, "Bell1 transfer bid rejected",
       "Sellers have dismissed a part exchange offer from Buyers for Ann1 Bell1 as totally unacceptable."},
      {"no room", {{4, kSeller}, {7, 2}, {8, 5}, {10, 500000}}, "Bell1 transfer bid rejected",
       "Sellers have cancelled the \xA3" "500,000 transfer offer for Ann1 Bell1 from Buyers.\n\nThey do not have enough space "
       "in their squad for the transfer to go through."},
      {"a delay refused", {{4, kSeller}, {7, 2}, {8, 6}}, "Bell1 transfer cancelled",
       "Sellers have rejected the offer of a delay from Buyers for the transfer of Ann1 Bell1.\n\nThe transfer has now "
       "been cancelled."},
      {"withdrawn", {{4, kSeller}, {7, 3}}, "Bell1 transfer bid withdrawn",
       "Buyers have withdrawn their offer for Sellers' Ann1 Bell1."},
      {"given up", {{4, kSeller}, {7, 3}, {8, 2}}, "Buyers give up on Bell1",
       "Buyers do not want to follow up their interest in Sellers' Ann1 Bell1."},
      {"given up on a player without a club", {{4, -1}, {7, 3}, {8, 2}}, "Buyers give up on Bell1",
       "Buyers have withdrawn their offer for Ann1 Bell1."},
      {"no terms", {{4, kSeller}, {7, 3}, {8, 22}}, "Buyers give up on Bell1",
       "Buyers have withdrawn their offer for Sellers' Ann1 Bell1 as they cannot agree personal terms with the player."},
      {"no terms with a part exchange", {{4, kSeller}, {6, 1}, {7, 3}, {8, 22}}, "Buyers give up on Bell1", ""},
      {"no room for staff", {{4, -1}, {7, 3}, {8, 34}}, "Buyers give up on Bell1",
       "Buyers have withdrawn their offer for Ann1 Bell1.\n\nThey are not allowed to employ any more staff."},
      {"no squad room", {{4, kSeller}, {7, 3}, {8, 4}}, "Bell1 transfer cancelled",
       "Buyers have withdrawn their offer for Sellers' Ann1 Bell1.\n\nThey do not have enough space in their squad "
       "for the transfer to go through."},
  };
  // This must come before the reads, because the case with {11, 0} names competition 0 by its
  // short name, "Prem".
  one_competition("Premier League", "Prem");
  for (const auto& c : cases) {
    // The defaults come first so that a case can replace them; -1 in parameter 11 means no
    // division is named.
    const NEWS_ITEM item = item_of(4001, join({{5, kBuyer}, {11, -1}}, c.params));
    EXPECT_EQ(read(item, 0, 0), c.title) << c.what;
    EXPECT_EQ(read(item, 1, 0), c.body) << c.what;
  }
}

// The same two items as above, reached this time through reject_offer and withdraw_offer, which
// shows that those calls post the news themselves and pass the reason on to parameter 8.
TEST_F(TransferNewsBids, ARejectionTellsTheBidderAndAWithdrawalTheSeller) {
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  transfer_manager->reject_offer(o->id, 0, 0x0200);
  ASSERT_EQ(held(0, 4001).size(), 1u);
  EXPECT_EQ(+held(0, 4001)[0].get_param(8), 0x0200);
  // The rejected offer does not stand in the way of a new bid by the same club for the same
  // player. The second offer has its own id, which the withdrawal uses.
  TRANSFER_OFFER* again = bid(100000);
  ASSERT_NE(again, nullptr);
  transfer_manager->withdraw_offer(again->id, 0, 0);
  ASSERT_EQ(held(1, 4001).size(), 1u);
  // The seller reads this one, and his club is still named before the player, unlike in the news
  // of the bid itself.
  EXPECT_EQ(read(restored(held(1, 4001)[0]), 1, 1), "Buyers have withdrawn their offer for Sellers' Ann1 Bell1.");
}

}  // namespace

namespace {

// A nation-level bid for an English player: a Scottish manager of an English club hears of
// it through his club's nation, one abroad through the England and Scotland rule, an
// Italian abroad not at all.
TEST_F(TransferNewsBids, AScottishManagerHearsOfAnEnglishBidEitherWay) {
  idx::SCOTLAND = 1;
  // 8000 lies between an approach's second and third bars, 8800 and 7700, so the player is famous
  // enough for the lowest level of news but not for the ones above.
  player(kPlayer)->home_reputation = 8000;  // above an approach's third bar, 7700
  club(3)->nation = 2;
  club(4)->nation = 2;
  const struct {
    int seat;
    int32_t club, nationality;
  } seats[] = {{2, 2, 1}, {3, 3, 1}, {4, 4, 2}};
  // A manager and his club point at each other, so both sides are set, along with the active seat
  // state. This has to be done before the bid, which chooses its audience while it is added.
  for (const auto& s : seats) {
    STAFF* m = seat(s.seat);
    m->seat_state = SEAT_ACTIVE;
    m->club = s.club;
    m->nationality = s.nationality;
    club(s.club)->manager = m->id;
  }
  TRANSFER_OFFER* o = bid(0, 1, 1);
  ASSERT_NE(o, nullptr);
  std::vector<const CLUB*> clubs;
  // This call only collects. The copies counted below came from the bid, which is why each
  // listener holds one and not two.
  transfer_manager->collect_news_clubs(o, 0x3E, &clubs, 30);
  // The vectors are compared in order as well: the seller comes first, then club 3, ahead of club
  // 2 although seat 2 was set up first.
  EXPECT_EQ(clubs, (std::vector<const CLUB*>{club(kSeller), club(3), club(2)}));
  EXPECT_EQ(held(2, 4000).size(), 1u);
  EXPECT_EQ(held(3, 4000).size(), 1u);
  EXPECT_EQ(held(4, 4000).size(), 0u);
}

}  // namespace
