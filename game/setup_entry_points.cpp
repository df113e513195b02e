// The least forms of the set-up screens' entry points: a new game of the language's
// nation at once, a plain Manager Status screen that lets the game go on, no adding of
// managers and no taking control yet. The set-up screens replace this file.
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/staff.h"
#include "game/game.h"
#include "game/game_globals.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "game/setup.h"
#include "game/setup_helpers.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/gui_utils.h"
#include "platform/screen_manager.h"

int start_new_game_setup() {
  if (!db_nations && !load_world_database(get_folder_for_key("KV3_DATA"))) {
    report_failure("Setup", __LINE__, "start_new_game_setup() : unable to load the world database");
    return 0;
  }
  if (!create_key_nation_table() || !select_default_league()) return 0;
  fresh_game = 1;
  if (!create_new_game()) {
    if (disk_full_flag) open_disk_full_screen(FAILURE_CREATE);
    else if (memory_low_flag) open_no_memory_screen(FAILURE_CREATE);
    return 0;
  }
  if (network_game && join_or_create_network_game(0, network_game_name) != 0) return 0;
  open_manager_status();
  add_human_manager();
  return 1;
}

int add_human_manager() { return 0; }

int open_take_control(CLUB*) { return 0; }

void appoint_human_manager(STAFF* person, CLUB* club) {
  if (!person || !club) return;
  person->club = club->id;
  person->club_job = JOB_MANAGER;
  club->manager = person->id;
}

void draw_manager_status() {
  draw_setup_frame("Manager Status");
  add_back_next_buttons(!screen_manager.is_at_history_start(0), 1);
}

int manager_status_event(int hit) {
  const int32_t action = setup_action(hit);
  if (action == SCREEN_FORWARD) return SCREEN_CONTINUE;
  if (action == SCREEN_BACK) return action;
  return menubar_handles(hit);
}
