// Saving a game: one archive holding the world, "general.dat", every object's member and
// the temporary files of the running game, written in a fixed order of 34 steps.
#pragma once
#include "game/general_dat.h"

constexpr int SAVE_KIND_GAME = 22;         // ".sav"
constexpr int SAVE_KIND_QUICK_START = 23;  // ".qst"
constexpr int SAVE_STEP_TOTAL = 34;
constexpr int32_t SAVE_DISK_MB = 25;
constexpr int32_t SAVE_MEMORY_MB = 1;

// The packing type of every member under the option flags: 3 when Save Compressed is No.
int save_packing_type(uint32_t option_flags);

// Writes the game to the archive at path with the kind tag. 1 when the whole archive was
// written. The archive is built under a temporary name beside path and renamed over the
// old file only when complete, so a failure (0) leaves any old save as it was and no
// partial file; disk_full_flag or memory_low_flag tell a resource failure.
int save_game_data(const char* path, int kind);

// The summary of the game in memory; every text is terminated and zero-filled to its end.
// Moves the play time on to now and stamps the save time.
void fill_save_summary(SAVE_SUMMARY* summary);
