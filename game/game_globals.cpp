#include "game/game_globals.h"

uint8_t time_slot = 0;
DATE game_start_date;
int32_t save_version_id = CURRENT_SAVE_VERSION;
int32_t game_id = 0;
int32_t start_nation = -1;
CLUB_RUNTIME* club_runtime = nullptr;
