// The default wage and the contracts a new game starts with.
#include <gtest/gtest.h>

#include <vector>

#include "contracts/terms_world.h"
#include "database/index_globals.h"
#include "search/shortlist_manager.h"

namespace {

class ContractTerms : public TermsWorld {};

// Above level 15 the three big leagues soft-cap the wage (at 5,000 a level with status
// level 0, else 3,250); the others hold it at 3,250 a level.
TEST_F(ContractTerms, TopLeaguesSoftCapTheLevelCap) {
  const struct {
    int32_t nation;
    int status_level;
    double wage;
  } cases[] = {{idx::ENGLAND, 0, 75500}, {idx::SPAIN, 0, 75500}, {idx::ITALY, 0, 75500}, {idx::ENGLAND, 12, 51875}};
  for (const auto& k : cases) {
    club(0)->nation = k.nation;
    club(0)->status_level = static_cast<uint8_t>(k.status_level);
    EXPECT_NEAR(STAFF_CONTRACT::default_staff_contract(striker(), club(0), 0, 255, 11, 3), k.wage, 0.5)
        << k.nation << " " << k.status_level;
  }
}

// The staff posts' wages grow with the cube of the reputation; past the post's top a
// manager refuses (150,000), a coach and a scout are held at it.
TEST_F(ContractTerms, StaffPostsRefuseOrHoldAboveTheirTop) {
  club(1)->reputation = 4500;  // level 10
  const struct {
    int job;
    int reputation;
    double wage;
  } cases[] = {{5, 7368, 24999.36}, {5, 7369, 150000}, {5, 100, 750}, {8, 9000, 5000}, {9, 9000, 1000}, {10, 100, 200}};
  for (const auto& k : cases) {
    STAFF* s = person(3);
    staff_only(3);
    s->club = 1;
    s->club_job = static_cast<int8_t>(k.job);
    non_player(3)->current_reputation = static_cast<int16_t>(k.reputation);
    EXPECT_NEAR(STAFF_CONTRACT::default_staff_contract(s, club(1), 0, 255, k.job, 0), k.wage, 0.01)
        << k.job << " " << k.reputation;
  }
  // A refusal stays one at a club whose nation scales wages down.
  club(1)->nation = idx::GERMANY;
  person(3)->nationality = idx::GERMANY;
  person(3)->club_job = 5;
  non_player(3)->current_reputation = 7369;
  EXPECT_EQ(STAFF_CONTRACT::default_staff_contract(person(3), club(1), 0, 255, 5, 0), 150000.0f);
}

// Without a club in view the wage stands before the club-side steps; a playing post
// without playing data draws 0..1,500 in steps of 500.
TEST_F(ContractTerms, PlayingPostWithoutPlayingDataDrawsItsWage) {
  staff_only(4);
  person(4)->club = 1;
  person(4)->club_job = 11;
  for (int i = 0; i < 20; ++i) {
    const float w = STAFF_CONTRACT::default_staff_contract(person(4), nullptr, 0, 255, 11, 0);
    EXPECT_TRUE(w == 0 || w == 500 || w == 1000 || w == 1500) << w;
  }
  STAFF_CONTRACT c{};
  person(5)->club = 1;
  person(5)->age = 17;
  c.set_default_wage(person(5));
  EXPECT_GE(+c.wage, 55);
}

// A club's view of a player it has no plan for: his reputation against the club's, his
// age and potential.
TEST_F(ContractTerms, DefaultSquadStatus) {
  club(2)->reputation = 4000;
  const struct {
    int reputation, age, potential, status;
  } cases[] = {{4001, 24, 100, SQUAD_STATUS_KEY},      {4001, 34, 100, SQUAD_STATUS_FIRST_TEAM},
               {3001, 21, 100, SQUAD_STATUS_FIRST_TEAM}, {3001, 20, 100, SQUAD_STATUS_BACKUP},
               {2001, 17, 100, SQUAD_STATUS_BACKUP},   {100, 25, 1, SQUAD_STATUS_BACKUP},
               {2001, 16, 61, SQUAD_STATUS_PROSPECT},  {2001, 16, 60, SQUAD_STATUS_YOUNGSTER}};
  for (const auto& k : cases) {
    person(6)->age = static_cast<int16_t>(k.age);
    player(6)->current_reputation = static_cast<int16_t>(k.reputation);
    player(6)->potential_ability = static_cast<int16_t>(k.potential);
    EXPECT_EQ(default_squad_status(person(6), club(2)), k.status) << k.reputation << " " << k.age;
  }
  EXPECT_EQ(default_squad_status(person(6), nullptr), SQUAD_STATUS_NOT_NEEDED);
}

// The shortlists' answers the terms build on: the status his contract with the club
// holds, else not needed; his own club's base rating; nothing at a club far below him or
// without playing data; a staff member's interest in a job, at his own club the base 3.5.
TEST_F(ContractTerms, ShortlistInterestAndRating) {
  const SHORTLIST_MANAGER shortlists;
  EXPECT_EQ(shortlists.get_interest_level(striker(), nullptr), SQUAD_STATUS_NOT_NEEDED);
  EXPECT_EQ(shortlists.get_interest_level(striker(), club(0)), SQUAD_STATUS_NOT_NEEDED);
  STAFF_CONTRACT c{};
  c.club = 0;
  c.init_from_database(striker(), 0);
  set_squad_status(c, SQUAD_STATUS_ROTATION);
  c.happiness = 0;
  c.grievances = 0;
  contract_manager->set_contract(striker(), c);
  EXPECT_EQ(shortlists.get_interest_level(striker(), club(0)), SQUAD_STATUS_ROTATION);
  uint32_t reasons = 99;
  EXPECT_DOUBLE_EQ(shortlists.rate_player_for_club(striker(), club(0), 0, 0, 2, &reasons), 3.5);
  EXPECT_EQ(reasons, 0u);
  // A club far below his standing: nothing, never less.
  EXPECT_EQ(shortlists.rate_player_for_club(striker(), club(1), 0, 0, 2, nullptr), 0.0);
  staff_only(2);
  EXPECT_EQ(shortlists.rate_player_for_club(person(2), club(1), 0, 0, 2, nullptr), 0.0);
  EXPECT_GT(shortlists.rate_job_interest(person(2), club(1), 0, 8, nullptr), 0.0);
  EXPECT_GT(shortlists.rate_job_interest(person(2), club(1), 0, 5, nullptr), 0.0);
  person(2)->club = 1;
  person(2)->club_job = 8;
  EXPECT_DOUBLE_EQ(shortlists.rate_job_interest(person(2), club(1), 0, 8, nullptr), 3.5);
  person(2)->non_player_data = NO_LINK;
  EXPECT_DOUBLE_EQ(shortlists.rate_job_interest(person(2), club(1), 0, 8, nullptr), 0.0);
}

// The squad assessment that ends a new game's first run: a club's lone player, whatever
// his age, is its first-team choice (Key or First Team); an amateur club's squad is left
// alone, and so is a player on loan there.
TEST_F(ContractTerms, TheSquadAssessmentPicksAClubsLonePlayerForItsFirstTeam) {
  const struct {
    int age, status, loan;
    bool picked;
  } cases[] = {{19, CLUB_PROFESSIONAL, 0, true},
               {20, CLUB_PROFESSIONAL, 0, true},
               {17, CLUB_SEMI_PROFESSIONAL, 0, true},
               {19, CLUB_AMATEUR, 0, false},
               {18, CLUB_PROFESSIONAL, 1, false}};
  SHORTLIST_MANAGER shortlists;
  STAFF* p = person(3);
  p->club = 1;
  p->club_job = 11;
  club(1)->squad[0] = 3;
  club(1)->reputation = 5000;  // assessed without a draw
  const std::vector<int32_t> order = club_order;
  club_order = {0, 1};
  for (const auto& k : cases) {
    p->age = static_cast<int16_t>(k.age);
    club(1)->status = static_cast<uint8_t>(k.status);
    STAFF_CONTRACT* c = contract_manager->add_contract(p, club(1), 1000);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(squad_status(*c), SQUAD_STATUS_FIRST_TEAM);
    c->type = static_cast<uint8_t>(k.loan ? CONTRACT_LOAN : CONTRACT_FIXED_TERM);
    shortlists.create_shortlists();
    const int status = squad_status(*c);
    if (k.picked)
      EXPECT_TRUE(status == SQUAD_STATUS_KEY || status == SQUAD_STATUS_FIRST_TEAM) << k.age << " " << k.status << " " << status;
    else
      EXPECT_EQ(status, SQUAD_STATUS_FIRST_TEAM) << k.age << " " << k.status << " " << k.loan;
  }
  club_order = order;
}

// A new game's contract: the recorded wage and dates when they fit his reputation, else
// the default wage; bonuses by position, part-time at a semi-professional club, neither
// clauses nor bonuses at an amateur one.
TEST_F(ContractTerms, NewGameContracts) {
  striker()->wage = 30000;
  const STAFF_CONTRACT* c = contract_manager->add_contract(striker(), club(0), 1000000);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(+c->wage, 30000);
  EXPECT_EQ(contract_type(*c), CONTRACT_FIXED_TERM);
  EXPECT_TRUE(c->start.same_day_as(make_record_date(10, 1998)));
  EXPECT_TRUE(c->end.same_day_as(make_record_date(160, 2003)));
  EXPECT_GE(+c->goal_bonus, 30000 / 20 - 30000 / 40 + 25);
  EXPECT_LE(+c->goal_bonus, 30000 / 20 + 25);
  EXPECT_GE(+c->assist_bonus, 0);
  EXPECT_EQ(+c->clean_sheet_bonus, -1);
  EXPECT_EQ(c->type & CONTRACT_PART_TIME, 0);

  striker()->wage = 200000;  // above 15 times his reputation: the default wage
  // The new contract's terms are worked out once his old one is gone.
  contract_manager->remove_contract(striker());
  const float expected = STAFF_CONTRACT::default_staff_contract(striker(), club(0), 0, 255, 11, 0);
  c = contract_manager->add_contract(striker(), club(0), 1000000);
  EXPECT_NEAR(+c->wage, expected, 1.0);

  person(7)->club = 1;
  person(7)->club_job = 11;
  person(7)->age = 25;
  player(7)->goalkeeper = 20;
  player(7)->current_reputation = 1000;
  person(7)->wage = 500;
  club(1)->status = CLUB_SEMI_PROFESSIONAL;
  c = contract_manager->add_contract(person(7), club(1), 10000);
  EXPECT_NE(c->type & CONTRACT_PART_TIME, 0);
  EXPECT_EQ(+c->goal_bonus, -1);
  EXPECT_GE(+c->clean_sheet_bonus, 500 / 20 - 500 / 40 + 25);

  club(1)->status = CLUB_AMATEUR;
  c = contract_manager->add_contract(person(7), club(1), 10000);
  EXPECT_EQ(c->type & CONTRACT_PART_TIME, 0);
  EXPECT_EQ(+c->clean_sheet_bonus, -1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(+c->release_clauses[i], 0) << i;
  EXPECT_EQ(+c->release_fee, 0);
}

// Without a club and without a national team (or non-playing data) there is nothing to
// contract: the record is expired.
TEST_F(ContractTerms, NoEmployerGivesAnExpiredContract) {
  STAFF_CONTRACT c{};
  c.club = -1;
  c.init_from_database(person(8), 0);
  EXPECT_EQ(contract_type(c), CONTRACT_EXPIRED);
}

}  // namespace
