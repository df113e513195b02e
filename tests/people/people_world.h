// The small world of the database tests for the simulation's tests: the managers those
// tests create are freed after each test with the world.
#pragma once
#include "comp/comp.h"
#include "contracts/contract_manager.h"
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
};
