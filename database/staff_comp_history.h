// STAFF_COMP_HISTORY: the winners of one award in one season (58 bytes). The person
// fields stay person indexes in memory; only the compaction of people rewrites them.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct STAFF_COMP_HISTORY {
  int32_t id;                // 0
  uint8_t values_4[14];      // 4
  int32_t first_person;      // 18
  uint8_t values_22[12];     // 22
  int32_t second_person;     // 34
  uint8_t values_38[12];     // 38
  int32_t third_person;      // 50
  uint8_t values_54[4];      // 54
};
#pragma pack(pop)
static_assert(sizeof(STAFF_COMP_HISTORY) == 58);
static_assert(offsetof(STAFF_COMP_HISTORY, second_person) == 34 &&
              offsetof(STAFF_COMP_HISTORY, third_person) == 50);
