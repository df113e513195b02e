// Restoring a game from a saved-game or quick-start archive.
#pragma once
#include <cstdint>
#include <vector>

#include "game/general_dat.h"
#include "platform/date.h"
#include "state/game_globals.h"

// Everything "general.dat" holds, as read.
struct GENERAL_DATA {
  int32_t version_id = 0;
  int32_t summary_size = 0;
  int32_t play_time = 0;  // the summary's, when it holds one
  int32_t game_id = 0;
  uint8_t database_size = 0;
  DATE game_start_date;
  DATE current_date;
  uint8_t time_slot = 0;
  DATE last_processed_date;
  uint8_t last_processed_slot = 0;
  int32_t leagues_in_use = 0;
  int32_t selected_leagues = 0;
  int32_t start_nation = -1;
  std::vector<STAFF_RUNTIME> staff;
  bool has_clubs = false;  // the save holds club records and the club order
  std::vector<CLUB_RUNTIME> clubs;
  std::vector<int32_t> club_order;
};

// Reads the member "general.dat" of the archive field by field through the one field
// list, against the loaded world's counts. Null on success; otherwise the debug line of the field that could not be read or does not
// fit the world ("" for a short club order, which has no line of its own).
const char* read_general_dat(const char* archive_path, int32_t people, int32_t clubs, int32_t nations,
                             GENERAL_DATA& out);

// Restores the game saved in the archive of that kind (22 a saved game, 23 a quick start,
// 0 either): 1 when it runs, 0 on failure. A load that cannot read the archive or any of
// its members fails as a whole with one box saying what is wrong with the file; it finds
// that out before any file is touched wherever the directory shows it. disk_full_flag or
// memory_low_flag tell a resource failure, which shows no box. What was built before a
// failure stays until destroy_game.
int load_game_data(const char* archive_path, int kind = 0);
