// The game flow's values of a running game that every subsystem reads.
#pragma once
#include <cstddef>
#include <cstdint>

#include "game/game_flow.h"
#include "platform/date.h"

// The version id a save of this build writes; loaders compare the magnitude of
// save_version_id with their thresholds.
constexpr int32_t CURRENT_SAVE_VERSION = -254002;

// The time slot of the current day: 0 morning, 1 afternoon, 2 evening.
extern uint8_t time_slot;
// The day the human managers' game begins.
extern DATE game_start_date;
// The version id of the game in memory: that of the save it was loaded from.
extern int32_t save_version_id;
// The game's own number, kept with its saves (the game seed).
extern int32_t game_id;
// The home nation chosen at set-up (a nation index), -1 none.
extern int32_t start_nation;

#pragma pack(push, 1)
// Per-club values of a running game.
struct CLUB_RUNTIME {
  int32_t earned_place;   // 0 the competition the club has earned for next season, -1 none
  int8_t standing_score;  // 4
  uint8_t unrest_count;   // 5
};
#pragma pack(pop)
static_assert(sizeof(CLUB_RUNTIME) == 6 && offsetof(CLUB_RUNTIME, standing_score) == 4);

// One record per club of the world database while a game exists, else null.
extern CLUB_RUNTIME* club_runtime;
