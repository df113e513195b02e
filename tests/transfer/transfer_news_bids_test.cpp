// Who hears of a bid and its answers, and how the answers read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "contracts/contract_manager.h"
#include "news/news.h"
#include "people/people_world.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"

namespace {

// Two seats: seat 0 runs club 0, the bidder; seat 1 runs club 1, the player's club.
class TransferNewsBids : public PeopleWorld {
 protected:
  static constexpr int kPlayer = 1, kBuyer = 0, kSeller = 1;

  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(101, 2001);
    time_slot = 0;
    create_contract_manager();
    create_transfer_manager();
    create_news();
    STAFF_CONTRACT k{};
    k.person = kPlayer;
    k.club = kSeller;
    k.type = CONTRACT_FIXED_TERM;
    k.wage = 1000;
    k.start = current_date.subtract_days(100);
    k.end = current_date.add_days(400);
    contract_manager->set_contract(person(kPlayer), k);
    person(kPlayer)->club = kSeller;
    copy_field(club(kBuyer)->short_name, sizeof club(kBuyer)->short_name, "Buyers");
    copy_field(club(kSeller)->short_name, sizeof club(kSeller)->short_name, "Sellers");
    for (int s = 0; s < 2; ++s) {
      STAFF* m = seat(s);
      m->seat_state = SEAT_ACTIVE;
      m->club = s;
      club(s)->manager = m->id;
    }
    transfer_manager->daily_update(current_date, time_slot);
  }
  void TearDown() override {
    destroy_news();
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  STAFF* seat(int s) { return person(seat_person_index(s)); }
  TRANSFER_OFFER* bid(int32_t fee, int8_t approach = 0, int8_t public_bid = 0) {
    TRANSFER_OFFER t;
    t.person = kPlayer;
    t.buying_club = kBuyer;
    t.fee = fee;
    t.approach = approach;
    t.public_bid = public_bid;
    return transfer_manager->add_transfer_offer(&t);
  }
  std::vector<NEWS_ITEM> held(int s, int32_t type) {
    std::vector<NEWS_ITEM> out;
    for (const NEWS_ITEM& i : news->copy_category(seat(s), 0))
      if (i.type == type) out.push_back(i);
    return out;
  }
  // The item as saved and restored: its bytes alone.
  static NEWS_ITEM restored(const NEWS_ITEM& item) {
    unsigned char bytes[sizeof(NEWS_ITEM)];
    std::memcpy(bytes, &item, sizeof bytes);
    NEWS_ITEM back;
    std::memcpy(&back, bytes, sizeof back);
    return back;
  }
  std::string read(const NEWS_ITEM& item, int part, int s) {
    COMP_TEXT text;
    news->build_text(&item, seat(s), &text, part, 0);
    return text.get_text() ? text.get_text() : "-";
  }
};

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
    TRANSFER_OFFER o;
    o.person = kPlayer;
    o.fee = c.fee;
    o.approach = c.approach;
    int bars[3];
    TRANSFER_MANAGER::fame_thresholds(&o, bars);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bars[i], c.bars[i]) << c.fee << " " << i;
  }
}

TEST_F(TransferNewsBids, ABidReachesTheSellerOnceAndItsAnswersReachTheBidder) {
  // A world star's public bid: the fame audience takes every seat but the bidder's, and the
  // seller, heard of twice, gets one copy.
  player(kPlayer)->world_reputation = 9800;
  TRANSFER_OFFER* o = bid(5000000, 0, 1);
  ASSERT_NE(o, nullptr);
  std::vector<const CLUB*> clubs;
  EXPECT_EQ(transfer_manager->collect_news_clubs(o, 0x3E, &clubs, 30), 1);
  EXPECT_EQ(held(1, 4000).size(), 1u);
  EXPECT_EQ(held(0, 4000).size(), 0u);
  EXPECT_EQ(+held(1, 4000)[0].get_param(8), 5000000);
  struct Case {
    uint8_t flags;
    int seller_copies, bidder_copies;
  } cases[] = {{0x2D, 0, 1}, {0x3E, 1, 0}, {0x01, 0, 1}, {0x02, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(transfer_manager->collect_news_clubs(o, c.flags, &clubs, 30), c.seller_copies + c.bidder_copies);
    EXPECT_EQ(std::count(clubs.begin(), clubs.end(), club(kSeller)), c.seller_copies) << +c.flags;
    EXPECT_EQ(std::count(clubs.begin(), clubs.end(), club(kBuyer)), c.bidder_copies) << +c.flags;
  }
  // A cap of none leaves the bidder out with a report.
  set_message_box_sink(MessageBoxSink::record);
  EXPECT_EQ(transfer_manager->collect_news_clubs(o, 0x01, &clubs, 0), 0);
  EXPECT_FALSE(recorded_message_boxes().empty());
  recorded_message_boxes().clear();
  set_message_box_sink(MessageBoxSink::fail);
  transfer_manager->accept_offer(o->id, 0);
  EXPECT_EQ(held(0, 4003).size(), 1u);
}

TEST_F(TransferNewsBids, ARejectionReachesTheBidderAndAWithdrawalTheSeller) {
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  struct Case {
    int8_t state;
    int16_t reason;
    int told;  // the seat told
  } cases[] = {{TRANSFER_STATE_REJECTED, 0x0200, 0}, {TRANSFER_STATE_WITHDRAWN, 0, 1}};
  for (const Case& c : cases) {
    o->state = c.state;
    transfer_manager->post_bid_closed_news(o, c.reason);
    const std::vector<NEWS_ITEM> items = held(c.told, 4001);
    ASSERT_EQ(items.size(), 1u) << +c.state;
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
  transfer_manager->post_bid_accepted_news(o);
  const std::vector<NEWS_ITEM> items = held(0, 4003);
  ASSERT_EQ(items.size(), 1u);
  const NEWS_ITEM item = restored(items[0]);
  EXPECT_EQ(read(item, 0, 0), read(items[0], 0, 0));
  EXPECT_NE(read(item, 0, 0).find("transfer offer accepted"), std::string::npos);
  EXPECT_EQ(read(item, 1, 0).find("Sellers have accepted the offer from Buyers for "), 0u) << read(item, 1, 0);
}

TEST_F(TransferNewsBids, TermsReadTheOffersFateWhenRead) {
  TRANSFER_OFFER* o = bid(100000);
  ASSERT_NE(o, nullptr);
  TRANSFER_OFFER terms = *o;
  terms.fee = 250000;
  transfer_manager->negotiate_offer(o, terms, 0);
  const std::vector<NEWS_ITEM> items = held(0, 4002);
  ASSERT_EQ(items.size(), 1u);
  const NEWS_ITEM item = restored(items[0]);
  EXPECT_EQ(+item.get_param(11), TRANSFER_STATE_NEGOTIATING);
  const std::string body = read(item, 1, 0);
  EXPECT_EQ(body.find("Sellers want "), 0u) << body;
  EXPECT_EQ(body.find("have made a new bid."), std::string::npos);
  // A new bid in the same slot: the reader's copy now ends on it.
  o->serial = transfer_manager->next_serial() + 100;
  const std::string renewed = read(item, 1, 0);
  EXPECT_NE(renewed.find("\n\nBuyers have made a new bid."), std::string::npos) << renewed;
  EXPECT_EQ(+held(0, 4002)[0].get_param(11), 0);
  // The offer gone for good: no closing paragraph.
  o->person = 2;
  const std::string gone = read(item, 1, 0);
  EXPECT_EQ(gone.find("\n\n"), std::string::npos) << gone;
  EXPECT_EQ(+held(0, 4002)[0].get_param(11), 4);
}

}  // namespace
