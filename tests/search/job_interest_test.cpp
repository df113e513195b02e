// A person's interest in a job: the jobs he would never take, the out-of-work bonus, the
// nationality factors, his present job's weight and the wage comparison.
#include <gtest/gtest.h>

#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/index_globals.h"
#include "database/staff_contract.h"
#include "people/people_world.h"
#include "search/shortlist_manager.h"

namespace {
class JobInterest : public PeopleWorld {
 protected:
  static constexpr int kPerson = 4, kOwn = 0, kOther = 1;
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(200, 2002);  // the year before has 365 days, as the day counts do
    game_start_date = current_date;
    for (int i = 0; i < db_club_count; ++i) club(i)->status = CLUB_PROFESSIONAL, club(i)->reputation = 3000;
    club(kOther)->reputation = 8000;
    for (int n = 0; n < kNations; ++n) db_nations[n].nation_class = 1, db_nations[n].languages[0] = uint8_t(n + 1);
    create_contract_manager();
    STAFF* p = person(kPerson);
    p->player_data = NO_LINK;
    p->age = 40;
    p->adaptability = p->ambition = p->determination = p->loyalty = p->pressure = p->professionalism = 10;
    p->club_job_date = make_record_date(10, 1995);
    NON_PLAYER* np = &db_non_players[kPerson];
    np->current_ability = 80;
    np->home_reputation = np->current_reputation = np->world_reputation = 3000;
  }
  void TearDown() override {
    destroy_finance();
    current_date = DATE();
    game_start_date = DATE();
    PeopleWorld::TearDown();
  }
  STAFF* p() { return person(kPerson); }
  STAFF_CONTRACT* employ(int job) {
    p()->club = kOwn;
    p()->club_job = static_cast<int8_t>(job);
    STAFF_CONTRACT* k = contract_manager->add_contract(p(), club(kOwn), 50000);
    k->happiness = 0;
    k->grievances = 0;
    k->listing = 0;
    k->status = static_cast<uint8_t>((k->status & 0xF0) | 10);
    return k;
  }
  void unemployed(int days_since_start) {
    contract_manager->remove_contract(p());
    p()->club = NO_LINK;
    p()->club_job = 0;
    game_start_date = current_date.subtract_days(static_cast<int16_t>(days_since_start));
  }
  double rate(int job, int full = 0, int k = kOther) {
    why = 0xFFFFFFFF;
    const double r = lists.rate_job_interest(p(), club(k), full, job, &why);
    EXPECT_EQ(lists.rate_job_interest(p(), club(k), full, job, nullptr), r);
    return r;
  }
  SHORTLIST_MANAGER lists;
  uint32_t why = 0;
};

TEST_F(JobInterest, JobsHeWouldNeverTake) {
  employ(8);
  EXPECT_GT(rate(8), 0.0);
  EXPECT_EQ(rate(10), 0.0);  // a coach is no physio
  employ(10);
  EXPECT_GT(rate(10), 0.0);
  EXPECT_EQ(rate(8), 0.0);  // and a physio nothing else
  unemployed(500);
  EXPECT_GT(rate(10), 0.0);
  // A national team's manager is never interested.
  p()->national_team = first_national_team_index(idx::ENGLAND);
  p()->national_job = 5;
  EXPECT_EQ(rate(5), 0.0);
  p()->national_team = NO_LINK;
  p()->national_job = 0;
  // A player under contract elsewhere: only the jobs 5, 12 and 15.
  employ(11);
  p()->player_data = kPerson;
  for (const int job : {6, 8, 9, 13})
    EXPECT_EQ(rate(job), 0.0) << job;
  for (const int job : {5, 12, 15})
    EXPECT_GT(rate(job), 0.0) << job;
}

TEST_F(JobInterest, AHumanManagersSeatTakesOnlyAManagersJob) {
  const int seat = kPeople - HUMAN_SEATS;
  person(seat)->player_data = NO_LINK;
  person(seat)->non_player_data = seat;
  person(seat)->nationality = idx::ENGLAND;
  EXPECT_EQ(lists.rate_job_interest(person(seat), club(kOther), 0, 8, nullptr), 0.0);
  EXPECT_GT(lists.rate_job_interest(person(seat), club(kOther), 0, 5, nullptr), 0.0);
}

// Out of work: the days count from the game's start (or his later leaving), the bonus is
// n² / (staff rep B + 900) to at most 12, so a low reputation reaches it sooner.
TEST_F(JobInterest, TheOutOfWorkBonus) {
  db_non_players[kPerson].current_reputation = 9100;  // 12 from 347 days
  unemployed(600);
  const double full = rate(8);
  ASSERT_GT(full, 0.0);
  unemployed(347);
  EXPECT_DOUBLE_EQ(rate(8), full);
  unemployed(300);
  EXPECT_NEAR(rate(8) / full, (1.5 + 300.0 * 300 / 10000) / 13.5, 1e-12);
  p()->club_job_date = current_date.subtract_days(100);  // he left after the start
  EXPECT_NEAR(rate(8) / full, (1.5 + 100.0 * 100 / 10000) / 13.5, 1e-12);
  db_non_players[kPerson].current_reputation = 0;
  unemployed(104);
  const double low = rate(8);
  unemployed(600);
  EXPECT_DOUBLE_EQ(rate(8), low);
}

// A man out of work meets the nationality factors even at home: 0.65 for a coach's job
// when he shares the new manager's nation, 0.2 when not.
TEST_F(JobInterest, OutOfWorkTheNationalityFactorsApplyAtHome) {
  unemployed(500);
  const int manager = 7;
  person(manager)->non_player_data = NO_LINK;  // his judgement adds nothing either way
  person(manager)->player_data = NO_LINK;
  club(kOther)->manager = manager;
  const double shares = rate(8);
  person(manager)->nationality = idx::BRAZIL;
  EXPECT_NEAR(rate(8) / shares, 0.2 / 0.65, 1e-12);
}

// His present job weighs an offer elsewhere before the job offered does.
TEST_F(JobInterest, ThePresentJobsFactor) {
  employ(9);  // a scout: x 1
  const double scout = rate(8);
  ASSERT_GT(scout, 0.0);
  employ(1);
  EXPECT_NEAR(rate(8) / scout, 0.01, 1e-12);  // a chairman
  employ(7);
  EXPECT_NEAR(rate(8) / scout, 2.2, 1e-12);  // a reserve-team manager
  employ(9);
  const double scout_to_manager = rate(5);
  employ(5);
  EXPECT_NEAR(rate(5) / scout_to_manager, 0.45, 1e-12);  // a manager: 0.45 x 2.2222..., about 1
  EXPECT_TRUE(why & 0x4000000);
}

// The wage test: an asking wage more than ten times his present one multiplies by 10 / g
// (g = 3.5 / the rating before the test, at least 0.9); one below it changes nothing.
TEST_F(JobInterest, TheWageComparison) {
  create_finance();
  db_nations[idx::ENGLAND].strength = 20;  // a coach's wage ceiling of 20,000
  STAFF_CONTRACT* k = employ(0);          // a post with no job code: x 10
  const double r = rate(8);
  ASSERT_GE(r, 1.75);
  k->wage = 100000000;
  const double capped = rate(8, 1);  // only the club's ceiling counts
  ASSERT_GT(capped, 0.0);
  k->wage = 50000000;
  EXPECT_DOUBLE_EQ(rate(8, 1), capped);
  k->wage = 1;
  EXPECT_NEAR(rate(8, 1), capped * 10 / std::max(3.5 / r, 0.9), 1e-9 * r);
}
}  // namespace
