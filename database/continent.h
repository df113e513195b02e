// CONTINENT (198 bytes). Bytes 4..189 are replaced whole from the names files.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Fixes the byte layout of one continent record, so that a table file can be read straight into it
// and written straight from it.
struct CONTINENT {
  int32_t id;                   // 0
  char name[26];                // 4
  int8_t name_class;            // 30
  char abbreviation[4];         // 31
  char adjective[26];           // 35
  char long_name[101];          // 61
  int8_t long_name_class;       // 162
  char second_name[26];         // 163
  int8_t second_name_class;     // 189
  // Offset 190 is no multiple of 8: go through the record, not through a double pointer.
  double ranking_weight;        // 190
};
#pragma pack(pop)
static_assert(sizeof(CONTINENT) == 198);
static_assert(offsetof(CONTINENT, long_name) == 61 && offsetof(CONTINENT, ranking_weight) == 190);
