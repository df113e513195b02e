// Contract offers, the dates people answer on, the squad-status promises, the person's
// answer and the contract manager's save member.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "people/people_world.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/contract_offers.h"
#include "support/temp_dir.h"
#include "transfer/transfer_manager.h"

namespace {

// The market as the answers see it: it signs what it is given and keeps what it is told.
class SigningMarket : public TRANSFER_MANAGER {
 public:
  // The answers for a renewal and for a trial both reach the market through this call, so the
  // tests count signings by the length of signed_. Returning 1 tells the caller that the signing
  // went through.
  int start_loan(const CONTRACT_OFFER* offer) override {
    signed_.push_back(offer->terms.club);
    return 1;
  }
  std::vector<int32_t> signed_;
};

// Each test runs in a small world of people and clubs with a fixed date, slot and random seed, so
// the drawn decision days and wage demands come out the same on every run.
class ContractOffers : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(100, 2001);
    time_slot = 0;
    seed_random(3);
    // The manager is made last, when the people, the date and the seed are already in place.
    create_contract_manager();
  }
  void TearDown() override {
    // Tests put their own market in this global with new and leave it there, so it is freed here.
    // Deleting a null pointer does nothing, which covers the tests that made none, and the reset
    // keeps the next test from seeing a dead object.
    delete transfer_manager;
    transfer_manager = nullptr;
    current_date = DATE();
    PeopleWorld::TearDown();
  }
  // Builds a plain record without registering it anywhere. A bonus of -1 stands for none on offer,
  // which is different from a bonus of 0 and has to come through scaling unchanged.
  STAFF_CONTRACT terms(int p, int c, uint8_t type = CONTRACT_FIXED_TERM) {
    STAFF_CONTRACT k{};
    k.person = p;
    k.club = c;
    k.type = type;
    k.wage = 1000;
    k.goal_bonus = k.assist_bonus = k.clean_sheet_bonus = -1;
    k.start = current_date;
    k.end = current_date.add_days(700);
    return k;
  }
  // The person's own club and job must agree with the contract record, so all three are set
  // together. The returned pointer is the manager's own record.
  STAFF_CONTRACT* employ(int p, int c, int days_left = 700) {
    STAFF_CONTRACT k = terms(p, c);
    k.end = current_date.add_days(static_cast<int16_t>(days_left));
    person(p)->club = c;
    person(p)->club_job = 11;
    return contract_manager->set_contract(person(p), k);
  }
  // The count of open offers is kept with the person, apart from the manager's list, so tests
  // check the two against each other.
  int open(int p) { return staff_runtime_of(p)->open_offers; }
  // Copies the records out, so the result stays valid when a later call adds to or sorts the
  // manager's list. A handled record has person -1 and is not found here.
  std::vector<DECISION_DATE> decisions_of(int p) {
    std::vector<DECISION_DATE> out;
    for (const DECISION_DATE& d : contract_manager->decision_dates())
      if (d.person == p) out.push_back(d);
    return out;
  }
  // Positive for a date still to come, 0 for today.
  int days_ahead(const DECISION_DATE& d) { return DATE(d.date).days_between(current_date); }
};

TEST_F(ContractOffers, ASecondOfferReplacesTheFirstAnAgreedOneIsTheTrialAndALoanWaits) {
  contract_manager->make_contract_offer(terms(1, 2), -1, -1, 11, 0, 0);
  current_date = current_date.add_days(3);
  contract_manager->make_contract_offer(terms(1, 2), -1, -1, 11, 0, 1);
  // Same person and same club, so the later offer takes the place of the earlier one: the list
  // holds one record and his count stays at 1 instead of rising to 2.
  ASSERT_EQ(contract_manager->open_offers().size(), 1u);
  EXPECT_EQ(open(1), 1);
  const CONTRACT_OFFER& o = contract_manager->open_offers()[0];
  EXPECT_TRUE(DATE(o.offered_on).same_day_as(current_date));
  // The last argument of 1 made this offer an agreed one. The unary plus turns the field into a
  // plain int, so the macro compares and prints a number and binds no reference to the field
  // itself.
  EXPECT_EQ(+o.kind, CONTRACT_OFFER_ACCEPTED);
  EXPECT_EQ(contract_manager->get_trial_offer(person(1)), &contract_manager->open_offers()[0]);
  // Both calls passed 0 as the fifth argument, so no decision date was set for him. The save test
  // passes 1 there and gets one date per offer.
  EXPECT_TRUE(contract_manager->decision_dates().empty());

  // A loan's offer waits for the clubs; the talks then set his decision.
  contract_manager->make_contract_offer(terms(3, 4, CONTRACT_LOAN), -1, -1, 11, 0, 0);
  EXPECT_EQ(+contract_manager->has_offer_from(person(3), club(4))->talks_started, 0);
  TRANSFER_OFFER loan;
  loan.person = 3;
  loan.buying_club = 4;
  // The loan bid is matched to the waiting offer by person and buying club. Starting the talks
  // marks that offer and schedules his decision in the same call, hence the one date found below.
  contract_manager->start_offer_talks(&loan);
  EXPECT_EQ(+contract_manager->has_offer_from(person(3), club(4))->talks_started, 1);
  EXPECT_EQ(decisions_of(3).size(), 1u);

  // Withdrawn, the offers and their counts go.
  contract_manager->withdraw_offer(person(1), club(2));
  contract_manager->withdraw_club_offers(person(3));
  EXPECT_TRUE(contract_manager->open_offers().empty());
  EXPECT_EQ(open(1) + open(3), 0);
}

// One step is 10,000 / 20 = 500, and both sides are truncated to whole steps. He refuses when his
// step is the higher: 5,400 gives 10 against 12 for 6,000. At 6,000 and 6,400 both are on step 12,
// so he talks, and 499 is still step 0 while 500 is step 1.
TEST_F(ContractOffers, APlayerWillNotTalkToABorrowerBelowHisStanding) {
  // The club's standing and his reputation both in twentieths of 10,000.
  const struct {
    int16_t borrower, his;
    bool refuses;
  } cases[] = {{5400, 6000, true}, {6000, 6400, false}, {6000, 5999, false}, {0, 499, false}, {0, 500, true}};
  for (const auto& c : cases) {
    club(4)->reputation = c.borrower;
    player(3)->current_reputation = c.his;
    TRANSFER_OFFER loan;
    loan.person = 3;
    loan.buying_club = 4;
    // A non-zero return means that he refuses. No contract offer is open for him here, so the
    // answer rests on the two reputations alone.
    EXPECT_EQ(contract_manager->start_offer_talks(&loan), c.refuses) << c.borrower << " " << c.his;
  }
}

TEST_F(ContractOffers, ADecisionIsSetAnewWithinTwoWeeksAndSoonerForARunningOutContract) {
  // The day is drawn at random, so the range is checked over twenty draws instead of one.
  for (int round = 0; round < 20; ++round) {
    contract_manager->schedule_decision(person(1), -1);
    contract_manager->schedule_decision(person(1), -1);
    const std::vector<DECISION_DATE> mine = decisions_of(1);
    ASSERT_EQ(mine.size(), 1u) << round;  // the first was cancelled
    EXPECT_GE(days_ahead(mine[0]), 1);
    EXPECT_LE(days_ahead(mine[0]), 5);
    EXPECT_EQ(+mine[0].slot, 2);
    // Ending within 180 days, he decides 4 to 7 days on.
    employ(2, 0, 170);
    contract_manager->schedule_decision(person(2), -1);
    const std::vector<DECISION_DATE> soon = decisions_of(2);
    ASSERT_EQ(soon.size(), 1u);
    EXPECT_GE(days_ahead(soon[0]), 4);
    EXPECT_LE(days_ahead(soon[0]), 7);
    contract_manager->decision_dates().clear();
    // The list was emptied directly, without the manager knowing, so the sort is run to bring its
    // own bookkeeping back in step before the next round.
    contract_manager->sort_decision_dates();
  }
  // A decision far ahead is brought within the horizon.
  contract_manager->add_decision_date(5, current_date.add_days(40), 0, DECISION_CONTRACT_OFFERS);
  contract_manager->schedule_decision(person(5), -1);
  // Day 40 lies beyond the two-week horizon, so scheduling him again has to leave his latest date
  // at 14 days or fewer.
  EXPECT_LE(days_ahead(decisions_of(5).back()), 14);
}

TEST_F(ContractOffers, SlotOneTakesItsOwnDecisionsAndLeavesTheEvenings) {
  contract_manager->make_contract_offer(terms(1, 2), -1, -1, 11, 0, 0);
  contract_manager->add_decision_date(1, current_date, 1, DECISION_CONTRACT_OFFERS);
  contract_manager->add_decision_date(6, current_date, 2, DECISION_CONTRACT_OFFERS);
  // Both records fall on the same day, one in slot 1 and one in slot 2. Processing slot 1 must
  // stop before the second.
  contract_manager->process_decisions(current_date, 1);
  EXPECT_EQ(contract_manager->current_decision(), 1);
  // A handled record is not erased at once. Its person becomes -1 and the index moves past it, so
  // the positions of the other records hold while the list is being walked.
  EXPECT_EQ(+contract_manager->decision_dates()[0].person, -1);
  EXPECT_EQ(+contract_manager->decision_dates()[1].person, 6);
  // His offer came from a club he is not under contract to and belongs to no deal.
  EXPECT_TRUE(contract_manager->open_offers().empty());
  // Drops the records ahead of the index and sets the index back to 0, which leaves person 6's
  // record as the first one due.
  contract_manager->remove_handled_decisions();
  EXPECT_EQ(contract_manager->current_decision(), 0);
  EXPECT_EQ(contract_manager->decision_dates().size(), 1u);
  // The index stays within the records however they went.
  contract_manager->process_decisions(current_date, 2);
  // The records vanish while the index still stands at 1. Removing handled ones must then bring
  // the index to 0 and not erase past the end of an empty list.
  contract_manager->decision_dates().clear();
  contract_manager->remove_handled_decisions();
  EXPECT_EQ(contract_manager->current_decision(), 0);
}

TEST_F(ContractOffers, APromiseIsKeptOnceAndLastsByTheManagersLoyalty) {
  person(9)->loyalty = 20;
  ASSERT_NE(contract_manager->add_squad_status_offer(person(4), person(9), club(1), SQUAD_STATUS_KEY), nullptr);
  // Player, manager and club match the promise just made, so this call adds nothing and the first
  // status, key player, stands. The next call names another player and is kept, which makes two.
  contract_manager->add_squad_status_offer(person(4), person(9), club(1), SQUAD_STATUS_BACKUP);
  contract_manager->add_squad_status_offer(person(2), person(9), club(1), SQUAD_STATUS_ROTATION);
  ASSERT_EQ(contract_manager->squad_status_offers().size(), 2u);
  EXPECT_EQ(+contract_manager->find_squad_status_offer(person(4), person(9), club(1))->status, SQUAD_STATUS_KEY);
  EXPECT_EQ(+contract_manager->squad_status_offers()[0].player, 2);  // sorted by player
  const DATE made = current_date;
  // With a loyalty of 20 the promises still stand on day 10 and are gone on day 11, so the limit
  // itself counts as inside the term.
  current_date = made.add_days(10);
  contract_manager->expire_squad_status_offers();
  EXPECT_EQ(contract_manager->squad_status_offers().size(), 2u);
  current_date = made.add_days(11);
  contract_manager->expire_squad_status_offers();
  EXPECT_TRUE(contract_manager->squad_status_offers().empty());
  contract_manager->add_squad_status_offer(person(4), person(9), club(1), SQUAD_STATUS_KEY);
  // Removal needs the player alone, whichever manager or club made the promise. The expired
  // promise did not stop the same one from being made again.
  contract_manager->remove_squad_status_offer(person(4));
  EXPECT_EQ(contract_manager->find_squad_status_offer(person(4), person(9), club(1)), nullptr);
}

// Each pair of rows straddles an age limit, and the limit depends on the case. Content at 80 with
// no status, he expects to be a key player from 22 and a prospect at 21. A backup at -40 counts
// himself not needed from 24, but a prospect at 23.
TEST_F(ContractOffers, ThePersonExpectsTheStatusHisAgeAndPlayingTimeEarn) {
  const struct {
    int status, age, satisfaction, expected;
  } cases[] = {
      {SQUAD_STATUS_UNDEFINED, 22, 80, SQUAD_STATUS_KEY},
      {SQUAD_STATUS_UNDEFINED, 21, 80, SQUAD_STATUS_PROSPECT},
      {SQUAD_STATUS_BACKUP, 24, -40, SQUAD_STATUS_NOT_NEEDED},
      {SQUAD_STATUS_BACKUP, 23, -40, SQUAD_STATUS_PROSPECT},
  };
  for (const auto& c : cases) {
    // This contract is never registered, so the expectation has to come from the record passed in
    // and not from one the manager looks up.
    STAFF_CONTRACT k = terms(1, 0);
    set_squad_status(k, c.status);
    k.satisfaction = static_cast<int8_t>(c.satisfaction);
    person(1)->age = static_cast<int16_t>(c.age);
    EXPECT_EQ(contract_manager->get_expected_squad_status(person(1), &k), c.expected) << c.status << " " << c.age;
  }
}

TEST_F(ContractOffers, AWageOverTheCeilingIsCutOrNotOffered) {
  STAFF_CONTRACT k = terms(1, 0);
  k.wage = 10000;
  k.signing_fee = 30000;
  k.goal_bonus = 900;
  // The factor raises the wage from 10,000 to 12,000 and the signing fee from 30,000 to 36,000,
  // but leaves the goal bonus at 900, as the sums below show.
  CONTRACT_MANAGER::apply_offer_factor(k, 1.2);
  EXPECT_EQ(+k.wage, 12000);
  // The refused cap is tried on a copy so that k still holds 12,000 for the next one. A ceiling of
  // 8,000 is two thirds of the wage and too deep a cut; 9,000 is three quarters and goes through.
  STAFF_CONTRACT low = k;
  EXPECT_EQ(CONTRACT_MANAGER::cap_offer_wage(low, 8000), 0);
  EXPECT_EQ(CONTRACT_MANAGER::cap_offer_wage(k, 9000), 1);
  EXPECT_EQ(+k.wage, 9000);
  // What the wage loses is made up elsewhere: the fee grows by 12,000 / 9,000 to 48,000 and the
  // goal bonus to 1,200. The assist bonus of -1 means none and must not be scaled.
  EXPECT_EQ(+k.signing_fee, 36000 * 12000 / 9000);
  EXPECT_EQ(+k.goal_bonus, 900 * 12000 / 9000);
  EXPECT_EQ(+k.assist_bonus, -1);
}

// His own club offers him the terms he asks: the score is their worth less his loyalty term.
TEST_F(ContractOffers, HisOwnClubsRenewalIsTakenWhenItsScoreCarriesTheAppealFloor) {
  transfer_manager = new SigningMarket;
  auto* market = static_cast<SigningMarket*>(transfer_manager);
  const struct {
    int professionalism;  // loyalty term (p + 12 - 9) / 300
    bool taken;
  } cases[] = {{12, true}, {42, false}};  // scores 0.95 and 0.85
  // With loyalty 12 the terms are (12 + 12 - 9) / 300 = 0.05 and (42 + 12 - 9) / 300 = 0.15. Taken
  // from a worth of 1 they give 0.95 and 0.85, one on each side of the floor.
  for (const auto& c : cases) {
    employ(1, 0, 100);
    // No playing data: the clubs' rating of the move is 0, below the floor.
    person(1)->player_data = NO_LINK;
    person(1)->professionalism = static_cast<uint8_t>(c.professionalism);
    person(1)->loyalty = 12;
    person(1)->ambition = 0;
    // A refusal raises bit 0x80 here, so the flags start at 0 for the check after the decision to
    // mean something.
    staff_runtime_of(1)->flags = 0;
    STAFF_CONTRACT asked = terms(1, 0);
    // His demands contain random draws. Seeding with 11 here and again just before he decides
    // makes him ask for exactly what is on offer, so the offer is worth 1. Without the second
    // seeding the scores would drift away from the chosen values.
    seed_random(11);
    asked.set_to_desired_contract(person(1), club(0), -1, SQUAD_STATUS_FIRST_TEAM, 11);
    contract_manager->make_contract_offer(asked, -1, -1, 11, 0, 0);
    market->signed_.clear();
    // The counter is not reset between rounds, so its value is taken first. One piece of news is
    // posted whether he accepts or refuses.
    const int news = contract_manager->answer_news_posted();
    seed_random(11);
    contract_manager->decide_on_offers(person(1));
    EXPECT_EQ(market->signed_.size(), c.taken ? 1u : 0u) << c.professionalism;
    EXPECT_TRUE(contract_manager->open_offers().empty());
    EXPECT_EQ(contract_manager->answer_news_posted(), news + 1);
    EXPECT_EQ(staff_runtime_of(1)->flags & 0x80, c.taken ? 0 : 0x80);
    EXPECT_EQ(open(1), 0);
  }
}

// The negotiated contract takes the club's open-to-talks terms; a contract worth nothing
// keeps its wage.
TEST_F(ContractOffers, NegotiatedTermsFollowTheOfferAndAWorthlessContractKeepsItsWage) {
  employ(1, 0);
  CONTRACT_OFFER talks = offer_record(1, 0, CONTRACT_OFFER_AWAITS_MANAGER);
  talks.terms = terms(1, 0);
  talks.terms.goal_bonus = 500;
  talks.terms.release_clauses[CLAUSE_MINIMUM_FEE] = CLAUSE_HELD;
  talks.terms.release_fee = 250000;
  talks.terms.end = current_date.add_days(1000);
  // Pushed straight into the list, so the kind and terms are exactly those set above and nothing
  // is scheduled for him.
  contract_manager->open_offers().push_back(talks);
  for (const int days : {700, 3}) {
    STAFF_CONTRACT k = terms(1, 0);
    k.end = current_date.add_days(static_cast<int16_t>(days));
    // The waiting offer for the same person and club supplies the bonus, the release fee and the
    // end date. The end comes out 1,000 days ahead whether k started with 700 days or 3, while the
    // wage is worked out separately.
    contract_manager->match_negotiated_terms(&k);
    EXPECT_EQ(+k.goal_bonus, 500) << days;
    EXPECT_EQ(+k.release_fee, 250000);
    EXPECT_TRUE(DATE(k.end).same_day_as(current_date.add_days(1000)));
    if (days == 3) EXPECT_EQ(+k.wage, 1000);  // nothing to measure the steps against
    EXPECT_GT(+k.wage, 0);
  }
}

// A trial is taken only when the club's rating of the move reaches the floor: 3.5 for a
// player, 0 without playing data.
TEST_F(ContractOffers, ATrialIsTakenOnlyAtTheRatingFloor) {
  transfer_manager = new SigningMarket;
  auto* market = static_cast<SigningMarket*>(transfer_manager);
  // The order matters: the second pass takes his playing data away and nothing puts it back, so
  // the pass that needs the data has to come first.
  for (const bool plays : {true, false}) {
    if (!plays) person(1)->player_data = NO_LINK;
    market->signed_.clear();
    contract_manager->make_contract_offer(terms(1, 3, CONTRACT_TRIAL), -1, -1, 11, 0, 0);
    contract_manager->decide_on_offers(person(1));
    EXPECT_EQ(market->signed_.size(), plays ? 1u : 0u) << plays;
    // Taken or refused, an answered offer leaves the list.
    EXPECT_TRUE(contract_manager->open_offers().empty());
  }
}

// The club's own rating of a trial decides it against the floor of 3.15: a free agent's
// days out tune the rating, so one rated 3.1 stays and one rated 3.2 goes on trial.
TEST_F(ContractOffers, ATrialRated31IsNeverChosen32Is) {
  transfer_manager = new SigningMarket;
  auto* market = static_cast<SigningMarket*>(transfer_manager);
  const SHORTLIST_MANAGER lists;
  // Tries each number of days from 0 to 104 since his last job and keeps the one whose rating lies
  // nearest the target. If no rating comes within 1 of it, best stays at -1 and the check on the
  // gap fails.
  auto days_for = [&](double target) {
    int best = -1;
    double gap = 1;
    for (int n = 0; n <= 104; ++n) {
      person(1)->club_job_date = current_date.subtract_days(static_cast<int16_t>(n));
      const double r = lists.rate_player_for_club(person(1), club(3), 0, 1, 8, nullptr);
      if (std::abs(r - target) < gap) gap = std::abs(r - target), best = n;
    }
    // A gap under 0.02 keeps the rating on the right side of the floor: at most 3.12 for the
    // target 3.1 and at least 3.18 for 3.2, with 3.15 between them.
    EXPECT_LT(gap, 0.02) << target;
    return best;
  };
  for (const auto& [target, taken] : {std::pair{3.1, false}, std::pair{3.2, true}}) {
    // The search leaves his job date at the last day it tried, so the chosen day has to be written
    // back before the offer is made.
    person(1)->club_job_date = current_date.subtract_days(static_cast<int16_t>(days_for(target)));
    market->signed_.clear();
    contract_manager->make_contract_offer(terms(1, 3, CONTRACT_TRIAL), -1, -1, 11, 0, 0);
    contract_manager->decide_on_offers(person(1));
    EXPECT_EQ(market->signed_.size(), taken ? 1u : 0u) << target;
  }
}

TEST_F(ContractOffers, AfterAnAcceptedOfferEveryOtherIsRefused) {
  employ(1, 0);
  contract_manager->open_offers().push_back(offer_record(1, 3, CONTRACT_OFFER_ACCEPTED, CONTRACT_TRIAL));
  // The accepted trial was pushed past the manager, so his count is set by hand. Refusing the
  // renewal must bring it from 2 back to 1.
  staff_runtime_of(1)->open_offers = 1;
  contract_manager->make_contract_offer(terms(1, 0), -1, -1, 11, 0, 0);
  contract_manager->decide_on_offers(person(1));
  ASSERT_EQ(contract_manager->open_offers().size(), 1u);
  EXPECT_EQ(+contract_manager->open_offers()[0].kind, CONTRACT_OFFER_ACCEPTED);
  EXPECT_EQ(open(1), 1);
}

TEST_F(ContractOffers, APendingBidPutsHisDecisionTwoDaysOn) {
  // A real market is needed here, since the pending bid is looked up among the offers it holds.
  create_transfer_manager();
  employ(1, 2);
  TRANSFER_OFFER bid;
  bid.person = 1;
  bid.buying_club = 3;
  bid.fee = 50000;
  ASSERT_NE(transfer_manager->add_transfer_offer(&bid), nullptr);
  ASSERT_TRUE(transfer_manager->has_pending_bid(person(1)));
  contract_manager->make_contract_offer(terms(1, 2), -1, -1, 11, 0, 0);
  // Taken on his decision date: the walk goes on past the record his decision adds.
  contract_manager->add_decision_date(1, current_date, 0, DECISION_CONTRACT_OFFERS);
  // His decision is due now, but the bid is still open, so he puts it off. That appends a new
  // record to the list being walked, and the index must stop at 1 without taking the new record as
  // well.
  contract_manager->process_decisions(current_date, 0);
  EXPECT_EQ(contract_manager->current_decision(), 1);
  const std::vector<DECISION_DATE> mine = decisions_of(1);
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(days_ahead(mine[0]), 2);
  EXPECT_EQ(+mine[0].slot, 0);
  // Putting the decision off answers nothing, so the offer stays open. The appended record is
  // counted as unsorted until the next sort.
  EXPECT_EQ(contract_manager->open_offers().size(), 1u);
  EXPECT_EQ(contract_manager->unsorted_decisions(), 1);
}

// ---- "contract.dat" ----

TEST_F(ContractOffers, TheMemberKeepsEveryRecordAndSavesAgainTheSame) {
  employ(1, 0);
  employ(2, 1);
  contract_manager->make_contract_offer(terms(1, 3), -1, -1, 11, 1, 0);
  contract_manager->make_contract_offer(terms(2, 4), -1, -1, 11, 1, 0);
  // Each list in the save gets at least one record, since an empty list would come back equal even
  // if its records were read wrongly.
  contract_manager->suspended_offers().push_back(offer_record(2, 5, CONTRACT_OFFER_OPEN));
  contract_manager->add_squad_status_offer(person(1), person(9), club(0), SQUAD_STATUS_KEY);
  TempDir dir;
  const std::string save = dir.path() + "/game.sav";
  ASSERT_EQ(contract_manager->save_to_disk(save.c_str()), 1);
  // Saving sorts the decisions first, so the bytes to compare with are taken after it.
  const std::vector<uint8_t> saved = contract_manager->member_bytes();
  EXPECT_EQ(contract_manager->unsorted_decisions(), 0);
  // The old manager goes before the new one is made, so whatever is found afterwards was read from
  // disk.
  destroy_contract_manager();
  save_version_id = CURRENT_SAVE_VERSION;
  create_contract_manager(save.c_str());
  ASSERT_NE(contract_manager, nullptr);
  EXPECT_EQ(contract_manager->member_bytes(), saved);
  EXPECT_EQ(contract_manager->open_offers().size(), 2u);
  EXPECT_EQ(contract_manager->suspended_offers().size(), 1u);
  EXPECT_EQ(contract_manager->decision_dates().size(), 2u);
  EXPECT_NE(contract_manager->find_squad_status_offer(person(1), person(9), club(0)), nullptr);

  // A member that cannot be read fails the restore.
  std::vector<uint8_t> bad = saved;
  const int16_t negative = -1;
  // Walks the layout to the count of open offers: the promise count and one record of 21 bytes,
  // the contract count and 76 bytes per contract, the decision count and two records of 14, then 4
  // more bytes. With two contracts that is 4 + 21 + 4 + 152 + 4 + 28 + 4 = 217.
  const std::size_t open_count = 4 + 21 + 4 + contract_manager->contract_count() * 76 + 4 + 2 * 14 + 4;
  std::memcpy(bad.data() + open_count, &negative, 2);
  BoxRecorder boxes;
  // A count of -1 must be turned down before it is used as a size. The load returns 0 and reports
  // it in one box.
  EXPECT_EQ(contract_manager->load_member(bad.data(), bad.size(), 254002), 0);
  EXPECT_EQ(boxes.count(), 1u);
  destroy_contract_manager();
  create_contract_manager((dir.path() + "/missing.sav").c_str());
  EXPECT_EQ(contract_manager, nullptr);
  // A missing save leaves the global pointer null, so a fresh manager is made to end the test with
  // one in place.
  create_contract_manager();
}

TEST_F(ContractOffers, AnOlderMemberMovesOldOfferDatesOnAndStartsWithTheTable) {
  contract_manager->open_offers().push_back(offer_record(1, 2, CONTRACT_OFFER_OPEN));
  contract_manager->open_offers().push_back(offer_record(3, 2, CONTRACT_OFFER_OPEN));
  contract_manager->suspended_offers().push_back(offer_record(4, 2, CONTRACT_OFFER_OPEN));
  contract_manager->open_offers()[0].terms.end.set(30, 1999);
  contract_manager->open_offers()[1].terms.end.set(30, 2000);
  contract_manager->suspended_offers()[0].terms.end.set(30, 1999);
  const std::vector<uint8_t> full = contract_manager->member_bytes();
  // No promises ahead of the table, and no version byte.
  const std::vector<uint8_t> older(full.begin() + 4, full.end() - 1);
  for (const bool with_version : {false, true}) {
    std::vector<uint8_t> member = older;
    if (with_version) member.push_back(7);
    // Both rounds pass the same save version, so the extra byte at the end is all that tells them
    // apart. The second load must also replace what the first one left in the lists.
    ASSERT_EQ(contract_manager->load_member(member.data(), member.size(), CONTRACT_STATUS_OFFERS_VERSION), 1);
    const DATE moved = contract_manager->open_offers()[0].terms.end;
    // Without the byte, the open offer ending in 1999 moves to 1 June 2002; months count from 0,
    // so 5 is June. The one ending in 2000 and the suspended one keep their dates.
    EXPECT_EQ(moved.get_year(), with_version ? 1999 : 2002);
    if (!with_version) {
      EXPECT_EQ(moved.get_month(), 5);
      EXPECT_EQ(moved.get_day_of_month(), 1);
    }
    EXPECT_EQ(DATE(contract_manager->open_offers()[1].terms.end).get_year(), 2000);
    EXPECT_EQ(DATE(contract_manager->suspended_offers()[0].terms.end).get_year(), 1999);
  }
  // Empty lists are written as a count of none and stay empty.
  contract_manager->open_offers().clear();
  contract_manager->suspended_offers().clear();
  const std::vector<uint8_t> empty = contract_manager->member_bytes();
  EXPECT_EQ(empty.size(), 4u + 4 + 4 + 4 + 2 + 2 + 1);
}

TEST_F(ContractOffers, LoansAreHeldToTheMainContractOnLoading) {
  employ(1, 0, 100);
  employ(2, 0, 600);
  STAFF_CONTRACT loan = terms(1, 3, CONTRACT_LOAN);
  loan.end = current_date.add_days(300);
  // The third argument files the loan beside the main contract and does not replace it.
  contract_manager->set_contract(person(1), loan, true);
  loan = terms(2, 3, CONTRACT_LOAN);
  loan.end = current_date.add_days(300);
  contract_manager->set_contract(person(2), loan, true);
  loan = terms(5, 3, CONTRACT_LOAN);
  contract_manager->set_contract(person(5), loan, true);
  club(3)->squad[4] = 5;
  club(1)->squad[7] = 5;
  // Squad lists belong to the clubs and not to this member, so what happens to them below is done
  // by the load itself.
  const std::vector<uint8_t> member = contract_manager->member_bytes();
  ASSERT_EQ(contract_manager->load_member(member.data(), member.size(), 254002), 1);
  // A loan cannot outlast the main contract: 300 days are cut to the 100 left on person 1's, while
  // person 2's 600 days leave his loan at 300. Person 5 has no main contract, so his loan is
  // dropped and he is taken out of both squads.
  EXPECT_EQ(DATE(contract_manager->get_loan_contract(person(1))->end).days_between(current_date), 100);
  EXPECT_EQ(DATE(contract_manager->get_loan_contract(person(2))->end).days_between(current_date), 300);
  EXPECT_EQ(contract_manager->get_loan_contract(person(5)), nullptr);
  EXPECT_EQ(+club(3)->squad[4], NO_LINK);
  EXPECT_EQ(+club(1)->squad[7], NO_LINK);
}

TEST_F(ContractOffers, SavingSortsOnlyTheDecisionsStillToCome) {
  const DATE today = current_date;
  CONTRACT_MANAGER& m = *contract_manager;
  // A handled decision later than those to come stays first.
  m.add_decision_date(1, today.add_days(9), 0, DECISION_CONTRACT_OFFERS);
  // Processing that day up to slot 2 also takes the record in slot 0, so one record is handled
  // although its date lies beyond those added next.
  m.process_decisions(today.add_days(9), 2);
  ASSERT_EQ(m.current_decision(), 1);
  m.add_decision_date(2, today.add_days(5), 2, DECISION_CONTRACT_OFFERS);
  m.add_decision_date(3, today.add_days(5), 1, DECISION_CONTRACT_OFFERS);
  m.schedule_decision(person(4), -1);  // counts the appended records as unsorted
  // Called for its side effect, the sort before writing; the bytes are not needed.
  m.member_bytes();
  ASSERT_EQ(m.decision_dates().size(), 4u);
  // Sorted by date, the handled record would move behind the others and the index of 1 would then
  // skip a decision still to come.
  EXPECT_EQ(+m.decision_dates()[0].person, -1);
  // Starts at 2 because each record is compared with the one before it, and record 0 is handled
  // and outside the sorted range.
  for (std::size_t i = 2; i < 4; ++i)
    EXPECT_FALSE(decision_date_before(m.decision_dates()[i], m.decision_dates()[i - 1])) << i;
  EXPECT_EQ(m.unsorted_decisions(), 0);
}

}  // namespace
