// OFFICIAL: a match official (43 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

#pragma pack(push, 1)
struct OFFICIAL {
  int32_t id;               // 0
  LINK first_name;          // 4  First names
  LINK second_name;         // 8  Second names
  DATE birth_date;          // 12
  int16_t ability;          // 20
  LINK nation;              // 22 Nations
  LINK city;                // 26 Cities
  int16_t values_30[3];     // 30
  uint8_t values_36[7];     // 36
};
#pragma pack(pop)
static_assert(sizeof(OFFICIAL) == 43);
static_assert(offsetof(OFFICIAL, nation) == 22 && offsetof(OFFICIAL, values_36) == 36);
