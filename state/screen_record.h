// The record of the screen on show. Until the screens are built it only names the club a
// friendly screen shows: none (-1) while no such screen is up.
#pragma once
#include <cstdint>

struct SCREEN_RECORD {
  int32_t club = -1;
};

inline SCREEN_RECORD current_screen_record;
