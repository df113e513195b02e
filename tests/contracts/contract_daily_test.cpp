// The contracts' evening pass: values, loans that end, renewals, rolling contracts and the
// free-agency decision.
#include <gtest/gtest.h>

#include <vector>

#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/player.h"
#include "database/staff.h"
#include "people/people_world.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

// A manager whose news are counted and whose clubs' shortlists hold the people named.
class PassManager : public CONTRACT_MANAGER {
 public:
  using CONTRACT_MANAGER::CONTRACT_MANAGER;
  // Stands in for the base poster and keeps just the reason, in posting order, so an empty list
  // proves that no leaving news was posted through this manager.
  void post_leaves_club_news(const STAFF_CONTRACT*, int reason, int) override { leaves.push_back(reason); }
  void post_bosman_decision_news(const STAFF_CONTRACT*) override { ++bosman; }
  std::vector<int32_t> shortlisted;
  std::vector<int> leaves;
  int bosman = 0;

 protected:
  // The club is ignored: a person named in the list counts as shortlisted whichever club asks.
  bool on_shortlist(const CLUB*, const STAFF* person) override {
    for (int32_t p : shortlisted)
      if (p == person->id) return true;
    return false;
  }
};

// A small world at a fixed date with like-minded staff, so that a test sets only what its case
// turns on. Each test builds contracts with contract(), runs the evening with pass(), then reads
// the state and what the manager recorded.
class DailyPass : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(101, 2001);  // an odd day of the year
    game_start_date.set(1, 2001);
    // Kept so that TearDown can put the flag back as it was.
    kept_running = game_running;
    game_running = 1;
    // A fixed seed gives each test the same draws on every run.
    seed_random(5);
    for (int i = 0; i < kPeople; ++i) {
      STAFF* s = person(i);
      s->club = NO_LINK;
      s->club_job = 0;
      // Day 40 has passed by day 101, so 2001 less 1975 gives the age of 26 set below.
      s->birth_date = make_record_date(40, 1975);
      s->age = 26;
      s->loyalty = 10;
      s->ambition = 10;
    }
    for (int i = 0; i < kClubs; ++i) club(i)->reputation = 5000;
    manager = new PassManager(db_staff_count);
    // The global and the fixture's pointer are one object, so code that goes through the global
    // also reaches the overrides above.
    contract_manager = manager;
    create_transfer_manager();
  }
  void TearDown() override {
    destroy_finance();
    destroy_transfer_manager();
    game_running = kept_running;
    current_date = DATE();
    game_start_date = DATE();
    PeopleWorld::TearDown();
  }
  // Signs person i as a player of club c on a contract begun 400 days ago. A negative days_left
  // puts the end in the past: -32 means it ran out 32 days ago. The result is the contract the
  // manager holds, so tests change its listing or grievances in place before the pass.
  STAFF_CONTRACT* contract(int i, int c, int type, int days_left, int status = SQUAD_STATUS_KEY) {
    STAFF* s = person(i);
    set_staff_club_job(club(c), s, JOB_PLAYER, &current_date, 1, 0);
    STAFF_CONTRACT k{};
    k.club = c;
    k.type = static_cast<uint8_t>(type);
    k.wage = 1000;
    k.goal_bonus = k.assist_bonus = k.clean_sheet_bonus = -1;
    k.agreed_transfer = -1;
    k.start = current_date.subtract_days(400);
    k.end = current_date.add_days(static_cast<int16_t>(days_left));
    set_squad_status(k, status);
    // The person carries his own copy of the end and the wage; both must agree with the contract.
    s->contract_end = k.end;
    s->wage = k.wage;
    return manager->set_contract(s, k);
  }
  // Moves the date first and then runs a single pass, however many days are given; with 0 the pass
  // runs on the present date.
  void pass(int days = 0) {
    current_date = current_date.add_days(static_cast<int16_t>(days));
    manager->daily_update(current_date, 2, 1);
  }
  PassManager* manager = nullptr;
  uint8_t kept_running = 0;
};

TEST_F(DailyPass, ComputerClubPlayerIsRevaluedOnOddDaysOnly) {
  contract(3, 0, CONTRACT_FIXED_TERM, 900);
  person(3)->value = 12345;
  pass(1);  // day 102
  EXPECT_EQ(+person(3)->value, 12345);
  pass(1);  // day 103
  EXPECT_NE(+person(3)->value, 12345);
  EXPECT_TRUE(manager->get_contract(person(3))->listing & CONTRACT_LISTED_AUTO_PRICE);
}

TEST_F(DailyPass, RecalledLoanEndsTheNextDayWithoutTheLoanNews) {
  contract(4, 0, CONTRACT_FIXED_TERM, 900);
  STAFF_CONTRACT loan{};
  loan.person = 4;
  loan.club = 1;
  loan.type = CONTRACT_LOAN;
  loan.agreed_transfer = -1;
  loan.start = current_date.subtract_days(10);
  loan.end = current_date.add_days(90);
  manager->complete_move(loan);
  ASSERT_NE(manager->get_loan_contract(person(4)), nullptr);
  ASSERT_EQ(+person(4)->club, 1);
  manager->recall_loan(person(4), club(0));
  pass(0);
  // The recall alone does not end the loan: a pass on the same day leaves it standing.
  EXPECT_NE(manager->get_loan_contract(person(4)), nullptr);
  pass(1);
  EXPECT_EQ(manager->get_loan_contract(person(4)), nullptr);
  EXPECT_EQ(+person(4)->club, 0);
  EXPECT_TRUE(manager->leaves.empty());
}

TEST_F(DailyPass, RollingContractPlayerWhoWantsToLeaveGoesAfter32Days) {
  // Listed by his club, unhappy and of little loyalty, he wants to leave.
  struct Case {
    int job, days_past;
    bool leaves;
  } cases[] = {{JOB_PLAYER, 31, false}, {JOB_PLAYER, 32, true}, {JOB_PLAYER_MANAGER, 32, false}};
  // People are numbered in case order, so case 2, the player-manager, is person 2 in the checks
  // after the pass.
  int i = 0;
  for (const Case& c : cases) {
    STAFF_CONTRACT* k = contract(i, 0, CONTRACT_ROLLING, -c.days_past);
    k->listing = CONTRACT_LISTED_BY_CLUB;
    k->grievances = 1u << 2;
    person(i)->club_job = static_cast<int8_t>(c.job);
    ++i;
  }
  pass(0);
  for (int j = 0; j < i; ++j) {
    EXPECT_EQ(transfer_manager->is_free_transfer_staff(person(j)), cases[j].leaves) << j;
  }
  // The player-manager gives up playing: out of the squad, manager only.
  EXPECT_EQ(+person(2)->club_job, 5);
  for (int s = 0; s < CLUB_SQUAD_SIZE; ++s) EXPECT_NE(+club(0)->squad[s], 2);
}

TEST_F(DailyPass, FreeAgencyDecisionAt31InFranceNotAt32) {
  idx::FRANCE = idx::ITALY;  // the third nation stands in for it
  club(1)->nation = idx::FRANCE;
  for (int age : {31, 32}) {
    const int i = age == 31 ? 5 : 6;
    STAFF_CONTRACT* k = contract(i, 1, CONTRACT_FIXED_TERM, 152);
    k->listing = CONTRACT_LISTED_BY_REQUEST;
    // The spare 100 days outweigh the leap days: 31 * 365 + 100 is 11415 days, some three months
    // past the 31st birthday, so the birth date and the age agree.
    person(i)->birth_date = current_date.subtract_days(static_cast<int16_t>(age * 365 + 100));
    person(i)->age = static_cast<int16_t>(age);
    player(i)->home_reputation = 4000;
  }
  pass(0);
  EXPECT_EQ(+manager->get_contract(person(5))->bosman, 1);
  EXPECT_EQ(+manager->get_contract(person(6))->bosman, 0);
  EXPECT_EQ(manager->bosman, 1);
}

// The two contracts are alike, with the key status that contract() gives by default, and only
// person 7 is shortlisted. The ratio of the wages offered therefore shows the shortlist's effect
// alone, whatever the base wage; the tolerance leaves room for rounding.
TEST_F(DailyPass, KeyPlayerWith182DaysLeftIsOfferedMoreWhenShortlisted) {
  contract(7, 2, CONTRACT_FIXED_TERM, 182);
  contract(8, 2, CONTRACT_FIXED_TERM, 182);
  manager->shortlisted = {7};
  pass(0);
  const CONTRACT_OFFER* listed = manager->has_offer_from(person(7), club(2));
  const CONTRACT_OFFER* plain = manager->has_offer_from(person(8), club(2));
  ASSERT_NE(listed, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_NEAR(static_cast<double>(listed->terms.wage) / plain->terms.wage, 1.1, 0.01);
}

TEST_F(DailyPass, RenewalTheClubCannotAffordIsTurnedDownWithTheNews) {
  create_finance();
  club(2)->status = CLUB_AMATEUR;  // it can afford no wage at all
  contract(9, 2, CONTRACT_FIXED_TERM, 182);
  manager->shortlisted = {9};
  // Read before the pass, so the check below counts only what this pass posts.
  const int news = manager->answer_news_posted();
  pass(0);
  EXPECT_EQ(manager->has_offer_from(person(9), club(2)), nullptr);
  EXPECT_EQ(manager->answer_news_posted(), news + 1);
  EXPECT_TRUE(staff_runtime_of(9)->flags & 0x80);
}

}  // namespace
