// The terms a person asks for, their worth, his expected squad status and his content.
#include <gtest/gtest.h>

#include <memory>

#include "comp/comp.h"
#include "comp/league.h"
#include "contracts/terms_world.h"
#include "database/comp_record.h"
#include "database/favourites.h"

namespace {

class DesiredTerms : public TermsWorld {
 protected:
  STAFF_CONTRACT ask(const STAFF* p, const CLUB* k, int status = 255) {
    STAFF_CONTRACT c{};
    c.set_to_desired_contract(p, k, -1, status, 11);
    return c;
  }
  // A contract of the club with the person ending the given days ahead.
  STAFF_CONTRACT terms(int32_t wage, int days) {
    STAFF_CONTRACT c{};
    c.person = kStriker;
    c.club = 0;
    c.wage = wage;
    c.goal_bonus = c.assist_bonus = c.clean_sheet_bonus = -1;
    c.type = CONTRACT_FIXED_TERM;
    c.start = current_date;
    c.end = current_date.add_days(static_cast<int16_t>(days));
    return c;
  }
};

TEST_F(DesiredTerms, ExpectedSquadStatus) {
  const struct {
    int status, satisfaction, age, expected;
  } cases[] = {{SQUAD_STATUS_UNDEFINED, 80, 22, 1}, {SQUAD_STATUS_UNDEFINED, 80, 21, 5},
               {SQUAD_STATUS_UNDEFINED, -30, 22, 7}, {SQUAD_STATUS_KEY, 30, 25, 2},
               {SQUAD_STATUS_BACKUP, -40, 24, 7},   {SQUAD_STATUS_BACKUP, -40, 23, 5},
               {SQUAD_STATUS_ROTATION, 50, 23, 3},  {SQUAD_STATUS_YOUNGSTER, -50, 24, 7},
               {SQUAD_STATUS_PROSPECT, 0, 20, 6},   {SQUAD_STATUS_NOT_NEEDED, 90, 30, 7}};
  STAFF* s = person(2);
  s->ambition = 10;
  player(2)->current_reputation = 1000;
  for (const auto& k : cases) {
    STAFF_CONTRACT c{};
    c.type = CONTRACT_FIXED_TERM;
    set_squad_status(c, k.status);
    c.satisfaction = static_cast<int8_t>(k.satisfaction);
    s->age = static_cast<int16_t>(k.age);
    EXPECT_EQ(contract_manager->get_expected_squad_status(s, &c), k.expected)
        << k.status << " " << k.satisfaction << " " << k.age;
  }
  EXPECT_EQ(contract_manager->get_expected_squad_status(s, nullptr), 4);
  STAFF_CONTRACT trial{};
  trial.type = CONTRACT_TRIAL;
  EXPECT_EQ(contract_manager->get_expected_squad_status(s, &trial), 8);
  staff_only(2);
  EXPECT_EQ(contract_manager->get_expected_squad_status(s, &trial), 7);
}

// Asking past what his age, position and status allow is a refusal: 250,000.
TEST_F(DesiredTerms, RefusalsByAgeAndPosition) {
  club(0)->status_level = 0;  // his wage at the club is 75,500
  // A club in a division of reputation 14 that he dislikes: its rating of the move as
  // a first-team player, about 3.5, moves the wage he asks by 3.5 / rating.
  allocate_table(db_comps, 1);
  db_comp_count = 1;
  db_comps[0].id = 0;
  db_comps[0].nation = NO_LINK;
  db_comps[0].reputation = 14;
  club(0)->division = 0;
  add_disliked_club(striker(), club(0), 1);
  const struct {
    int age;
    bool defender;
    bool refused;
  } cases[] = {{30, false, false}, {31, false, false}, {32, false, true}, {35, false, true}, {30, true, true}};
  for (const auto& k : cases) {
    striker()->age = static_cast<int16_t>(k.age);
    player(kStriker)->defender = k.defender ? 20 : 0;
    STAFF_CONTRACT c{};
    float rating = 0;
    c.set_to_desired_contract(striker(), club(0), -1, SQUAD_STATUS_FIRST_TEAM, 11, nullptr, &rating);
    // Between 75,000 and 100,000 the age and position rules decide alone.
    ASSERT_GT(rating, 2.65f);
    ASSERT_LT(rating, 3.52f);
    if (k.refused)
      EXPECT_EQ(+c.wage, 250000) << k.age;
    else
      EXPECT_NEAR(+c.wage, 75500 * 3.5 / rating, 1) << k.age;
  }
}

// A player of 34 starts from one year: with a fixed term his end lies two seasons on;
// a young one asks for longer.
TEST_F(DesiredTerms, LengthByAge) {
  striker()->age = 34;
  STAFF_CONTRACT c = ask(striker(), club(0));
  EXPECT_EQ(contract_type(c), CONTRACT_FIXED_TERM);
  EXPECT_EQ(c.end.get_year(), 2002);
  EXPECT_TRUE(c.start.same_day_as(current_date));
  striker()->age = 24;
  c = ask(striker(), club(0), default_squad_status(striker(), club(0)));
  EXPECT_GT(c.end.get_year(), 2003);
}

TEST_F(DesiredTerms, WorthWithinAWeekIsNothing) {
  const STAFF_CONTRACT reference = terms(10000, 400);
  EXPECT_EQ(terms(10000, 6).contract_worth(striker(), &reference), 0);
  EXPECT_GT(terms(10000, 7).contract_worth(striker(), &reference), 0);
}

// A minimum-fee clause the reference lacks, both fees below a million: worth 1.2 times.
TEST_F(DesiredTerms, MinimumFeeClauseWorth) {
  player(kStriker)->world_reputation = 3000;
  const STAFF_CONTRACT reference = terms(10000, 400);
  STAFF_CONTRACT offer = reference;
  offer.release_clauses[CLAUSE_MINIMUM_FEE] = 1;
  offer.release_fee = 500000;
  EXPECT_EQ(reference.contract_worth(striker(), &reference), 10000);
  EXPECT_EQ(offer.contract_worth(striker(), &reference), 12000);
}

// The non-promotion clause needs a reputation above 2,750 and a division with promotion.
TEST_F(DesiredTerms, NonPromotionClauseNeedsReputationAbove2750) {
  auto league = std::make_unique<LEAGUE>();
  league->top_places = 3;
  league->league_flags = LEAGUE_PROMOTION;
  COMP* comps[1] = {league.get()};
  running_competitions = comps;
  running_competition_count = 1;
  club(1)->division = 0;
  club(1)->reputation = 1200;  // level 3
  STAFF* s = person(kStriker);
  s->club = 1;
  s->age = 34;
  s->loyalty = s->ambition = 1;
  for (const int reputation : {2750, 2751}) {
    player(kStriker)->current_reputation = static_cast<int16_t>(reputation);
    const STAFF_CONTRACT c = ask(s, club(1));
    EXPECT_EQ(+c.release_clauses[CLAUSE_NON_PROMOTION], reputation > 2750 ? 1 : 0) << reputation;
  }
  running_competitions = nullptr;
  running_competition_count = 0;
}

// His own terms, freshly signed, content him; half the wage he would ask does not.
TEST_F(DesiredTerms, ContentWithTheCurrentContract) {
  club(0)->status_level = 0;
  STAFF_CONTRACT own = ask(striker(), club(0));
  own.start = current_date;
  EXPECT_EQ(own.rate_current_contract(striker()), 2);
  striker()->loyalty = 1;
  own.start = current_date.add_days(-400);
  own.wage /= 3;
  EXPECT_EQ(own.rate_current_contract(striker()), 1);
}

}  // namespace
