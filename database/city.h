// CITY (56 bytes). The coordinates are latitude and longitude in degrees.
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

#pragma pack(push, 1)
struct CITY {
  int32_t id;               // 0
  char name[26];            // 4
  int8_t name_class;        // 30
  LINK nation;              // 31 Nations
  double latitude;          // 35
  double longitude;         // 43
  uint8_t weight;           // 51
  int32_t climate_region;   // 52 index into the weather table
};
#pragma pack(pop)
static_assert(sizeof(CITY) == 56);
static_assert(offsetof(CITY, nation) == 31 && offsetof(CITY, climate_region) == 52);
