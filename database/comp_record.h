// COMP_RECORD: a club or nation competition (107 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

#pragma pack(push, 1)
struct COMP_RECORD {
  int32_t id;                 // 0 also the index of the competition registry
  char name[51];              // 4
  int8_t name_class;          // 55
  char short_name[26];        // 56
  int8_t short_name_class;    // 82
  char abbreviation[4];       // 83
  uint8_t value_87;           // 87
  uint8_t value_88;           // 88
  LINK continent;             // 89 Continents
  LINK nation;                // 93 Nations; none for international competitions
  LINK colours[2];            // 97 Colours
  int16_t reputation;         // 105 level; x 500 against club reputations
};
#pragma pack(pop)
static_assert(sizeof(COMP_RECORD) == 107);
static_assert(offsetof(COMP_RECORD, continent) == 89 && offsetof(COMP_RECORD, reputation) == 105);
