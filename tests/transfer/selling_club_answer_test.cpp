// The selling club's answer: the asking price accepted, countered or refused, a bid
// dismissed, a release fee met, a club in crisis, and how soon it answers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bid_world.h"

namespace {

// The reason of each rejection, which only the news would carry.
class HeardMarket : public TRANSFER_MANAGER {
 public:
  // The reason is noted before the base class runs, and the base call still does the real
  // rejection, so the offer's state changes as it would in play while the tests can read why.
  void reject_offer(int32_t slot, int public_flag, int reason) override {
    reasons.push_back(reason);
    TRANSFER_MANAGER::reject_offer(slot, public_flag, reason);
  }
  std::vector<int> reasons;
};

class SellingClubAnswer : public BidWorld {
 protected:
  void SetUp() override {
    // PeopleWorld's set-up is called by name, so any set-up of BidWorld's own does not run here;
    // start() is handed the recording market instead.
    PeopleWorld::SetUp();
    create_finance();
    market = new HeardMarket;
    start(market);
    // Away, his manager left a stance on bids with players in exchange only.
    const int32_t seat = seat_person_index(0);
    // Seated at the selling club, this manager's holiday stance is what bids for the player meet
    // first.
    take_human_seat(seat);
    person(seat)->club = kSeller;
    human_manager->set_on_holiday(1, person(seat));
    // Stance 3 leaves plain cash bids alone, so they go on to be judged by price. A test that
    // needs another stance sets it again.
    human_manager->set_holiday_setting(0, 3, person(seat));
    for (const int c : {kSeller, kBuyer}) club(c)->reputation = 1000;
    // The fees below are measured against this value: 5,000,000 meets it, 4,000,000 is 80 % of it
    // and 500,000 a tenth.
    person(kPlayer)->value = 5000000;
  }
  // Returns the offer as the market holds it, not the local one. The result can be null, so
  // callers check it first.
  TRANSFER_OFFER* bid(int32_t fee, uint32_t kind = 0) {
    TRANSFER_OFFER t;
    t.init_transfer(person(kPlayer), club(kBuyer), fee);
    t.bid_kind = kind;
    return transfer_manager->add_transfer_offer(&t);
  }
  HeardMarket* market = nullptr;
};

TEST_F(SellingClubAnswer, TheAskingPriceIsTakenEightyPerCentCounteredOrRefusedWhenFinal) {
  const struct {
    int32_t fee;
    uint32_t kind;
    int8_t state;
  } cases[] = {{5000000, 0, TRANSFER_STATE_ACCEPTED},
               {4000000, 0, TRANSFER_STATE_NEGOTIATING},
               {4000000, 2, TRANSFER_STATE_REJECTED}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.fee << " " << k.kind);
    // Each case starts with no offers and no reasons, otherwise an earlier bid or rejection would
    // count in the next.
    transfer_manager->clear_offers();
    market->reasons.clear();
    TRANSFER_OFFER* o = bid(k.fee, k.kind);
    ASSERT_NE(o, nullptr);
    // The slot is kept because the offer is looked up afresh once the answer is given.
    const int32_t slot = o->id;
    EXPECT_EQ(transfer_manager->answer_bid(slot, 0), 1) << "only the cash price is built";
    o = transfer_manager->get_offer(slot);
    ASSERT_NE(o, nullptr);
    // He may not rate the move: accepted, it then ends for him.
    EXPECT_EQ(o->state == TRANSFER_STATE_AGREED_LOAN ? TRANSFER_STATE_ACCEPTED : o->state, k.state);
    // The counter asks for the full value: a bid of 4,000,000 is answered with 5,000,000.
    if (k.state == TRANSFER_STATE_NEGOTIATING) {
      ASSERT_NE(transfer_manager->get_negotiation(o->negotiation), nullptr);
      EXPECT_EQ(transfer_manager->get_negotiation(o->negotiation)->fee, 5000000);
    }
    if (k.state == TRANSFER_STATE_REJECTED) EXPECT_EQ(market->reasons, std::vector<int>{0}) << "the refusal flags only";
  }
}

// Away, a manager's stance: 1 rejects every bid, 2 those below his asking price, any other
// those with players in exchange.
TEST_F(SellingClubAnswer, AManagerOnHolidayRejectsByHisStance) {
  const int32_t seat = seat_person_index(0);
  // Under stance 2 the bound is the asking price itself: 4,900,000 is rejected, 5,000,000 is not.
  // The last case only has to escape rejection; a counter would also pass.
  const struct {
    uint8_t stance;
    int32_t fee;
    bool exchange;
    bool rejected;
  } cases[] = {{1, 5000000, false, true}, {2, 4900000, false, true}, {2, 5000000, false, false},
               {3, 5000000, true, true},  {3, 4000000, false, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << +k.stance << " " << k.fee << " " << k.exchange);
    human_manager->set_holiday_setting(0, k.stance, person(seat));
    transfer_manager->clear_offers();
    market->reasons.clear();
    TRANSFER_OFFER t;
    t.init_transfer(person(kPlayer), club(kBuyer), k.fee);
    if (k.exchange) t.exchange_players.push_back({2, 0, 0, 11});
    TRANSFER_OFFER* o = transfer_manager->add_transfer_offer(&t);
    ASSERT_NE(o, nullptr);
    transfer_manager->answer_bid(o->id, 0);
    EXPECT_EQ(o->state == TRANSFER_STATE_REJECTED, k.rejected);
    // Without a rejection the list must be empty, so reject_offer was not called at all.
    EXPECT_EQ(market->reasons, k.rejected ? std::vector<int>{0} : std::vector<int>{});
  }
}

TEST_F(SellingClubAnswer, ABidFarBelowHisValueIsDismissed) {
  TRANSFER_OFFER* o = bid(500000);
  ASSERT_NE(o, nullptr);
  transfer_manager->answer_bid(o->id, 0);
  EXPECT_EQ(o->state, TRANSFER_STATE_REJECTED);
  // Reason 10 tells a dismissal from the ordinary refusal, which gives 0.
  EXPECT_EQ(market->reasons, std::vector<int>{10});
}

TEST_F(SellingClubAnswer, AReleaseFeeMetIsAccepted) {
  STAFF_CONTRACT* c = his_contract();
  c->release_clauses[CLAUSE_MINIMUM_FEE] = CLAUSE_HELD;
  c->release_fee = 3000000;
  // The fee must be reached and paid at once: 2,900,000 falls short of 3,000,000, and the full sum
  // spread over six months does not bind the seller either.
  const struct {
    int32_t fee;
    int8_t months;
    bool must;
  } cases[] = {{3000000, 0, true}, {2900000, 0, false}, {3000000, 6, false}};
  for (const auto& k : cases) {
    TRANSFER_OFFER t;
    t.init_transfer(person(kPlayer), club(kBuyer), k.fee);
    t.instalment_months = k.months;
    int reason = 0;
    EXPECT_EQ(transfer_manager->seller_must_accept(&t, nullptr, &reason), k.must) << k.fee << " " << +k.months;
    EXPECT_EQ(reason, k.must ? 27 : 0);
  }
}

// The two fees, 60 % and 40 % of his value, only bracket the crisis threshold; they do not pin it
// down.
TEST_F(SellingClubAnswer, AClubInCrisisTakesSixHundredThousandForAMillionPlayer) {
  person(kPlayer)->value = 1000000;
  finance->get_club_finance(club(kSeller))->board_state = 1;
  for (const auto& [fee, must] : {std::pair{600000, true}, {400000, false}}) {
    TRANSFER_OFFER t;
    t.init_transfer(person(kPlayer), club(kBuyer), fee);
    int reason = 0;
    EXPECT_EQ(transfer_manager->seller_must_accept(&t, nullptr, &reason), must) << fee;
    EXPECT_EQ(reason, must ? 28 : 0) << fee;
  }
  // Out of crisis he is not sold cheaply.
  finance->get_club_finance(club(kSeller))->board_state = 0;
  TRANSFER_OFFER t;
  t.init_transfer(person(kPlayer), club(kBuyer), 600000);
  EXPECT_FALSE(transfer_manager->seller_must_accept(&t, nullptr, nullptr));
}

TEST_F(SellingClubAnswer, NearAWindowBoundTheAnswerComesWithinDays) {
  // The buyer is English; England's first window closes on its day.
  RULES* england = transfer_manager->find_club_rules(club(kBuyer));
  ASSERT_NE(england, nullptr);
  // Checked before the first window is read, since an empty list has no element 0.
  ASSERT_GT(england->window_count(), 0);
  const DATE close = RULES::get_window_date(&england->windows()[0].close, 2001);
  TRANSFER_OFFER t;
  t.init_transfer(person(kPlayer), club(kBuyer), 1000000);
  const struct {
    int days_off, days, least_slots, most_slots;
  } cases[] = {{2, 0, 1, 1}, {5, 1, 1, 3}, {8, 2, 1, 3}};
  for (const auto& k : cases) {
    current_date = close.subtract_days(static_cast<int16_t>(k.days_off));
    // Makes sure the close is the nearest change, so no other window bound shapes the delay.
    ASSERT_EQ(england->next_window_change(), k.days_off);
    // The slots may vary from draw to draw, so twenty draws are held to a range while the days
    // must match exactly.
    for (int draw = 0; draw < 20; ++draw) {
      // Starting at -1, an output left unwritten fails the checks.
      int days = -1, slots = -1;
      transfer_manager->get_answer_delay(&t, &days, &slots);
      EXPECT_EQ(days, k.days) << k.days_off;
      EXPECT_GE(slots, k.least_slots) << k.days_off;
      EXPECT_LE(slots, k.most_slots) << k.days_off;
    }
  }
}

}  // namespace
