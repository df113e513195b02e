// The database's person rules that read a contract: a grievance's capped rise, the
// Portuguese foreign rule by the contract's start.
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/nationality.h"
#include "people/people_world.h"

class Attributes : public PeopleWorld {};
class Nationality : public PeopleWorld {};

TEST_F(Attributes, GrievancesHoldACappedRise) {
  create_contract_manager();
  STAFF_CONTRACT c{};
  c.club = 1;
  c.grievances = 1;
  person(1)->club = 1;
  contract_manager->set_contract(person(1), c);
  player(1)->morale = 5;
  EXPECT_EQ(adjust_player_attribute(person(1), 3, 1), 0);
  EXPECT_EQ(player(1)->morale, 5);
  EXPECT_EQ(adjust_player_attribute(person(1), 3, 0), 1);
}

TEST_F(Nationality, PortugueseContractsBefore1998) {
  idx::PORTUGAL = 2;  // the Italian record stands in for Portugal here
  create_contract_manager();
  person(1)->nationality = idx::BRAZIL;
  EXPECT_EQ(is_foreign_in_nation(person(1), &db_nations[idx::PORTUGAL], 1), 1);  // no contract
  STAFF_CONTRACT c{};
  c.start = make_record_date(364, 1997);
  contract_manager->set_contract(person(1), c);
  EXPECT_EQ(is_foreign_in_nation(person(1), &db_nations[idx::PORTUGAL], 1), 0);
  c.start = make_record_date(0, 1998);
  contract_manager->set_contract(person(1), c);
  EXPECT_EQ(is_foreign_in_nation(person(1), &db_nations[idx::PORTUGAL], 1), 1);
}
