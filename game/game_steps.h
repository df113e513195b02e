// The steps of the orders that are more than one object's row (game_orders.cpp lists
// them; new_game.cpp and destroy_game.cpp carry them out).
#pragma once

#include "game/game_objects.h"

// A constructor that yields no object fails its step with the generic box (creating and
// loading a game).
int construct_or_report(GameObject object, const GAME_ARGS& args = {});

// Creating a new game.
int step_start_afresh();  // the temporary files go, then the first resource check
int step_number_active_groups();
int step_match_stats_store();
int step_fixture_manager();
int step_reserve_comp_and_competitions();
int step_build_competition_index();
int step_register_reserve_comps();
int step_contract_manager();
int step_update_all_wage_bills();
int step_club_values();
int step_register_division_squads();

// Destroying a game.
int step_stop_network_game();
int step_close_all_screens();  // only when destroy_game was asked to
int step_delete_temp_files();
int step_free_event_config();
int step_free_competition_index();
int step_free_all_competitions();
int step_free_game_arrays();
int step_free_world_database();
int step_reset_game_state();

// Saving a game.
int step_save_all_competitions();
