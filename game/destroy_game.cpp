// Destroying a game: every object that exists is freed in the destroy order, then the
// world and the game's state go.
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/generated_names.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/game_steps.h"
#include "platform/files.h"
#include "platform/screen_manager.h"
#include "state/game_globals.h"

namespace {
bool g_close_screens = false;
}

int step_stop_network_game() {
  screen_manager.stop_network_game();
  return 1;
}

int step_close_all_screens() {
  if (g_close_screens) screen_manager.close_all_histories();
  // The seats' owners are human-manager records, which go with the game.
  screen_manager.forget_owners();
  return 1;
}

int step_delete_temp_files() {
  delete_temp_files("*.tmp");
  return 1;
}

int step_free_event_config() {
  game_op(GameOp::MATCH_EVENT_HANDLER_free_config);
  return 1;
}

int step_free_competition_index() {
  free_competition_index();
  return 1;
}

int step_free_all_competitions() {
  free_all_key_nation_comps();
  return 1;
}

int step_free_game_arrays() {
  free_staff_runtime();
  free_club_runtime();
  club_order.clear();
  club_order.shrink_to_fit();
  game_op(GameOp::free_ability_snapshot);
  return 1;
}

int step_free_world_database() {
  free_nation_name_pools();
  free_world_database();
  return 1;
}

int step_reset_game_state() {
  reset_game_dates();
  game_running = 0;
  game_saved = 0;
  return 1;
}

int destroy_game(int close_screens) {
  g_close_screens = close_screens != 0;
  for (const GAME_STEP& step : destroy_order()) {
    if (step.action)
      step.action();
    else
      destroy_game_object(step.object);
  }
  g_close_screens = false;
  return 1;
}
