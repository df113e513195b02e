// A deal's second half and the move itself: the people's terms, the confirmations and
// delays, the completion, the money between the clubs and what the move does to a player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/cash.h"
#include "club/finance.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/clubs_jobs.h"
#include "database/index_globals.h"
#include "people/people_world.h"
#include "people/player_stats.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"

namespace {

// Tests start with one signed player, clubs in funds and an open market. They put a bid in the
// market, set its state or timing by hand to jump to the stage under test, then call the transfer
// manager directly or let next_slot() run the clock. Offers outlive a call, so tests that loop
// over cases end each round with clear_offers().
class PersonalTerms : public PeopleWorld {
 protected:
  // Person and club numbers are separate index spaces: person 1 and club 1 merely share a value.
  // Club 0 becomes the human one when SetUp gives it the manager from seat 0.
  static constexpr int kPlayer = 1, kSeller = 1, kBuyer = 2, kHuman = 0;

  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(101, 2001);
    time_slot = 0;
    // A fixed seed makes the random draws repeat from run to run, which the test that counts
    // rejections relies on.
    seed_random(88);
    // Funds are weighed as displayed.
    set_currency(0);
    create_contract_manager();
    create_transfer_manager();
    create_finance();
    // England's market is open all year here.
    transfer_manager->replace_rules(7, std::make_unique<RULES>(7, idx::ENGLAND, -1));
    for (int c = 0; c < kClubs; ++c) {
      club(c)->reputation = 5000;
      // This has to follow create_finance(), since the books are dereferenced here. The 50,000,000
      // covers the ordinary bids below, which range from nothing to a few hundred thousand.
      finance->get_club_finance(club(c))->book_income(ITEM_OTHER_INCOME, 50000000);
    }
    sign(kPlayer, kSeller);
    club(kHuman)->manager = seat_person_index(0);
    transfer_manager->daily_update(current_date, time_slot);
  }
  void TearDown() override {
    destroy_finance();
    destroy_squad_manager();
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  // Fields not named here keep the defaults of TRANSFER_OFFER. The pointer returned is the
  // manager's answer, not the local t, so a test can write state, loan or timing through it and
  // pass it back to the manager.
  TRANSFER_OFFER* bid(int buyer, int who = kPlayer, int32_t fee = 100000) {
    TRANSFER_OFFER t;
    t.person = who;
    t.buying_club = buyer;
    t.fee = fee;
    return transfer_manager->add_transfer_offer(&t);
  }
  // The buyer's terms offered and agreed, as the contract manager reports them.
  void terms_offered(TRANSFER_OFFER* o, int who, int club_id) {
    // Value-initialised, so the contract fields not set below don't hold leftover stack contents.
    STAFF_CONTRACT k{};
    k.person = who;
    k.club = club_id;
    k.type = CONTRACT_FIXED_TERM;
    k.wage = 2000;
    k.signing_fee = 5000;
    k.start = current_date;
    k.end = current_date.add_days(700);
    // The offer's id and serial both go with the contract, tying these terms to one transfer
    // offer. The person and club are parameters because a part-exchange needs terms for the other
    // man, with the selling club.
    contract_manager->make_contract_offer(k, o->id, o->serial, TRANSFER_JOB_PLAYER, 0, 0);
  }
  // A day has three slots, 0 to 2. From slot 0 the clock goes to slot 1 on the same date; from
  // slot 2 it goes to slot 0 of the next day. The clock moves first, so the update sees the new
  // time.
  void next_slot() {
    if (time_slot == 2) {
      time_slot = 0;
      current_date = current_date.add_days(1);
    } else {
      ++time_slot;
    }
    transfer_manager->daily_update(current_date, time_slot);
  }
  const CLUB_FINANCE* books(int c) { return finance->get_club_finance(club(c)); }
};

TEST_F(PersonalTerms, ADealBetweenTwoComputerClubsRunsToItsEnd) {
  TRANSFER_OFFER* o = bid(kBuyer, kPlayer, 250000);
  ASSERT_NE(o, nullptr);
  // Kept so that the offer can be looked up afresh after the daily update instead of through the
  // old pointer.
  const int32_t id = o->id;
  std::vector<int> states{o->state};
  // Written by hand to skip the seller's answer to the bid; schedule_decision() then carries the
  // deal on from there.
  o->state = TRANSFER_STATE_ACCEPTED;
  transfer_manager->schedule_decision(o, 0, 1);
  states.push_back(o->state);
  terms_offered(o, kPlayer, kBuyer);
  states.push_back(o->state);
  transfer_manager->contract_accepted(person(kPlayer), id, TRANSFER_JOB_PLAYER);
  // Both computer clubs confirm at once; the move is the next slot's.
  states.push_back(o->state);
  next_slot();
  states.push_back(transfer_manager->get_offer(id)->state);
  // One entry for each stage: 0 for the new bid, 5 once accepted and scheduled, 7 with terms
  // offered, 14 when he has agreed and both clubs have confirmed, 20 after the next slot has moved
  // him.
  EXPECT_EQ(states, (std::vector<int>{0, 5, 7, 14, 20}));
  EXPECT_EQ(+person(kPlayer)->club, kBuyer);
  const STAFF_CONTRACT* now = contract_manager->get_contract(person(kPlayer));
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(+now->club, kBuyer);
  EXPECT_EQ(+now->wage, 2000);
  // The fee once each way, the signing-on fee by the buyer.
  EXPECT_EQ(+books(kBuyer)->this_season.players_bought, 250000);
  EXPECT_EQ(+books(kSeller)->this_season.players_sold, 250000);
  // Guards against the fee being booked on the wrong side: the seller's sale must not also appear
  // among its purchases.
  EXPECT_EQ(+books(kSeller)->this_season.players_bought, 0);
  EXPECT_EQ(+books(kBuyer)->this_season.signing_fees, 5000);
  ASSERT_EQ(transfer_manager->past_transfers().size(), 1u);
  const PAST_TRANSFER h = transfer_manager->past_transfers()[0];
  EXPECT_EQ(+h.buyer, kBuyer);
  EXPECT_EQ(+h.seller, kSeller);
  EXPECT_EQ(+h.fee, 250000);
  EXPECT_EQ(+h.kind, PAST_TRANSFER_FEE);
}

TEST_F(PersonalTerms, AgreedTermsEndTheRivalOffersForTwentyDays) {
  TRANSFER_OFFER* o = bid(kBuyer);
  const TRANSFER_OFFER* r1 = bid(3);
  const TRANSFER_OFFER* r2 = bid(4);
  ASSERT_TRUE(o && r1 && r2);
  o->state = TRANSFER_STATE_CONTRACT_OFFERED;
  // Held by the seller's board: the confirmations wait, the rivals end.
  o->timing = 2;
  transfer_manager->contract_accepted(person(kPlayer), o->id, TRANSFER_JOB_PLAYER);
  for (const TRANSFER_OFFER* r : {r1, r2}) {
    // The rivals were plain bids, yet they come to rest in this state. The talk count checked next
    // is what marks their talks as ended.
    EXPECT_EQ(r->state, TRANSFER_STATE_AGREED_LOAN);
    EXPECT_EQ(+r->talk_count, TRANSFER_TALKS_ENDED);
    EXPECT_EQ(r->decision_date.days_between(current_date), 20);
  }
}

TEST_F(PersonalTerms, HisWordOnAnEndedDealMovesNobody) {
  // Run for a purchase and for a loan, since acceptance could otherwise move him by either route.
  for (const int8_t loan : {0, 1}) {
    SCOPED_TRACE(+loan);
    TRANSFER_OFFER* o = bid(kBuyer);
    o->loan = loan;
    // The terms must be on the table before the deal is ended. Without them the later check that
    // no contract offer remains would pass without proving anything.
    terms_offered(o, kPlayer, kBuyer);
    // Another deal for him ended this one before he answered.
    transfer_manager->end_offers_for_person(person(kPlayer));
    ASSERT_TRUE(TRANSFER_MANAGER::is_offer_finished(o));
    transfer_manager->contract_accepted(person(kPlayer), o->id, TRANSFER_JOB_PLAYER);
    // The late acceptance leaves the ended offer as it was, and he keeps his club and contract.
    // This state is expected for both values of loan, so it can't be read as proof of a loan.
    EXPECT_EQ(o->state, TRANSFER_STATE_AGREED_LOAN);
    EXPECT_EQ(+person(kPlayer)->club, kSeller);
    EXPECT_EQ(+contract_manager->get_contract(person(kPlayer))->club, kSeller);
    EXPECT_EQ(contract_manager->get_loan_contract(person(kPlayer)), nullptr);
    EXPECT_EQ(contract_manager->has_offer_from(person(kPlayer), club(kBuyer)), nullptr);
    transfer_manager->clear_offers();
  }
}

TEST_F(PersonalTerms, ALoanIntoAFullSquadIsCancelled) {
  // The same person fills each place, which is enough here: what matters is that no place is free
  // for the loaned player.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(kBuyer)->squad[i] = 20;
  TRANSFER_OFFER* o = bid(kBuyer);
  o->loan = 1;
  o->state = TRANSFER_STATE_TALKS;
  transfer_manager->contract_accepted(person(kPlayer), o->id, TRANSFER_JOB_PLAYER);
  EXPECT_EQ(o->state, TRANSFER_STATE_CLOSED);
  EXPECT_EQ(o->decision_date.days_between(current_date), 5);
  EXPECT_EQ(+person(kPlayer)->club, kSeller);
}

TEST_F(PersonalTerms, ARefusingExchangePlayerRaisesTheFeeOnce) {
  sign(5, kHuman);
  // The seller is the human club: nobody answers the changed offer at once.
  sign(kPlayer, kHuman);
  TRANSFER_OFFER* o = bid(kBuyer, kPlayer, 100000);
  o->exchange_players.push_back({5, 1, 0, TRANSFER_JOB_PLAYER});
  // Worked out before the refusal, so the expected fee doesn't depend on anything that call
  // changes. If he were worth 40,000, the bid of 100,000 would become 140,000.
  const int64_t value = contract_manager->compute_staff_value(person(5), club(kBuyer), 0, -1);
  transfer_manager->contract_refused(person(5), o->id, 1);
  EXPECT_EQ(o->fee, 100000 + value);
  // With his entry gone, his value can't be added to the fee a second time.
  EXPECT_TRUE(o->exchange_players.empty());
}

TEST_F(PersonalTerms, ARefusedMoveToABiggerClubMakesHimTalkedAbout) {
  const struct {
    int16_t own, buyer, his;
    int16_t after;
  } cases[] = {
      {3000, 8000, 4000, 4375},  // a big club: 0.075 of the gap
      {3000, 8000, 5000, 5250},  // he is well known already: 0.05
      {3000, 4000, 4000, 4025},  // a middling club: 0.025
      {5000, 4000, 4000, 4000},  // a smaller club: nothing
  };
  // The gap is between the two clubs' reputations, not between the buyer's and the player's. In
  // the first case 8000 - 3000 = 5000, and 0.075 of that is 375, so 4000 becomes 4375. In the
  // third, 0.025 of 1000 adds 25.
  for (const auto& c : cases) {
    club(kSeller)->reputation = c.own;
    club(kBuyer)->reputation = c.buyer;
    player(kPlayer)->current_reputation = c.his;
    TRANSFER_OFFER* o = bid(kBuyer);
    transfer_manager->contract_refused(person(kPlayer), o->id, 0);
    EXPECT_EQ(+player(kPlayer)->current_reputation, c.after) << c.buyer << " " << c.his;
    EXPECT_EQ(o->state, TRANSFER_STATE_AGREED_LOAN);
    transfer_manager->clear_offers();
  }
}

// The first confirmation only records the seller's side. The second decides by timing: 0 makes the
// deal due in the next slot, while 3 parks it as a future move.
TEST_F(PersonalTerms, BothConfirmationsMoveNowOrOnTheAgreedDate) {
  const struct {
    uint8_t timing;
    int8_t state;
  } cases[] = {{0, TRANSFER_STATE_BOTH_CONFIRMED}, {3, TRANSFER_STATE_AGREED_FUTURE}};
  for (const auto& c : cases) {
    TRANSFER_OFFER* o = bid(kBuyer);
    o->state = TRANSFER_STATE_TERMS_AGREED;
    o->timing = c.timing;
    transfer_manager->confirm_offer(o, club(kSeller));
    EXPECT_EQ(o->state, TRANSFER_STATE_SELLER_CONFIRMED);
    transfer_manager->confirm_offer(o, club(kBuyer));
    EXPECT_EQ(o->state, c.state) << +c.timing;
    if (c.state == TRANSFER_STATE_BOTH_CONFIRMED) {
      EXPECT_EQ(o->decision_date.days_between(current_date), 0);
      // Slot 0 is current, so the deal falls due in slot 1 of the same day, the slot that
      // next_slot() would reach.
      EXPECT_EQ(o->decision_time, time_slot + 1);
    }
    transfer_manager->clear_offers();
  }
}

TEST_F(PersonalTerms, TheSecondDelayIsRejectedThreeTimesInFour) {
  int rejected = 0;
  constexpr int kTries = 400;
  for (int i = 0; i < kTries; ++i) {
    TRANSFER_OFFER* o = bid(kBuyer);
    o->state = TRANSFER_STATE_TERMS_AGREED;
    // One delay already counts against this offer, so the call below is the second.
    o->talk_count = 1;
    transfer_manager->delay_offer(o, club(kBuyer), 0);
    if (o->state == TRANSFER_STATE_REJECTED) ++rejected;
    else EXPECT_EQ(o->state, TRANSFER_STATE_BUYER_DELAY);
    // Each try starts with no earlier offer from the same club for the same player.
    transfer_manager->clear_offers();
  }
  // Of 400 tries about 300 should be rejected, and the two bounds accept 261 to 339. The standard
  // deviation is about 8.7, so 40 leaves room for more than four of them.
  EXPECT_GT(rejected, kTries * 3 / 4 - 40);
  EXPECT_LT(rejected, kTries * 3 / 4 + 40);
}

// England's window has closed: no club may buy (a seller is not buying).
class WindowShut : public RULES {
 public:
  WindowShut() : RULES(7, idx::ENGLAND, -1) {}
  // The offer's own buyer is refused and any other club passes, so the selling side of a deal
  // isn't blocked. The reason pointer may be null and is written only on a refusal.
  int can_buy(const TRANSFER_OFFER* offer, const CLUB* club, const DATE&, int* reason) override {
    if (club->id != offer->buying_club) return 1;
    if (reason) *reason = 9;
    return 0;
  }
};

TEST_F(PersonalTerms, AConfirmedDealGoesThroughTheDayAfterTheWindowClosed) {
  transfer_manager->replace_rules(7, std::make_unique<WindowShut>());
  // Confirms that the buyer really falls under the shut window. Otherwise the first case could
  // succeed simply because the market was open.
  ASSERT_EQ(transfer_manager->find_club_rules(club(kBuyer)), transfer_manager->get_rules(7));
  const struct {
    int window_closed;
    int8_t state;
    int32_t club;
  } cases[] = {{1, TRANSFER_STATE_DONE, kBuyer}, {0, TRANSFER_STATE_CLOSED, kSeller}};
  for (const auto& c : cases) {
    // The first case moves him to the buyer, so he has to be signed back before the second can
    // show that he stays put.
    sign(kPlayer, kSeller);
    TRANSFER_OFFER* o = bid(kBuyer, kPlayer, 0);
    o->state = TRANSFER_STATE_BOTH_CONFIRMED;
    // Under the same refusing rules, 1 lets the confirmed deal through and 0 closes it without a
    // move.
    transfer_manager->complete_offer(o, c.window_closed);
    EXPECT_EQ(o->state, c.state) << c.window_closed;
    EXPECT_EQ(+person(kPlayer)->club, c.club);
    transfer_manager->clear_offers();
  }
}

TEST_F(PersonalTerms, TheMoveSetsTheLevelHeIsSeenAtAndTheSellersFloor) {
  const struct {
    int32_t fee;
    int16_t buyer_reputation;
    int16_t level;
  } cases[] = {
      {10000000, 2000, 7500},
      {2000000, 2000, 1000},
      {2000000, 5000, 1500},  // the club's own floor: 5000 / 2 - 1000
      {100000000, 2000, 9500},
  };
  for (const auto& c : cases) {
    // Both the player and the clubs are reset each round, because the move changes his club and
    // the two reputations.
    sign(kPlayer, kSeller);
    club(kBuyer)->reputation = c.buyer_reputation;
    // Set so low that the reputation lost by selling would take it below zero; the test expects it
    // to stop at 0.
    club(kSeller)->reputation = 50;
    // Starting from zero, the level read after the move must have come from the move itself.
    player(kPlayer)->current_reputation = player(kPlayer)->home_reputation = 0;
    player(kPlayer)->world_reputation = 9000;
    TRANSFER_OFFER* o = bid(kBuyer, kPlayer, c.fee);
    transfer_manager->carry_out_transfer(o);
    EXPECT_EQ(+person(kPlayer)->club, kBuyer);
    // The buyer's reputation rose by 90 before the floor was read.
    const int16_t floor = static_cast<int16_t>((c.buyer_reputation + 90) / 2 - 1000);
    // The higher of the fee's level and the club's floor wins. For the third case the floor is
    // (5000 + 90) / 2 - 1000 = 1545, above the listed 1500, so 1545 is expected. For a buyer at
    // 2000 the floor is 45 and the level stands.
    EXPECT_EQ(+player(kPlayer)->current_reputation, std::max(c.level, floor)) << c.fee;
    EXPECT_EQ(+club(kSeller)->reputation, 0);
    transfer_manager->clear_offers();
  }
}

TEST_F(PersonalTerms, ALoanMadePermanentRecordsOneCareerMove) {
  ASSERT_EQ(create_player_stats(), 1);
  STAFF_CONTRACT loan{};
  ASSERT_TRUE(loan.make_offer(person(kPlayer), club(kBuyer), current_date.add_days(90), 100, 1, 1));
  contract_manager->complete_move(loan);
  ASSERT_NE(contract_manager->get_loan_contract(person(kPlayer)), nullptr);
  ASSERT_EQ(+person(kPlayer)->club, kBuyer);
  // One senior-club line a move.
  auto moves = [this] {
    int n = 0;
    for (const CAREER_ENTRY& e : player_stats->get_history(person(kPlayer))) n += e.scope() == STAT_SENIOR_CLUB;
    return n;
  };
  // Counted after the loan has begun, so whatever the loan itself wrote to his history is left out
  // of the comparison.
  const int before = moves();
  // The buyer is the club he is already on loan to, so his club stays the same while the loan
  // contract gives way to a full one.
  transfer_manager->carry_out_transfer(bid(kBuyer, kPlayer, 300000));
  EXPECT_EQ(contract_manager->get_loan_contract(person(kPlayer)), nullptr);
  ASSERT_NE(contract_manager->get_contract(person(kPlayer)), nullptr);
  EXPECT_EQ(+contract_manager->get_contract(person(kPlayer))->club, kBuyer);
  EXPECT_EQ(+person(kPlayer)->club, kBuyer);
  EXPECT_EQ(moves(), before + 1);
  EXPECT_EQ(+books(kSeller)->this_season.players_sold, 300000);
  // One place, at his new club.
  auto places = [this](int c) {
    // Counts places instead of stopping at the first, so a player listed twice in one squad shows
    // up as 2.
    int n = 0;
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) n += club(c)->squad[i] == kPlayer;
    return n;
  };
  EXPECT_EQ(places(kBuyer), 1);
  EXPECT_EQ(places(kSeller), 0);
}

// After every move of the market each player on a club's list holds a contract with it,
// and only a player away on loan is on two lists: his own club's and the borrower's.
TEST_F(PersonalTerms, EveryPlayerOnAClubsListHoldsAContractWithItAfterEachMove) {
  // Returns a description of each breach, so that comparing with an empty list prints who is wrong
  // and where. Squad places below zero are empty and skipped.
  auto faults = [this] {
    std::vector<std::string> out;
    std::vector<int> lists(kPeople, 0);
    for (int c = 0; c < kClubs; ++c)
      for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
        const int p = club(c)->squad[i];
        if (p < 0) continue;
        ++lists[p];
        // The check is against the club whose list he is on, so a contract held elsewhere doesn't
        // excuse him.
        if (!contract_manager->get_contract_with_club(person(p), club(c)))
          out.push_back("person " + std::to_string(p) + " at club " + std::to_string(c) + " without a contract");
      }
    for (int p = 0; p < kPeople; ++p)
      if (lists[p] > (contract_manager->get_loan_contract(person(p)) ? 2 : 1))
        out.push_back("person " + std::to_string(p) + " on " + std::to_string(lists[p]) + " lists");
    return out;
  };
  // A failed ASSERT here returns from the lambda only; the test goes on to its next step.
  auto loan_to = [this](int p, int c) {
    STAFF_CONTRACT loan{};
    ASSERT_TRUE(loan.make_offer(person(p), club(c), current_date.add_days(90), 100, 1, 1));
    contract_manager->complete_move(loan);
  };
  const int kThird = 3, kExchange = 5, kReleased = 6;
  sign(kExchange, kBuyer);
  sign(kReleased, kSeller);
  const std::vector<std::string> none;
  // A fee move, and back again.
  transfer_manager->carry_out_transfer(bid(kBuyer, kPlayer, 100000));
  EXPECT_EQ(faults(), none) << "a fee move";
  transfer_manager->carry_out_transfer(bid(kSeller, kPlayer, 100000));
  EXPECT_EQ(faults(), none) << "a fee move back";
  // A loan, and its end.
  loan_to(kPlayer, kBuyer);
  EXPECT_EQ(faults(), none) << "a loan";
  contract_manager->end_loan(person(kPlayer));
  EXPECT_EQ(faults(), none) << "a loan's end";
  // A loan made permanent; then a loan sold on to a third club.
  loan_to(kPlayer, kBuyer);
  transfer_manager->carry_out_transfer(bid(kBuyer, kPlayer, 100000));
  EXPECT_EQ(faults(), none) << "a loan made permanent";
  loan_to(kPlayer, kSeller);
  // At this point club 2 owns him and club 1 has him on loan. The sale to club 3 must clear both
  // of their lists and end the loan.
  transfer_manager->carry_out_transfer(bid(kThird, kPlayer, 100000));
  EXPECT_EQ(faults(), none) << "a loan sold on";
  EXPECT_EQ(contract_manager->get_loan_contract(person(kPlayer)), nullptr);
  // A part-exchange: the buyer's man goes the other way on the seller's terms.
  constexpr int kSold = 7;
  sign(kSold, kSeller);
  TRANSFER_OFFER* o = bid(kBuyer, kSold, 50000);
  o->exchange_players.push_back({kExchange, TRANSFER_TERMS_AGREED, 0, TRANSFER_JOB_PLAYER});
  // The exchange player joins the selling club, so his terms name that club and not the buyer.
  terms_offered(o, kExchange, kSeller);
  transfer_manager->carry_out_transfer(o);
  EXPECT_EQ(faults(), none) << "a part-exchange";
  EXPECT_EQ(+contract_manager->get_contract(person(kExchange))->club, kSeller);
  // A release; a deal that collapses moves nobody.
  transfer_manager->free_transfer_staff(person(kReleased), club(kSeller), 0, -1, 0);
  EXPECT_EQ(faults(), none) << "a release";
  TRANSFER_OFFER* lost = bid(kThird, kExchange, 10000);
  // Confirmed by both sides, the deal is at the point where the next step would be the move, and
  // the collapse must still leave the squads alone.
  lost->state = TRANSFER_STATE_BOTH_CONFIRMED;
  transfer_manager->collapse_offer(lost, club(kThird), 3);
  EXPECT_EQ(faults(), none) << "a collapse";
}

// A loan club that buys the player takes him from the side of his club that kept his place
// while he was away: a B team's list would keep him without a contract.
TEST_F(PersonalTerms, ALoanMadePermanentLeavesTheBTeamThatKeptHisPlace) {
  constexpr int kBTeam = 4;
  // These indexes are globals shared with other tests. The members copy them on construction,
  // before they are overwritten below, and the destructor puts them back even when a failed ASSERT
  // leaves the test early.
  struct Restore {
    int32_t spain = idx::SPAIN, first = idx::REAL_MADRID_C_F_, second = idx::REAL_MADRID_C_F__B;
    ~Restore() {
      idx::SPAIN = spain;
      idx::REAL_MADRID_C_F_ = first;
      idx::REAL_MADRID_C_F__B = second;
    }
  } restore;
  // The seller's own nation plays the part of Spain, so the loop below in effect only brings the B
  // team into that nation.
  idx::SPAIN = club(kSeller)->nation;
  idx::REAL_MADRID_C_F_ = kSeller;
  idx::REAL_MADRID_C_F__B = kBTeam;
  for (int c : {kSeller, kBTeam}) {
    club(c)->nation = idx::SPAIN;
    club(c)->linked_club_flag = 1;
  }
  auto listed = [this](int c) {
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
      if (club(c)->squad[i] == kPlayer) return true;
    return false;
  };
  // Takes him off the first team's list and puts him on the B team's, while the club that later
  // sells him remains the first team.
  remove_staff_club_job(club(kSeller), person(kPlayer), &current_date, 1, 0);
  set_staff_club_job(club(kBTeam), person(kPlayer), JOB_PLAYER, &current_date, 1, 0);
  STAFF_CONTRACT loan{};
  ASSERT_TRUE(loan.make_offer(person(kPlayer), club(kBuyer), current_date.add_days(90), 100, 1, 1));
  contract_manager->complete_move(loan);
  // If the loan had already removed him from the B team, the check after the sale would prove
  // nothing.
  ASSERT_TRUE(listed(kBTeam));
  transfer_manager->carry_out_transfer(bid(kBuyer, kPlayer, 100000));
  EXPECT_EQ(+person(kPlayer)->club, kBuyer);
  EXPECT_TRUE(listed(kBuyer));
  EXPECT_FALSE(listed(kBTeam));
  EXPECT_FALSE(listed(kSeller));
}

TEST_F(PersonalTerms, AFreeMoveAtTheEndOfHisContractIsKindFour) {
  // A zero fee alone isn't the whole case: approach and timing are also set by hand to make it a
  // move at the end of his contract. Nothing is then booked as a purchase.
  TRANSFER_OFFER* o = bid(kBuyer, kPlayer, 0);
  o->approach = 1;
  o->timing = 4;
  transfer_manager->carry_out_transfer(o);
  ASSERT_EQ(transfer_manager->past_transfers().size(), 1u);
  EXPECT_EQ(+transfer_manager->past_transfers()[0].kind, PAST_TRANSFER_FREE);
  EXPECT_EQ(+transfer_manager->past_transfers()[0].fee, 0);
  EXPECT_EQ(+books(kBuyer)->this_season.players_bought, 0);
}

TEST_F(PersonalTerms, ALostScoutIsReplacedByTheFirstUnattachedOneOfTheNation) {
  constexpr int8_t kScout = 9;
  for (int i : {10, 11, 12}) {
    person(i)->club_job = kScout;
    person(i)->club = NO_LINK;
  }
  // Person 10 comes first by index but is of another nation, so the choice must pass over him and
  // fall on 11. Person 12 shows that filling one post takes one man.
  person(10)->nationality = idx::ITALY;
  // The club was after him for its staff: once he has the post it pursues him no more.
  SHORTLIST_MANAGER* lists = transfer_manager->get_shortlist_manager();
  lists->add_pursuit(person(11), club(kSeller));
  transfer_manager->fill_vacant_job(club(kSeller), kScout);
  EXPECT_FALSE(lists->is_pursuing(person(11), club(kSeller)));
  EXPECT_EQ(+person(11)->club, kSeller);
  EXPECT_EQ(+person(12)->club, NO_LINK);
  EXPECT_EQ(+person(10)->club, NO_LINK);
  // He comes on a contract of the club's, as his post.
  const STAFF_CONTRACT* signed_on = contract_manager->get_contract_with_club(person(11), club(kSeller));
  ASSERT_NE(signed_on, nullptr);
  EXPECT_GT(signed_on->wage, 0);
  EXPECT_EQ(+person(11)->club_job, kScout);
  // The post pays no more than the club's ceiling for it, whatever he would ask.
  EXPECT_LE(signed_on->wage, books(kSeller)->max_staff_wage(kScout));
}

}  // namespace
