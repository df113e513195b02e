// The managers the player set-up file applies its lines to, made for the loaded world
// while one of these stands; fictional names are off at both ends.
#pragma once
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "match/injury_manager.h"
#include "people/player_setup.h"
#include "state/game_globals.h"
#include "tests/support/nobody_hurt.h"
#include "people/manager_manager.h"
#include "transfer/transfer_manager.h"

class SetupManagers {
 public:
  SetupManagers() {
    create_contract_manager();
    make_nobody_hurt();   // each line's effect shows alone
    create_transfer_manager();
    create_manager_manager();
    create_awol_manager();
    set_fictional_names_mode(false);
  }
  ~SetupManagers() {
    destroy_awol_manager();
    destroy_manager_manager();
    destroy_transfer_manager();
    destroy_injury_manager();
    destroy_contract_manager();
    free_staff_runtime();  // the per-person records go with the game, as at its end
    set_fictional_names_mode(false);
  }
  SetupManagers(const SetupManagers&) = delete;
  SetupManagers& operator=(const SetupManagers&) = delete;
};
