// What a club bids and what a bid is worth: the ceiling and its clauses, a rejected bid
// bettered, a release fee met, instalments by the clubs' finances, the seller's discount
// and terms that differ by less than the money shown.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "bid_world.h"
#include "database/player.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"

namespace {

class OfferValuation : public BidWorld {
 protected:
  static constexpr uint16_t kForward = 576;

  void SetUp() override {
    PeopleWorld::SetUp();
    start();
    for (const int c : {kSeller, kBuyer}) club(c)->reputation = 5000;
    person(kPlayer)->value = 2000000;
    // An outfield player natural everywhere, every other rating 15.
    auto* bytes = reinterpret_cast<uint8_t*>(player(kPlayer));
    for (std::size_t at = offsetof(PLAYER, goalkeeper); at < sizeof(PLAYER); ++at) bytes[at] = 15;
    for (std::size_t at = offsetof(PLAYER, goalkeeper); at <= offsetof(PLAYER, free_role); ++at) bytes[at] = 20;
    PLAYER* p = player(kPlayer);
    p->goalkeeper = 1;
    p->current_ability = p->potential_ability = 150;
    p->current_reputation = p->home_reputation = p->world_reputation = 3000;
    p->injury_proneness = 0;
  }
  SHORTLIST_MANAGER& lists() { return *transfer_manager->get_shortlist_manager(); }
  // The buyer's slot for him, wanted for the role.
  SHORTLIST_ENTRY* want(int role) {
    SHORTLIST_ENTRY* e = &lists().table(club(kBuyer))[0];
    e->kind = 11;
    e->position = kForward;
    // A priority that puts the club's valuation in the millions.
    e->priority = 5000000;
    e->target_value = 5000000;
    e->budget = 50000000;
    e->candidate = kPlayer;
    e->incumbent = e->offer = -1;
    e->flags = static_cast<uint8_t>(role << 1);
    return e;
  }
  // The buyer's own valuation of him, as the bid asks it.
  int64_t valuation(const SHORTLIST_ENTRY* e) {
    int32_t v = 0;
    return lists().value_offer(club(kBuyer), person(kPlayer), e, &v, -1, 1);
  }
  int bid(TRANSFER_OFFER* o, const SHORTLIST_ENTRY* e, int32_t ceiling = -1) {
    return o->build(person(kPlayer), club(kBuyer), e, ceiling, 0, nullptr);
  }
};

TEST_F(OfferValuation, AtTheCeilingWithClausesOnlyForAKeenClub) {
  const struct {
    int role, age;
    bool made;
  } cases[] = {{5, 30, true}, {4, 27, true}, {4, 28, false}, {3, 25, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.role << " " << k.age);
    person(kPlayer)->age = static_cast<int16_t>(k.age);
    const SHORTLIST_ENTRY* e = want(k.role);
    const int64_t v = valuation(e);
    ASSERT_GT(v, 20000) << "valued at " << v;
    // Asked twice his valuation; a ceiling of half of it, far below the asking price.
    person(kPlayer)->value = static_cast<int32_t>(2 * v);
    const int32_t ceiling = static_cast<int32_t>(v / 2);
    TRANSFER_OFFER o;
    ASSERT_EQ(bid(&o, e, ceiling), k.made ? 1 : 0);
    if (!k.made) continue;
    EXPECT_EQ(o.fee, ceiling);
    EXPECT_EQ(o.approach, 0);
    EXPECT_EQ(+o.instalment_months, 0) << "an English buyer";
    EXPECT_TRUE(o.league_apps == 30 || o.league_apps == 40 || o.league_apps == 50);
    EXPECT_GT(o.league_apps_fee, 0);
    EXPECT_GE(+o.sell_on_percent, 5);
    EXPECT_LE(+o.sell_on_percent, 25);
  }
}

TEST_F(OfferValuation, ARejectedBidMustBeBettered1Point2Times) {
  const SHORTLIST_ENTRY* e = want(2);
  const int64_t v = valuation(e);
  ASSERT_GT(v, 20000);
  // His asking price puts the club's valuation at nine tenths of the fee.
  const int32_t asked = static_cast<int32_t>(v * 10 / 9);
  person(kPlayer)->value = asked;
  const struct {
    int32_t rejected;
    bool made;
  } cases[] = {{0, true}, {static_cast<int32_t>(asked / 1.3), true}, {static_cast<int32_t>(asked / 1.1), false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.rejected);
    transfer_manager->clear_offers();
    if (k.rejected) {
      TRANSFER_OFFER r;
      r.init_transfer(person(kPlayer), club(kBuyer), k.rejected);
      const TRANSFER_OFFER* made = transfer_manager->add_transfer_offer(&r);
      ASSERT_NE(made, nullptr);
      transfer_manager->reject_offer(made->id, 0, 0);
    }
    TRANSFER_OFFER o;
    ASSERT_EQ(bid(&o, e), k.made ? 1 : 0);
    if (k.made) EXPECT_EQ(o.fee, asked);
  }
}

TEST_F(OfferValuation, AReleaseFeeBelow1Point05TimesTheFeeIsBidExactly) {
  const SHORTLIST_ENTRY* e = want(2);
  const int64_t v = valuation(e);
  const int32_t asked = static_cast<int32_t>(v * 10 / 9);
  person(kPlayer)->value = asked;
  his_contract()->release_clauses[CLAUSE_MINIMUM_FEE] = CLAUSE_HELD;
  const struct {
    int32_t release;
    int32_t fee;
  } cases[] = {{asked + asked / 50, asked + asked / 50}, {asked + asked / 10, asked}};
  for (const auto& k : cases) {
    his_contract()->release_fee = k.release;
    TRANSFER_OFFER o;
    ASSERT_EQ(bid(&o, e), 1) << k.release;
    EXPECT_EQ(o.fee, k.fee) << k.release;
    EXPECT_EQ(o.get_appearance_fees(), 0);
    EXPECT_EQ(+o.sell_on_percent, 0);
  }
}

TEST_F(OfferValuation, SixInstalmentsBetweenClubsOfStatusZeroNoneForAnEnglishBuyer) {
  const SHORTLIST_ENTRY* e = want(2);
  const int64_t v = valuation(e);
  const int32_t asked = static_cast<int32_t>(v * 10 / 9);
  ASSERT_GT(asked, 1000000) << "every draw of a million is below it";
  person(kPlayer)->value = asked;
  const struct {
    int32_t nation;
    int months;
    int32_t fee;
  } cases[] = {{idx::ITALY, 6, static_cast<int32_t>(asked / 0.9)}, {idx::ENGLAND, 0, asked}};
  for (const auto& k : cases) {
    club(kBuyer)->nation = k.nation;
    TRANSFER_OFFER o;
    ASSERT_EQ(bid(&o, e), 1) << k.nation;
    EXPECT_EQ(+o.instalment_months, k.months) << k.nation;
    EXPECT_EQ(o.fee, k.fee) << k.nation;
  }
}

TEST_F(OfferValuation, ASellerAtMinusTwoCountsTwentyFourInstalmentsAtATenth) {
  create_finance();
  CLUB_FINANCE* books = finance->get_club_finance(club(kSeller));
  books->balance = -1000000000;
  ASSERT_EQ(books->financial_status(), -2);
  TRANSFER_OFFER o;
  o.init_transfer(person(kPlayer), club(kBuyer), 1000000);
  o.league_apps_fee = 100000;
  o.league_apps = 10;
  o.instalment_months = 24;
  // The appearance fee at 95 % of its amount, halved; the whole at a tenth.
  EXPECT_EQ(o.get_value_for_seller(0, 0, 0, 1, 1), 104750);
  EXPECT_EQ(o.get_value_for_seller(0, 0, 0, 0, 1), 1095000);
  EXPECT_EQ(o.get_value_for_seller(1, 0, 0, 1, 1), 100000);
  EXPECT_EQ(o.get_total_value(0, 0, 0, 1), 1100000);
}

TEST_F(OfferValuation, FeesWithinOneRoundingStepAreTheSameTerms) {
  TRANSFER_OFFER a;
  a.init_transfer(person(kPlayer), club(kBuyer), 1000000);
  const int64_t step = cash_rounding_step(CASH(1000000).display_value(CASH_EXACT), 0);
  ASSERT_GT(step, 1);
  TRANSFER_OFFER b = a;
  const struct {
    int32_t fee;
    int8_t sell_on;
    uint8_t timing;
    bool same;
  } cases[] = {{static_cast<int32_t>(1000000 + step / 2 - 1), 0, 0, true},
               {static_cast<int32_t>(1000000 + step), 0, 0, false},
               {1000000, -1, 0x10, true},  // no sell-on either way; the high bits of the timing are not terms
               {1000000, 10, 0, false},
               {1000000, 0, 1, false}};
  for (const auto& k : cases) {
    b.fee = k.fee;
    b.sell_on_percent = k.sell_on;
    b.timing = k.timing;
    EXPECT_EQ(a.same_terms(b), k.same) << k.fee << " " << +k.sell_on << " " << +k.timing;
  }
}

}  // namespace
