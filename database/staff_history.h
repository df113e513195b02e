// STAFF_HISTORY: one past season of a person (17 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

#pragma pack(push, 1)
struct STAFF_HISTORY {
  int32_t id;            // 0
  LINK person;           // 4  Staff
  int16_t season;        // 8
  LINK club;             // 10 Clubs
  uint8_t value_14;      // 14
  uint8_t appearances;   // 15
  uint8_t goals;         // 16
};
#pragma pack(pop)
static_assert(sizeof(STAFF_HISTORY) == 17);
static_assert(offsetof(STAFF_HISTORY, club) == 10);
