// NAME_RECORD: one first, second or common name (60 bytes).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int NAME_TEXT_SIZE = 51;

#pragma pack(push, 1)
struct NAME_RECORD {
  char text[NAME_TEXT_SIZE];   // 0  empty: a blank name
  int32_t id;                  // 51
  int32_t nation;              // 55 nation index, -1 none; stays an index
  int8_t frequency;            // 59 higher is commoner
};
#pragma pack(pop)
static_assert(sizeof(NAME_RECORD) == 60);
static_assert(offsetof(NAME_RECORD, id) == 51);
