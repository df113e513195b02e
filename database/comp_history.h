// COMP_HISTORY: one past season of a competition (26 bytes).
#pragma once
#include <cstdint>

#include "database/db_date.h"

#pragma pack(push, 1)
struct COMP_HISTORY {
  int32_t id;        // 0
  LINK comp;         // 4  competitions
  int16_t season;    // 8
  LINK clubs[4];     // 10 winner, runner-up, third, fourth (Clubs)
};
#pragma pack(pop)
static_assert(sizeof(COMP_HISTORY) == 26);
