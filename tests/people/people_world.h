// The small world of the database tests for the simulation's tests: the managers those
// tests create are freed after each test with the world.
#pragma once
#include "comp/comp.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/small_world.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "state/game_globals.h"

class PeopleWorld : public SmallWorld {
 protected:
  void TearDown() override {
    destroy_contract_manager();
    // The contract manager sizes the people's runtime records to the world; they go with
    // it, or the next test's people would start with this one's wear and flags.
    free_staff_runtime();
    destroy_national_teams();
    destroy_player_stats();
    running_competitions = nullptr;
    running_competition_count = 0;
    SmallWorld::TearDown();
  }
  // A player of the club under a contract of the kind, at 1,000 a week, from 100 days ago
  // to 400 days ahead.
  void sign(int p, int c, uint8_t type = CONTRACT_FIXED_TERM) {
    STAFF_CONTRACT k{};
    k.person = p;
    k.club = c;
    k.type = type;
    k.wage = 1000;
    k.start = current_date.subtract_days(100);
    k.end = current_date.add_days(400);
    contract_manager->set_contract(person(p), k);
    set_staff_club_job(club(c), person(p), JOB_PLAYER, &current_date, 1, 0);
  }
};
