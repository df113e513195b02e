// Signing accepted terms, loans that are recalled, and the contract effects of a match.
#include <gtest/gtest.h>

#include "club/finance.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/match_record.h"
#include "people/people_world.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

// The news the contracts would post, counted.
class CountingManager : public CONTRACT_MANAGER {
 public:
  using CONTRACT_MANAGER::CONTRACT_MANAGER;
  // Each override takes the place of the posting and only records the call, so a test can read
  // afterwards what would have been told. The leaving news keeps its reasons in order and drops
  // the last argument.
  void post_trial_cancelled_news(const STAFF_CONTRACT*) override { ++trial_cancelled; }
  void post_loan_ended_news(const STAFF*, const CLUB*) override { ++recalled; }
  void post_leaves_club_news(const STAFF_CONTRACT*, int reason, int) override { leaves.push_back(reason); }
  int trial_cancelled = 0, recalled = 0;
  std::vector<int> leaves;
};

class Signing : public PeopleWorld {
 protected:
  // The base world is set up first because the loops below write into its people and clubs.
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(100, 2001);
    seed_random(3);
    // Nobody has a club or a job at the start, and all share the same age, ambition and loyalty,
    // so results differ only by what a test sets. Born on day 40 of 1976, they have turned 25 by
    // day 100 of 2001.
    for (int i = 0; i < kPeople; ++i) {
      STAFF* s = person(i);
      s->club = NO_LINK;
      s->club_job = 0;
      s->age = 25;
      s->birth_date = make_record_date(40, 1976);
      s->ambition = s->loyalty = 10;
    }
    for (int i = 0; i < kClubs; ++i) club(i)->reputation = 5000;
    // One object is reached two ways: through the global by the game's code, and through the typed
    // pointer by tests that read the counters.
    manager = new CountingManager(db_staff_count);
    contract_manager = manager;
  }
  // This runs after every test, although only the bonus test calls create_finance itself.
  // Resetting the date keeps it from leaking into the next test through the global.
  void TearDown() override {
    destroy_finance();
    current_date = DATE();
    PeopleWorld::TearDown();
  }
  // The person a player of the club under a fixed-term contract with the status.
  STAFF_CONTRACT* player_at(int i, int c, int status, int satisfaction = 0) {
    // The job is given before the contract is filed. The returned pointer is the manager's own
    // record, so a test can change the contract in place and see later calls act on it.
    STAFF* s = person(i);
    set_staff_club_job(club(c), s, JOB_PLAYER, &current_date, 1, 0);
    STAFF_CONTRACT k{};
    k.club = c;
    k.type = CONTRACT_FIXED_TERM;
    k.wage = 1000;
    // Zeroing the struct is not enough here: these fields mean "none" at -1, while 0 would be a
    // value.
    k.goal_bonus = k.assist_bonus = k.clean_sheet_bonus = -1;
    k.agreed_transfer = -1;
    k.start = current_date.subtract_days(200);
    k.end = current_date.add_days(700);
    k.satisfaction = static_cast<int8_t>(satisfaction);
    set_squad_status(k, status);
    return manager->set_contract(s, k);
  }
  // These are only terms: nothing is filed until sign_contract, which finds the person through the
  // person field. The wage of 2500 differs from the 1000 of player_at and the satisfaction of 33
  // is a marker, so a test can tell which values came from the terms.
  STAFF_CONTRACT terms_for(int i, int c, int status, int type = CONTRACT_FIXED_TERM) {
    STAFF_CONTRACT k{};
    k.person = i;
    k.club = c;
    k.type = static_cast<uint8_t>(type);
    k.wage = 2500;
    k.goal_bonus = k.assist_bonus = k.clean_sheet_bonus = -1;
    k.agreed_transfer = -1;
    k.start = current_date;
    k.end = current_date.add_days(1000);
    k.satisfaction = 33;
    set_squad_status(k, status);
    return k;
  }
  CountingManager* manager = nullptr;
};

TEST_F(Signing, TrialAtAFullClubIsCancelled) {
  // The remainder keeps each entry a valid person index even if the squad has more places than the
  // world has people.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(1)->squad[i] = i % kPeople;
  EXPECT_EQ(manager->sign_contract(terms_for(29, 1, SQUAD_STATUS_ROTATION, CONTRACT_TRIAL), JOB_PLAYER), 0);
  EXPECT_EQ(manager->trial_cancelled, 1);
  EXPECT_EQ(manager->get_contract(person(29)), nullptr);
  // The count covers the whole manager; it can be zero because this test never calls player_at.
  EXPECT_EQ(manager->contract_count(), 0);
}

TEST_F(Signing, StartingSatisfactionByStatusAndRenewalKeepsIt) {
  struct Case {
    int status;
    bool renewal;
    int expected;
  } cases[] = {{SQUAD_STATUS_KEY, false, 75},       {SQUAD_STATUS_FIRST_TEAM, false, 50},
               {SQUAD_STATUS_ROTATION, false, 40},  {SQUAD_STATUS_BACKUP, false, 0},
               {SQUAD_STATUS_NOT_NEEDED, false, 33}, {SQUAD_STATUS_KEY, true, -12}};
  int i = 0;
  for (const Case& c : cases) {
    // Each case uses a new person who starts at club 0 with satisfaction -12 and happiness 9.
    // Signing for club 1 is a move, signing for club 0 a renewal, which keeps both values. A Not
    // Needed player who moves takes the 33 of the terms.
    player_at(i, 0, SQUAD_STATUS_BACKUP, -12)->happiness = 9;
    const int to = c.renewal ? 0 : 1;
    ASSERT_EQ(manager->sign_contract(terms_for(i, to, c.status), JOB_PLAYER), 1) << i;
    const STAFF_CONTRACT* k = manager->get_contract(person(i));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(+k->club, to);
    // The unary plus widens a narrow field to int, so a failure prints a number and not a
    // character.
    EXPECT_EQ(+k->satisfaction, c.expected) << i;
    EXPECT_EQ(+k->happiness, c.renewal ? 9 : 0) << i;
    // Signing also copies the wage and the end date to the person's own record, so the two must
    // agree.
    EXPECT_EQ(+person(i)->wage, 2500);
    EXPECT_TRUE(person(i)->contract_end.same_day_as(k->end));
    ++i;
  }
}

TEST_F(Signing, BrazilianRenewingInPortugalTakesItsNationality) {
  idx::PORTUGAL = idx::SPAIN;  // the world's sixth nation stands in for it
  club(2)->nation = idx::PORTUGAL;
  STAFF* s = person(4);
  s->nationality = idx::BRAZIL;
  player_at(4, 2, SQUAD_STATUS_KEY);
  // player_at passes today's date to the job call, so the longer stay is written after it. 701
  // days is one more than 100 weeks.
  s->club_job_date = current_date.subtract_days(701);
  ASSERT_EQ(manager->sign_contract(terms_for(4, 2, SQUAD_STATUS_KEY), JOB_PLAYER), 1);
  EXPECT_EQ(+s->second_nationality, idx::PORTUGAL);
  // Not yet 100 weeks there: nothing changes.
  STAFF* t = person(5);
  t->nationality = idx::BRAZIL;
  player_at(5, 2, SQUAD_STATUS_KEY);
  t->club_job_date = current_date.subtract_days(699);
  ASSERT_EQ(manager->sign_contract(terms_for(5, 2, SQUAD_STATUS_KEY), JOB_PLAYER), 1);
  EXPECT_EQ(+t->second_nationality, NO_LINK);
}

TEST_F(Signing, RecalledLoanEndsTomorrowAsLoanEnding) {
  player_at(6, 0, SQUAD_STATUS_ROTATION);
  STAFF_CONTRACT loan{};
  loan.person = 6;
  loan.club = 1;
  loan.type = CONTRACT_LOAN;
  loan.end = current_date.add_days(60);
  // The last argument files this as the loan, beside the main contract with club 0. The person's
  // club is then moved to the borrower by hand.
  manager->set_contract(person(6), loan, true);
  person(6)->club = 1;
  manager->recall_loan(person(6), club(0));
  const STAFF_CONTRACT* k = manager->get_loan_contract(person(6));
  ASSERT_NE(k, nullptr);
  // The loan stays on file after the recall: its end moves from 60 days ahead to one, and its type
  // changes.
  EXPECT_TRUE(k->end.same_day_as(current_date.add_days(1)));
  EXPECT_EQ(contract_type(*k), CONTRACT_LOAN_ENDING);
  EXPECT_EQ(manager->recalled, 0);  // the borrower has no human manager to tell
}

TEST_F(Signing, ReleaseClausesAtTheSeasonsEnd) {
  // Non-promotion clauses held 45 days trigger, 30 days not; relegation ones at once.
  player_at(9, 3, SQUAD_STATUS_KEY);
  player_at(10, 3, SQUAD_STATUS_KEY);
  STAFF_CONTRACT* recent = manager->get_contract(person(9));
  STAFF_CONTRACT* held = manager->get_contract(person(10));
  recent->start = current_date.subtract_days(30);
  held->start = current_date.subtract_days(45);
  for (STAFF_CONTRACT* k : {recent, held}) k->release_clauses[CLAUSE_NON_PROMOTION] = CLAUSE_HELD;
  // Only the 30-day contract gets the relegation clause, so its triggering shows that the wait
  // does not apply to it.
  recent->release_clauses[CLAUSE_RELEGATION] = CLAUSE_HELD;
  manager->trigger_non_promotion_clauses(club(3), nullptr);
  EXPECT_EQ(+recent->release_clauses[CLAUSE_NON_PROMOTION], CLAUSE_HELD);
  EXPECT_EQ(+held->release_clauses[CLAUSE_NON_PROMOTION], CLAUSE_TRIGGERED);
  manager->trigger_relegation_clauses(club(3), nullptr);
  EXPECT_EQ(+recent->release_clauses[CLAUSE_RELEGATION], CLAUSE_TRIGGERED);
  // A move between divisions drops the clauses still only held.
  manager->clear_pending_clauses(club(3), 0);
  EXPECT_EQ(+recent->release_clauses[CLAUSE_NON_PROMOTION], 0);
  EXPECT_EQ(+held->release_clauses[CLAUSE_NON_PROMOTION], CLAUSE_TRIGGERED);
}

class AfterMatch : public Signing {
 protected:
  void SetUp() override {
    Signing::SetUp();
    fixture = new_fixture();
    fixture.home_id = 0;
    fixture.away_id = 1;
    fixture.home_first_team = fixture.away_first_team = 1;
    fixture.kind = 2;
    fixture.home_penalties = fixture.away_penalties = 255;
    init_match_record(record);
    record.home = 0;
    record.away = 1;
  }
  // Puts the person on the home sheet at the slot, with the minutes he came on or went off.
  TEAM_SHEET_ENTRY& enter(int slot, int i) {
    // Only the home sheet is filled, and person and player share one index. The reference lets the
    // caller change minutes or goals afterwards.
    TEAM_SHEET_ENTRY& e = record.sheets[0].entries[slot];
    e.person = i;
    e.player = i;
    e.minute_off = 255;  // stayed on
    e.minute_on = slot < SHEET_STARTERS ? 0 : SHEET_NEVER_ON;
    e.condition = 90;
    return e;
  }
  FIXTURE fixture;
  MATCH_RECORD record;
};

TEST_F(AfterMatch, PlayingTimeSatisfactionOfTheTeamSheet) {
  struct Case {
    int slot, from, minute_off, expected;
  } cases[] = {
      {0, 45, -1, 50},   // 90 minutes from 45 stop at 50
      {1, 60, -1, 70},   // above 50 it runs on
      {2, 0, 45, 5},     // off at half time
      {3, 95, -1, 100},  // never above 100
  };
  for (const Case& c : cases) {
    player_at(c.slot, 0, SQUAD_STATUS_FIRST_TEAM, c.from);
    // The cast turns -1 into 255, the value for staying on. The slot also serves as the person's
    // index. From 60 to 70, a full match is worth 10, and 45 minutes bring 5.
    enter(c.slot, c.slot).minute_off = static_cast<uint8_t>(c.minute_off);
  }
  // An unused substitute (255) plays no minutes and keeps his satisfaction.
  player_at(11, 0, SQUAD_STATUS_BACKUP, 20);
  enter(11, 11);
  manager->after_match(&fixture, &record);
  for (const Case& c : cases) EXPECT_EQ(+manager->get_contract(person(c.slot))->satisfaction, c.expected) << c.slot;
  EXPECT_EQ(+manager->get_contract(person(11))->satisfaction, 20);
}

TEST_F(AfterMatch, LeftOutSquadMemberLosesEightAndSwitchesBackFromTheReserves) {
  STAFF_CONTRACT* k = player_at(7, 0, SQUAD_STATUS_ROTATION, 30);
  STAFF* s = person(7);
  s->squad_flags = SQUAD_RESERVES;
  ASSERT_EQ(manager->get_side_placement(s, club(0)), 2);
  // The person is never entered on the sheet, so each pass counts as a match missed. The placement
  // is still 2 after the seventh and becomes 1 with the eighth.
  for (int match = 1; match <= 8; ++match) {
    manager->after_match(&fixture, &record);
    EXPECT_EQ(+k->missed_run, match);
    EXPECT_EQ(+k->played_run, 0);
    EXPECT_EQ(manager->get_side_placement(s, club(0)), match < 8 ? 2 : 1) << match;
  }
  // The result is -34, so satisfaction may fall below zero.
  EXPECT_EQ(+k->satisfaction, 30 - 8 * 8);
}

TEST_F(AfterMatch, BonusesAreBookedOnTheLedgerAndReserveMatchesSkipped) {
  create_finance();
  STAFF_CONTRACT* k = player_at(8, 0, SQUAD_STATUS_KEY, 0);
  k->goal_bonus = 1000;
  k->assist_bonus = 300;
  TEAM_SHEET_ENTRY& e = enter(0, 8);
  e.goals = 2;
  e.assists = 1;
  record.sheets[0].goals = 2;
  const CLUB_FINANCE* ledger = finance->get_club_finance(club(0));
  ASSERT_NE(ledger, nullptr);
  const int64_t before = ledger->this_season.bonuses;
  manager->after_match(&fixture, &record);
  // Two goals at 1000 and one assist at 300 make 2300; the clean-sheet bonus of -1 changes
  // nothing.
  EXPECT_EQ(+ledger->this_season.bonuses - before, 2300);
  // A reserve-side match does not reach the contracts at all.
  fixture.away_first_team = 0;
  // The same goals are still on the record, so a second booking would bring the total to 4600.
  // Clearing the away side's flag alone is enough to skip the home club's bonuses too.
  manager->after_match(&fixture, &record);
  EXPECT_EQ(+ledger->this_season.bonuses - before, 2300);
}

}  // namespace
