// A player's value by age, club and contract, and the price his club asks for him.
#include <gtest/gtest.h>

#include <cmath>

#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/player_rating.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "support/boxes.h"

namespace {

class StaffValue : public PeopleWorld {
 protected:
  static constexpr int kPlayer = 1;

  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(180, 2000);
    create_contract_manager();
    for (int n = 0; n < kNations; ++n) {
      db_nations[n].professional_level = 1;
      db_nations[n].strength = 20;
    }
    for (int c = 0; c < kClubs; ++c) club(c)->reputation = 10000;  // the standing of the best: factor 1
    // An attacker the market judges by the perceived ability alone: no reputation to see.
    PLAYER* p = player(kPlayer);
    p->attacker = 15;
    p->flair = p->pace = p->influence = 15;
    p->potential_ability = 150;
    person(kPlayer)->age = 24;
    person(kPlayer)->club = 0;
    person(kPlayer)->club_job = 11;
    sign(0, 1000);
  }

  // A fixed-term contract with the club, ending in the given days.
  STAFF_CONTRACT* sign(int club_index, int days_left) {
    STAFF_CONTRACT c{};
    c.club = club_index;
    c.type = CONTRACT_FIXED_TERM;
    c.agreed_transfer = -1;
    c.end = current_date.add_days(static_cast<int16_t>(days_left));
    set_squad_status(c, SQUAD_STATUS_FIRST_TEAM);
    return contract_manager->set_contract(person(kPlayer), c);
  }
  STAFF_CONTRACT* contract() { return contract_manager->get_contract(person(kPlayer)); }
  int32_t value(int club_index, int market, int16_t perceived = 200) {
    return contract_manager->compute_staff_value(person(kPlayer), club(club_index), market, perceived);
  }
  // The value get_asking_price weighs the price against.
  int64_t seller_value(int club_index) {
    const PLAYER* p = player(kPlayer);
    const int m = get_perceived_ability(club_manager(club(club_index)), person(kPlayer), club(club_index), 1,
                                        p->potential_ability * 25 + p->current_reputation / 2);
    return value(club_index, 0, static_cast<int16_t>(m));
  }
  int64_t price(int seller, int buyer = -1, uint16_t* reasons = nullptr) {
    return contract_manager->get_asking_price(club(seller), buyer < 0 ? nullptr : club(buyer), person(kPlayer),
                                              reasons, 0, 0);
  }
};

// At perceived 200 and no reputation: d = 3333, and an attacker's raw value 3333^2 x 13e6 x 1e-8.
constexpr double kRawValue = 3333.0 * 3333.0 * 13000000 * 1e-8;

TEST_F(StaffValue, AgeCurveAroundThePeak) {
  const struct {
    int age;
    int percent;
  } cases[] = {{28, 100}, {29, 100}, {30, 95}, {27, 98}, {38, 10}, {39, 10}, {45, 10}, {19, 65}, {12, 65}, {24, 88}};
  for (const auto& k : cases) {
    person(kPlayer)->age = static_cast<int16_t>(k.age);
    EXPECT_EQ(value(0, 1), std::trunc(kRawValue * k.percent / 100)) << k.age;
  }
}

TEST_F(StaffValue, CapsAgeAPlayerTowardsHisPeak) {
  db_nations[0].reputation = 9000;  // level 18: a cap adds a year
  person(kPlayer)->age = 20;
  const struct {
    int caps;
    int percent;
  } cases[] = {{0, 70}, {3, 84}, {8, 100}, {150, 100}};
  for (const auto& k : cases) {
    person(kPlayer)->international_caps = static_cast<uint8_t>(k.caps);
    EXPECT_EQ(value(0, 1), std::trunc(kRawValue * k.percent / 100)) << k.caps;
  }
}

TEST_F(StaffValue, NeverBelowFiveThousandTimesTheClubStanding) {
  db_nations[0].strength = 0;
  for (int g = 1; g <= 3; ++g) {
    club(0)->reputation = static_cast<int16_t>(1000 * g);  // standing g
    EXPECT_EQ(value(0, 1, 0), 5000 * g) << g;
  }
}

TEST_F(StaffValue, RunningOutContractLowersTheMarketValue) {
  const int32_t full = value(1, 1);
  const struct {
    int days;
    double factor;
  } cases[] = {{175, 0.25}, {350, 0.5}, {700, 1 / 1.5}, {1050, 1}, {2000, 1}, {0, 0}};
  for (const auto& k : cases) {
    sign(0, k.days);
    EXPECT_NEAR(value(1, 0), full * k.factor, 1) << k.days;
  }
  // At his own club a contented player's fixed term counts 7 days a point longer, and 200.
  sign(0, 150)->satisfaction = 100;
  EXPECT_NEAR(value(0, 0), value(0, 1), 1);  // 150 + 700 + 200 = 1050 days
  contract()->type = CONTRACT_ROLLING;
  EXPECT_NEAR(value(0, 0), value(0, 1) * 0.5 * (150 / 700.0), 1);
}

TEST_F(StaffValue, FrenchClubsPayFourFifthsWhereNoFreeAgency) {
  db_continents[2].id = 2;
  db_nations[5].continent = 2;  // Norway, outside Europe: no free agency
  club(2)->nation = 5;
  sign(2, 100);
  idx::FRANCE = 3;
  club(3)->nation = 3;  // Germany is France for the test
  club(4)->nation = 4;
  const int32_t elsewhere = value(4, 0);
  EXPECT_EQ(elsewhere, value(4, 1));
  EXPECT_NEAR(value(3, 0), 0.8 * elsewhere, 1);
  // Without a contract the market pays nothing.
  contract_manager->remove_contract(person(kPlayer));
  EXPECT_EQ(value(4, 0), 0);
}

TEST_F(StaffValue, ActiveReleaseClauseCapsTheValue) {
  STAFF_CONTRACT* c = contract();
  c->release_fee = 250000;
  c->release_clauses[0] = 1;  // a non-promotion clause not yet triggered
  EXPECT_GT(value(0, 1), 250000);
  c->release_clauses[0] = 2;
  EXPECT_EQ(value(0, 1), 250000);
}

class AskingPrice : public StaffValue {
 protected:
  void SetUp() override {
    StaffValue::SetUp();
    sign(0, 2000);
  }
};

TEST_F(AskingPrice, NothingToSellOffAFixedTerm) {
  EXPECT_GT(price(0), 0);
  contract()->bosman = 1;
  EXPECT_EQ(price(0), 0);
  contract()->bosman = 0;
  contract()->type = CONTRACT_ROLLING;
  EXPECT_EQ(price(0), 0);
  EXPECT_EQ(price(1), 0);  // no contract with that club
}

TEST_F(AskingPrice, ReputationsOffTheScaleStayInTheFinanceTable) {
  for (int rep : {-500, 0, 10499, 10500, 32000}) {
    club(0)->reputation = static_cast<int16_t>(rep);
    EXPECT_GE(price(0), 1000) << rep;
  }
}

TEST_F(AskingPrice, AtLeastAThousand) {
  // An unhappy player on a contract about to end at a small club: his value barely above a
  // thousand, the premium well below nothing.
  club(0)->reputation = 1000;
  db_nations[0].strength = 0;
  for (int days : {22, 25, 30, 35}) {
    STAFF_CONTRACT* c = sign(0, days);
    c->happiness = -100;
    c->satisfaction = -100;
    const int64_t o = seller_value(0);
    ASSERT_GE(o, 1000) << days;
    ASSERT_LT(o, 1700) << days;
    EXPECT_GE(price(0), 1000) << days;
  }
}

TEST_F(AskingPrice, OldPlayersGoAtTheirValue) {
  // A contented key man: his price is far above his value while he is young.
  STAFF_CONTRACT* c = contract();
  c->happiness = 100;
  c->satisfaction = 100;
  set_squad_status(*c, SQUAD_STATUS_KEY);
  EXPECT_GT(price(0), 2 * seller_value(0));
  const struct {
    int age;
    bool keeper;
    bool capped;
  } cases[] = {{38, false, true}, {45, false, true}, {40, false, true}, {41, true, true},
               {48, true, true}, {40, true, false}};
  for (const auto& k : cases) {
    person(kPlayer)->age = static_cast<int16_t>(k.age);
    player(kPlayer)->goalkeeper = k.keeper ? 20 : 1;
    player(kPlayer)->attacker = k.keeper ? 1 : 15;
    const int64_t o = seller_value(0);
    if (k.capped)
      EXPECT_LE(price(0), o) << k.age << " " << k.keeper;
    else
      EXPECT_GT(price(0), o) << k.age << " " << k.keeper;
  }
}

TEST_F(AskingPrice, ListedPlayerAtMostHisValueTimesTheBuyerFactor) {
  idx::GLASGOW_CELTIC = 0;
  idx::GLASGOW_RANGERS = 1;
  club(0)->rivals[0] = 2;
  person(kPlayer)->value = 50000;
  contract()->listing = CONTRACT_LISTED_BY_CLUB;
  const struct {
    int buyer;
    double factor;
  } cases[] = {{-1, 1}, {3, 1}, {2, 1.3}, {1, 2.3}};
  for (const auto& k : cases) {
    uint16_t reasons = CONTRACT_MANAGER::ASKING_INDISPENSABLE;
    EXPECT_NEAR(price(0, k.buyer, &reasons), 50000 * k.factor, 1) << k.buyer;
    // A listed player gives no reason but the rival's, and the rival's asks no minimum.
    EXPECT_EQ(reasons, k.factor >= 1.3 ? CONTRACT_MANAGER::ASKING_RIVAL_BUYER : 0) << k.buyer;
  }
  // A big club asked for its minimum keeps asking more.
  uint16_t reasons = CONTRACT_MANAGER::ASKING_BIG_CLUB_MINIMUM;
  EXPECT_GT(price(0, -1, &reasons), 1000000);
}

TEST_F(AskingPrice, TheDerbyRivalPaysAtLeastTwoPointThree) {
  idx::GLASGOW_CELTIC = 1;
  idx::GLASGOW_RANGERS = 0;
  person(kPlayer)->value = 20000;
  contract()->listing = CONTRACT_LISTED_BY_CLUB;
  const struct {
    int happiness;
    double factor;
  } cases[] = {{0, 2.3}, {-100, 2.3}, {20, 2.3 + 0.04 * 20}, {60, 2.3 + 0.04 * 90}};
  for (const auto& k : cases) {
    contract()->satisfaction = static_cast<int8_t>(k.happiness);
    set_squad_status(*contract(), SQUAD_STATUS_UNDEFINED);  // no shortfall: hh is the satisfaction
    EXPECT_NEAR(price(0, 1), 20000 * k.factor, 1) << k.happiness;
  }
  // Either way round.
  contract_manager->remove_contract(person(kPlayer));
  sign(1, 2000)->listing = CONTRACT_LISTED_BY_CLUB;
  EXPECT_NEAR(price(1, 0), 46000, 1);
}

TEST_F(AskingPrice, HumanClubPriceFollowsTheAutomaticPrice) {
  // No human manager runs the club: reported, and his value.
  person(kPlayer)->value = 123456;
  BoxRecorder boxes;
  EXPECT_EQ(contract_manager->get_human_club_price(club(0), nullptr, person(kPlayer)), 123456);
  EXPECT_EQ(boxes.count(), 1u);
}

}  // namespace
