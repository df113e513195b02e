// The offer book and the decision ring: offers made, replaced and grouped, and each state's
// decision falling due on its day and slot.
#include <gtest/gtest.h>

#include "comp/comp.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/index_globals.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"

namespace {

// The market under test has club 0 run by a human seat, person 1 under contract at club 1 and
// person 2 at club 2. Tests move the globals current_date and time_slot, and the market follows
// when daily_update is called with them, so a test that shifts a global by hand puts the two out
// of step on purpose.
class OfferBook : public PeopleWorld {
 protected:
  // Person 1 and club 1 share a number but index different tables.
  static constexpr int kPlayer = 1, kSeller = 1, kHuman = 0;

  void SetUp() override {
    PeopleWorld::SetUp();
    // Day 101 leaves a remainder of 3 when divided by 7, so the next weekly pass lies ahead, on
    // day 105. The weekly tests rely on not starting on such a day.
    current_date.set(101, 2001);
    time_slot = 0;
    create_contract_manager();
    create_transfer_manager();
    contract(kPlayer, kSeller);
    contract(2, 2);
    // Club 0 is run by the first seat.
    club(kHuman)->manager = seat_person_index(0);
    // The first update makes the market adopt this day and slot. Without it a bid would be made in
    // a market that has no day yet.
    transfer_manager->daily_update(current_date, time_slot);
  }
  void TearDown() override {
    // The numbered-league test creates a squad manager. Destroying it here removes it even when an
    // ASSERT leaves that test early.
    destroy_squad_manager();
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  // Puts the person under a contract that is already running and outlasts the tests: the longest
  // run goes from day 101 of 2001 to day 7 of 2002, 271 days, well within the 400. It can be
  // called again for the same person to set his contract afresh.
  void contract(int p, int c) {
    STAFF_CONTRACT k{};
    k.person = p;
    k.club = c;
    k.type = CONTRACT_FIXED_TERM;
    k.wage = 1000;
    k.start = current_date.subtract_days(100);
    k.end = current_date.add_days(400);
    contract_manager->set_contract(person(p), k);
    person(p)->club = c;
  }
  // Returns the entry in the book, not a copy. Running the market can remove or replace that
  // entry, so tests that do so keep its id and ask get_offer again.
  TRANSFER_OFFER* bid(int buyer, int who = kPlayer, int32_t fee = 100000, int8_t loan = 0) {
    TRANSFER_OFFER t;
    t.person = who;
    t.buying_club = buyer;
    t.fee = fee;
    t.loan = loan;
    return transfer_manager->add_transfer_offer(&t);
  }
  // Runs the market slot by slot up to the given day and slot.
  void run_to(const DATE& day, int slot) {
    // Steps first and updates afterwards, because the present slot counts as already run. From day
    // 101 slot 0 to day 102 slot 1 it runs 101/1, 101/2, 102/0 and 102/1. No slot may be left out,
    // since the market reports a jump. A target at or before the present does nothing.
    while (current_date.is_before(day) || (current_date.same_day_as(day) && time_slot < slot)) {
      if (time_slot == 2) {
        time_slot = 0;
        current_date = current_date.add_days(1);
      } else {
        ++time_slot;
      }
      transfer_manager->daily_update(current_date, time_slot);
    }
  }
  // Ends on the same slot the given number of days later, so each day costs three updates.
  void run_days(int days) { run_to(current_date.add_days(static_cast<int16_t>(days)), time_slot); }
  // Counts whole days from the global current_date, not from the market's own day, and ignores the
  // slot.
  int days_to(const TRANSFER_OFFER* o) const { return o->decision_date.days_between(current_date); }
};

TEST_F(OfferBook, TheFirstStepAdoptsItsDateAndASlotRunsOnce) {
  destroy_transfer_manager();
  create_transfer_manager();
  // Year 0 shows that a new market holds no day until its first update.
  EXPECT_EQ(transfer_manager->current_day().get_year(), 0);
  transfer_manager->daily_update(current_date, 1);
  EXPECT_TRUE(transfer_manager->current_day().same_day_as(current_date));
  // The market's clock names the next slot to run, one past the slot just done. That is how a
  // repeated slot 1 or an earlier slot 0 is recognised as over.
  EXPECT_EQ(transfer_manager->current_time(), 2);
  // The same slot again, or an earlier one, does nothing.
  transfer_manager->daily_update(current_date, 1);
  transfer_manager->daily_update(current_date, 0);
  EXPECT_EQ(transfer_manager->current_time(), 2);
}

TEST_F(OfferBook, ALaterSlotThanTheMarketsOwnIsReportedAndAdopted) {
  BoxRecorder boxes;
  const DATE later = current_date.add_days(3);
  transfer_manager->daily_update(later, 2);
  // The gap of three days gives one box, not one for each slot passed over. Having run slot 2, the
  // clock then wraps to slot 0 of the following day.
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_TRUE(transfer_manager->current_day().same_day_as(later.add_days(1)));
  EXPECT_EQ(transfer_manager->current_time(), 0);
}

TEST_F(OfferBook, ASecondBidReplacesTheFirstAndOtherClubsShareOneList) {
  TRANSFER_OFFER* first = bid(2);
  ASSERT_NE(first, nullptr);
  // Copied before the second bid, because that bid reuses the entry and first would then show the
  // new serial. Slot and serial together identify a bid; the slot alone cannot tell a replaced bid
  // from its successor.
  const int32_t slot = first->id, serial = first->serial;
  TRANSFER_OFFER terms = *first;
  terms.fee = 150000;
  transfer_manager->negotiate_offer(first, terms, 0);
  ASSERT_EQ(transfer_manager->negotiation_count(), 1);
  contract_manager->make_contract_offer(STAFF_CONTRACT{kPlayer, 2}, slot, serial, 11, 0, 0);
  // The club bids again: the same slot, a new serial, its counter-proposal and terms gone.
  TRANSFER_OFFER* again = bid(2, kPlayer, 200000);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->id, slot);
  EXPECT_NE(again->serial, serial);
  EXPECT_EQ(again->fee, 200000);
  EXPECT_EQ(transfer_manager->negotiation_count(), 0);
  EXPECT_EQ(contract_manager->has_offer_from(person(kPlayer), club(2)), nullptr);
  EXPECT_EQ(transfer_manager->offer_count(), 1);
  // A second and a third club: one list of all three.
  const TRANSFER_OFFER* second = bid(3);
  const TRANSFER_OFFER* third = bid(4);
  ASSERT_TRUE(second && third);
  const TRANSFER_OFFER* o = transfer_manager->get_offer(slot);
  ASSERT_NE(o->related_offers, nullptr);
  EXPECT_EQ(o->related_offers, second->related_offers);
  EXPECT_EQ(o->related_offers, third->related_offers);
  // The related offers point to one shared list, which holds the ids in the order the clubs bid
  // and includes the offer's own.
  EXPECT_EQ(*o->related_offers, (std::vector<int32_t>{slot, second->id, third->id}));
  EXPECT_EQ(transfer_manager->get_staff_offers(person(kPlayer)).size(), 3u);
  EXPECT_TRUE(transfer_manager->is_under_offer(person(kPlayer), 0));
  // The unary plus passes a plain int by value, which avoids binding a reference to a packed field
  // and prints a number on failure.
  EXPECT_EQ(+transfer_manager->staff_info(kPlayer)->offers, 3);
}

TEST_F(OfferBook, AHumanSellerDecidesAfter28DaysAndLosesTheBid14DaysLater) {
  contract(3, kHuman);
  TRANSFER_OFFER* o = bid(2, 3);
  ASSERT_NE(o, nullptr);
  const int32_t slot = o->id;
  // The two periods add up: the bid passes to the human on day 28, is still there on day 41 and is
  // gone on day 42.
  EXPECT_EQ(days_to(o), 28);
  run_days(28);
  ASSERT_NE(transfer_manager->get_offer(slot), nullptr);
  EXPECT_EQ(transfer_manager->get_offer(slot)->state, TRANSFER_STATE_HANDED_TO_HUMAN);
  run_days(13);
  EXPECT_NE(transfer_manager->get_offer(slot), nullptr);
  run_days(1);
  EXPECT_EQ(transfer_manager->get_offer(slot), nullptr);
  EXPECT_FALSE(transfer_manager->is_under_offer(person(3), 0));
}

TEST_F(OfferBook, AnOfferOffTheRingIsPickedUpByTheWeeklyPass) {
  // Put in the table without a decision: its date long passed.
  TRANSFER_OFFER t;
  // put_offer stores the entry at its id without planning a decision, so no ring list leads to it.
  t.id = 0;
  t.person = kPlayer;
  t.buying_club = 2;
  transfer_manager->put_offer(t);
  DATE week = current_date;
  while (week.get_day_of_year() % 7) week = week.add_days(1);
  // From day 101 the loop above stops at day 105. By its slot 0 the pass has found the offer and
  // planned it for day 106, slot 0.
  run_to(week, 0);
  const TRANSFER_OFFER* o = transfer_manager->get_offer(0);
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(o->decision_date.same_day_as(week.add_days(1)));
  EXPECT_EQ(o->decision_time, 0);
}

// A seller who answers with no delay at all: no club's rule gives it, only a test.
class ImmediateSeller : public TRANSFER_MANAGER {
  // A delay of 0 days and 0 slots leaves a new bid unplanned. This belongs to the making of the
  // bid: schedule_decision called directly with 0 and 0 does put an offer on the ring.
  void get_answer_delay(const TRANSFER_OFFER*, int* days, int* slots) const override {
    *days = 0;
    *slots = 0;
  }
};

TEST_F(OfferBook, AComputerSellerWithNoReplyTimeLeavesTheBidToTheWeeklyPass) {
  destroy_transfer_manager();
  // Assigned directly to use the derived type. The new market has to be stepped to the present day
  // again before it takes a bid, and the fixture's TearDown destroys it like any other.
  transfer_manager = new ImmediateSeller;
  transfer_manager->daily_update(current_date, time_slot);
  TRANSFER_OFFER* o = bid(2);
  ASSERT_NE(o, nullptr);
  const int32_t slot = o->id;
  EXPECT_TRUE(o->decision_date.same_day_as(DEFAULT_RECORD_DATE)) << "the template's date, none set";
  // The ring has three lists for each of its days, one per slot, so this looks through the whole
  // ring.
  for (int list = 0; list < 3 * TRANSFER_RING_DAYS; ++list)
    for (const int32_t id : transfer_manager->decision_list(list)) EXPECT_NE(id, slot) << "on the ring";
  DATE week = current_date.add_days(1);
  while (week.get_day_of_year() % 7) week = week.add_days(1);
  run_to(week, 0);
  o = transfer_manager->get_offer(slot);
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(o->decision_date.same_day_as(week.add_days(1)));
  EXPECT_EQ(o->decision_time, 0);
}

// A loan to a B team is made with its parent, where the player is registered.
TEST_F(OfferBook, ASetUpLoanToABTeamGoesToItsParent) {
  idx::ATLETICO_DE_MADRID = 3;
  idx::ATLETICO_DE_MADRID_B = 4;
  for (const int c : {3, 4}) {
    club(c)->nation = idx::SPAIN;
    club(c)->linked_club_flag = 1;
  }
  ASSERT_EQ(transfer_manager->arrange_loan(person(kPlayer), club(4), current_date, current_date.add_days(100)), 1);
  const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(person(kPlayer));
  ASSERT_NE(loan, nullptr);
  EXPECT_EQ(+loan->club, 3);
  EXPECT_EQ(+person(kPlayer)->club, 3);
  // Counts the places instead of stopping at the first, so a player entered twice in a squad would
  // fail the test.
  const auto listed = [&](int c) {
    int n = 0;
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) n += club(c)->squad[i] == kPlayer;  // packed: read by value
    return n;
  };
  EXPECT_EQ(listed(3), 1);
  EXPECT_EQ(listed(4), 0);
  // The loan moves the person's club to the borrower, while his own contract stays with the club
  // that owns him.
  EXPECT_EQ(+contract_manager->get_contract(person(kPlayer))->club, kSeller);
}

// A running league whose squad rules may number the squads.
class NumberedLeague : public COMP {
 public:
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};

// A set-up loan to a club whose league numbers its squads gives him a number there; a
// league without numbers gives none.
TEST_F(OfferBook, ASetUpLoanTakesASquadNumberWhereTheLeagueNumbersItsSquads) {
  allocate_table(db_comps, 1);
  db_comp_count = 1;
  // Division 0 is both the competition record's index and the league's place in the running
  // registry, which links club 4 to the squad rules set below.
  club(4)->division = 0;
  NumberedLeague league;
  COMP* registry[1] = {&league};
  running_competitions = registry;
  running_competition_count = 1;
  create_squad_manager(nullptr);
  // Each pass lends a different person, because the loan of the first pass is still in force
  // during the second.
  for (const auto& [who, rules] : {std::pair{2, int8_t{0}}, {kPlayer, SQUAD_RULE_NUMBERS}}) {
    SCOPED_TRACE(who);
    league.squad_rules = rules;
    ASSERT_EQ(transfer_manager->arrange_loan(person(who), club(4), current_date, current_date.add_days(100)), 1);
    const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(person(who));
    ASSERT_NE(loan, nullptr);
    // Compares presence, not value: a number is expected exactly when the league has the rule. The
    // squad manager must then agree with the contract, also on 0 for none.
    EXPECT_EQ(loan->squad_number != 0, rules != 0);
    EXPECT_EQ(squad_manager->get_squad_number(person(who), club(4)), +loan->squad_number);
  }
}

TEST_F(OfferBook, CounterTermsGiveAHumanBidder14DaysAndAComputerOne2) {
  for (const auto& [buyer, days] : {std::pair{kHuman, 14}, {2, 2}}) {
    SCOPED_TRACE(buyer);
    // Empties the book so that the count of one negotiation below holds in the second pass too.
    transfer_manager->clear_offers();
    TRANSFER_OFFER* o = bid(buyer);
    ASSERT_NE(o, nullptr);
    TRANSFER_OFFER terms = *o;
    terms.fee = 300000;
    transfer_manager->negotiate_offer(o, terms, 0);
    EXPECT_EQ(o->state, TRANSFER_STATE_NEGOTIATING);
    EXPECT_EQ(days_to(o), days);
    const int32_t slot = o->negotiation;
    // A second set replaces the first, in its slot, the state as it was.
    o->state = TRANSFER_STATE_NEGOTIATING;
    terms.fee = 350000;
    transfer_manager->negotiate_offer(o, terms, 0);
    EXPECT_EQ(o->negotiation, slot);
    EXPECT_EQ(transfer_manager->negotiation_count(), 1);
    EXPECT_EQ(transfer_manager->get_negotiation(slot)->fee, 350000);
    // Offer and negotiation refer to each other: the offer holds the negotiation's slot, and the
    // negotiation carries the offer's id.
    EXPECT_EQ(transfer_manager->get_negotiation(slot)->id, o->id);
  }
}

TEST_F(OfferBook, RejectedBidsGoAfter25DaysAndRejectedLoansAfter10) {
  for (const auto& [loan, days] : {std::pair{0, 25}, {1, 10}}) {
    SCOPED_TRACE(loan);
    TRANSFER_OFFER* o = bid(2, kPlayer, 0, static_cast<int8_t>(loan));
    ASSERT_NE(o, nullptr);
    const int32_t slot = o->id;
    if (loan)
      transfer_manager->reject_loan_offer(slot, 0, 0);
    else
      transfer_manager->reject_offer(slot, 0, 0);
    EXPECT_EQ(o->state, TRANSFER_STATE_REJECTED);
    EXPECT_EQ(days_to(o), days);
    // Checking one day before the limit and then on it pins the removal to the exact day. It also
    // frees the book for the same club's loan bid in the next pass.
    run_days(days - 1);
    EXPECT_NE(transfer_manager->get_offer(slot), nullptr);
    run_days(1);
    EXPECT_EQ(transfer_manager->get_offer(slot), nullptr);
  }
}

TEST_F(OfferBook, ABidThePlayerRatesBelowThreeQuartersEndsForHim) {
  TRANSFER_OFFER* o = bid(2);
  ASSERT_NE(o, nullptr);
  // Without playing data his move rates 0.
  person(kPlayer)->player_data = NO_LINK;
  transfer_manager->accept_offer(o->id, 0);
  // The bid was a purchase, yet it takes this state when the player turns it down. It then counts
  // as finished and no longer as an offer for him, though its entry has a date 10 days ahead.
  EXPECT_EQ(o->state, TRANSFER_STATE_AGREED_LOAN);
  EXPECT_EQ(o->talk_count, TRANSFER_TALKS_ENDED);
  EXPECT_EQ(days_to(o), 10);
  EXPECT_TRUE(TRANSFER_MANAGER::is_offer_finished(o));
  EXPECT_FALSE(transfer_manager->is_under_offer(person(kPlayer), 0));
}

TEST_F(OfferBook, ALoanCounterProposalEndingIn5DaysIsAnsweredWithAnEndTwoWeeksOn) {
  TRANSFER_OFFER* o = bid(2, kPlayer, 0, 1);
  ASSERT_NE(o, nullptr);
  STAFF_CONTRACT proposed{};
  proposed.person = kPlayer;
  proposed.club = 2;
  proposed.wage = 500;
  proposed.end = current_date.add_days(5);
  // The proposal goes straight into the market's list, for the same person and club as the offer.
  // Its end in 5 days is moved to 14 days from today by the answer.
  transfer_manager->loan_contracts().push_back(proposed);
  const int32_t slot = o->id, serial = o->serial;
  transfer_manager->answer_loan_negotiation(slot);
  EXPECT_TRUE(transfer_manager->loan_contracts()[0].end.same_day_as(current_date.add_weeks(2)));
  // A new loan offer replaces the old one, with its contract offer to him.
  const TRANSFER_OFFER* renewed = transfer_manager->get_offer(slot);
  ASSERT_NE(renewed, nullptr);
  EXPECT_NE(renewed->serial, serial);
  EXPECT_EQ(renewed->loan, 1);
  EXPECT_NE(contract_manager->has_offer_from(person(kPlayer), club(2)), nullptr);
}

TEST_F(OfferBook, ALoanWaitsForItsOwnersAnswerThenHeIsAskedUnlessTheBorrowerIsBelowHim) {
  constexpr int kBorrower = 3;
  const struct {
    int16_t his, borrower;
    int8_t state;
    int talks;
  } cases[] = {
      {1000, 2000, TRANSFER_STATE_TALKS, 1},        // he weighs the loan on his decision date
      {6000, 5400, TRANSFER_STATE_AGREED_LOAN, 1},  // he will not talk to a club below his standing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.his);
    // Renewed in each pass, so that the second case starts from a fresh contract with his owner.
    contract(kPlayer, kSeller);
    contract_manager->get_contract(person(kPlayer))->listing = CONTRACT_LISTED_FOR_LOAN;
    player(kPlayer)->current_reputation = c.his;
    club(kBorrower)->reputation = c.borrower;
    const int32_t id = transfer_manager->make_loan_offer(person(kPlayer), club(kBorrower), current_date.add_days(90), 50, 1, 1);
    const TRANSFER_OFFER* o = transfer_manager->get_offer(id);
    ASSERT_NE(o, nullptr);
    // His loan contract comes with the offer; the owning club answers first.
    EXPECT_EQ(o->state, TRANSFER_STATE_UNANSWERED);
    const CONTRACT_OFFER* terms = contract_manager->has_offer_from(person(kPlayer), club(kBorrower));
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(+terms->talks_started, 0);
    // A copy is needed: run_to takes the day by reference, and the market may rewrite the offer's
    // decision date while the loop is still comparing against it.
    const DATE due = o->decision_date;
    run_to(due, o->decision_time);
    o = transfer_manager->get_offer(id);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->state, c.state);
    // One round of talks is counted in both cases, so the refusal shows in the offer's state and
    // talk count, not here.
    EXPECT_EQ(+contract_manager->has_offer_from(person(kPlayer), club(kBorrower))->talks_started, c.talks);
    if (c.state == TRANSFER_STATE_AGREED_LOAN) {
      EXPECT_EQ(+o->talk_count, TRANSFER_TALKS_ENDED);
      EXPECT_EQ(days_to(o), 10);
    }
    transfer_manager->clear_offers();
    contract_manager->withdraw_offer(person(kPlayer), club(kBorrower));
  }
}

TEST_F(OfferBook, TheRingCarriesASlotPastMidnightAndRoundItsFiftyDays) {
  // The last slot of the day, before the market has run it.
  run_to(current_date, 1);
  // Set by hand without an update, so slot 2 is the present slot but the market has still to run
  // it.
  time_slot = 2;
  TRANSFER_OFFER t;
  t.id = 0;
  t.person = kPlayer;
  t.buying_club = 2;
  TRANSFER_OFFER* o = transfer_manager->put_offer(t);
  const int ring = transfer_manager->decision_index();
  // 0 days and 1 slot from the last slot: slot 0 of the next ring day.
  transfer_manager->schedule_decision(o, 0, 1);
  EXPECT_TRUE(o->decision_date.same_day_as(current_date.add_days(1)));
  EXPECT_EQ(o->decision_time, 0);
  // A list's index is three times the ring day plus the slot. One slot on from slot 2 carries into
  // slot 0 of the next ring day, and the remainder by 50 wraps the last ring day to the first.
  EXPECT_EQ(transfer_manager->decision_list(3 * ((ring + 1) % 50)), std::vector<int32_t>{0});
  // 49 days and 1 slot: slot 0 of this ring day, decided when the ring comes round.
  transfer_manager->schedule_decision(o, 49, 1);
  // 49 days and the carried slot make 50, a full turn, so the offer lands on today's ring day.
  // Slot 0 of today is already over, so it waits for the next turn.
  EXPECT_EQ(o->decision_date.days_between(current_date), 50);
  EXPECT_EQ(transfer_manager->decision_list(3 * ring), std::vector<int32_t>{0});
  o->state = TRANSFER_STATE_CLOSED;
  transfer_manager->daily_update(current_date, 2);
  // Ends on day 49, slot 2, one slot before the decision. The offer must still be there, which
  // also shows that the earlier plan for the next day no longer counts.
  run_days(49);
  ASSERT_NE(transfer_manager->get_offer(0), nullptr);
  run_to(current_date.add_days(1), 0);
  EXPECT_EQ(transfer_manager->get_offer(0), nullptr);
}

TEST_F(OfferBook, ADecisionDatedBeforeTheMarketsDayStaysOnTheRing) {
  TRANSFER_OFFER t;
  t.id = 0;
  t.person = kPlayer;
  t.buying_club = 2;
  TRANSFER_OFFER* o = transfer_manager->put_offer(t);
  const DATE today = current_date;
  // Only the global date goes back; the market's ring stays where it is. The decision therefore
  // falls three ring days behind the market's own.
  current_date = current_date.subtract_days(3);
  transfer_manager->schedule_decision(o, 0, 0);
  current_date = today;
  // The remainder of a negative number is negative in C++, hence the added 50: a ring day of 1
  // gives -2, then 48.
  const int r = ((transfer_manager->decision_index() - 3) % 50 + 50) % 50;
  EXPECT_EQ(transfer_manager->decision_list(3 * r + time_slot), std::vector<int32_t>{0});
}

TEST_F(OfferBook, OnDayZeroOfAYearThePermitPassRunsTwice) {
  // Stopping at slot 1 and counting across slot 2 alone keeps earlier passes out of the
  // difference. Day 0 is divisible by seven as well, so it has the weekly run and one more.
  run_to(make_record_date(0, 2002), 1);
  const int before = transfer_manager->permit_passes();
  run_to(make_record_date(0, 2002), 2);
  EXPECT_EQ(transfer_manager->permit_passes() - before, 2);
  // Any other day divisible by seven runs it once.
  run_to(make_record_date(7, 2002), 1);
  const int week = transfer_manager->permit_passes();
  run_to(make_record_date(7, 2002), 2);
  EXPECT_EQ(transfer_manager->permit_passes() - week, 1);
}

TEST_F(OfferBook, CancellingAClubsOffersLeavesItsAgreedTransfers) {
  TRANSFER_OFFER* open = bid(2);
  // A bid for another person gets its own entry, so the same club holds one open and one agreed
  // offer.
  TRANSFER_OFFER* agreed = bid(2, 3);
  ASSERT_TRUE(open && agreed);
  transfer_manager->add_future_transfer(agreed, current_date.add_days(30));
  transfer_manager->cancel_club_offers(club(2));
  // Cancelling closes the open bid but keeps its entry, dated 10 days ahead, so the pointer can
  // still be read here.
  EXPECT_EQ(open->state, TRANSFER_STATE_CLOSED);
  EXPECT_EQ(days_to(open), 10);
  EXPECT_EQ(agreed->state, TRANSFER_STATE_AGREED_FUTURE);
  EXPECT_TRUE(transfer_manager->get_agreed_transfer(person(3)));
}

}  // namespace
