// STAFF_COMP: an individual award (101 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

#pragma pack(push, 1)
// An award's record whose two names fill the bytes up to 83, so the links after them start at odd
// offsets and rely on the packing to stay there.
struct STAFF_COMP {
  int32_t id;                 // 0
  char name[51];              // 4
  int8_t name_class;          // 55
  char short_name[26];        // 56
  int8_t short_name_class;    // 82
  LINK continent;             // 83 Continents
  LINK nation;                // 87 Nations
  LINK colours[2];            // 91 Colours
  uint8_t values_99[2];       // 99
};
#pragma pack(pop)
static_assert(sizeof(STAFF_COMP) == 101);
static_assert(offsetof(STAFF_COMP, colours) == 91);
