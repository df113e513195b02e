// STADIUM (78 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

#pragma pack(push, 1)
// A ground's record, packed so that its size is 78 bytes where four-byte alignment would round it
// up to 80.
struct STADIUM {
  int32_t id;                   // 0
  char name[51];                // 4
  int8_t name_class;            // 55
  LINK city;                    // 56 Cities
  int32_t capacity;             // 60
  int32_t seated_capacity;      // 64 equal to capacity for an all-seater
  int32_t expansion_capacity;   // 68
  LINK near_stadium;            // 72 Stadiums
  uint8_t retractable_roof;     // 76
  uint8_t undersoil_heating;    // 77
};
#pragma pack(pop)
static_assert(sizeof(STADIUM) == 78);
// The size check alone would miss two equal-sized fields changing places.
static_assert(offsetof(STADIUM, city) == 56 && offsetof(STADIUM, near_stadium) == 72);
