// The small world with a market for the transfer rules' tests: competitions to play in,
// clubs to move between and a way to give a rules object a nation of the world.
#pragma once
#include <gtest/gtest.h>

#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/index_globals.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "transfer/rules/national_rules.h"
#include "transfer/transfer_manager.h"

class RulesWorld : public PeopleWorld {
 protected:
  // Enough competition records that the first ones are no friendly tournaments.
  static constexpr int kComps = 140;

  void SetUp() override {
    PeopleWorld::SetUp();
    allocate_table(db_comps, kComps);
    db_comp_count = kComps;
    for (int i = 0; i < kComps; ++i) {
      db_comps[i].id = i;
      db_comps[i].nation = db_comps[i].continent = NO_LINK;
      copy_field(db_comps[i].name, sizeof db_comps[i].name, "League");
      db_comps[i].name_class = 100;
    }
    current_date.set(180, 2000);
    time_slot = 0;
    create_contract_manager();
    create_transfer_manager();
  }
  void TearDown() override {
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  // The nation record now stands for the rules' nation (the nation it stood for is gone),
  // and the rules are made again.
  RULES* rules_for(int rules_index, int32_t* global, int record) {
    for (int i = 1; i < RULES_COUNT; ++i)
      if (int32_t* g = nation_global(i); g && *g == record) *g = NO_LINK;
    *global = record;
    transfer_manager->setup_transfer_rules();
    return transfer_manager->get_rules(rules_index);
  }
  static int32_t* nation_global(int rules_index) {
    static int32_t* const globals[RULES_COUNT] = {
        nullptr,       &idx::ARGENTINA, &idx::AUSTRALIA, &idx::BELGIUM, &idx::BRAZIL, &idx::CROATIA,
        &idx::DENMARK, &idx::ENGLAND,   &idx::FINLAND,   &idx::FRANCE,  &idx::GERMANY, &idx::GREECE,
        &idx::HOLLAND, &idx::REPUBLIC_OF_IRELAND,        &idx::ITALY,   &idx::JAPAN,   &idx::NORTHERN_IRELAND,
        &idx::NORWAY,  &idx::POLAND,    &idx::PORTUGAL,  &idx::RUSSIA,  &idx::SCOTLAND, &idx::SPAIN,
        &idx::SWEDEN,  &idx::TURKEY,    &idx::UNITED_STATES,             &idx::WALES};
    return rules_index > 0 && rules_index < RULES_COUNT ? globals[rules_index] : nullptr;
  }
  // A player under contract at the club (main), or on loan there from his own club.
  void sign(int p, int c, int type = CONTRACT_FIXED_TERM) {
    STAFF_CONTRACT k{};
    k.person = p;
    k.club = c;
    k.type = static_cast<uint8_t>(type);
    k.wage = 1000;
    k.agreed_transfer = -1;
    k.start = current_date.subtract_days(100);
    k.end = current_date.add_days(400);
    contract_manager->set_contract(person(p), k);
    person(p)->club = c;
    person(p)->club_job = 11;
  }
  void lend(int p, int to) {
    STAFF_CONTRACT k{};
    k.person = p;
    k.club = to;
    k.type = CONTRACT_LOAN;
    k.agreed_transfer = -1;
    k.end = current_date.add_days(60);
    contract_manager->set_contract(person(p), k, true);
    person(p)->club = to;
  }
  // count players of the nationality into the club's squad, from person first on.
  void fill_squad(int c, int first, int count, int nationality) {
    for (int i = 0; i < count; ++i) {
      club(c)->squad[i] = first + i;
      person(first + i)->nationality = nationality;
    }
  }
  FIXTURE fixture(int comp, int home, int away, int year) {
    FIXTURE f = new_fixture();
    f.comp_id = comp;
    f.home_id = home;
    f.away_id = away;
    f.year = f.edition_year = static_cast<int16_t>(year);
    return f;
  }
  static DATE day(int d, int month, int year) { return DATE(d, month, year, -1); }
};
