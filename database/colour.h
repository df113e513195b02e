// COLOUR: a kit colour (58 bytes).
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct COLOUR {
  int32_t id;       // 0
  char name[51];    // 4 the well-known colours are found by this name
  uint8_t red;      // 55
  uint8_t green;    // 56
  uint8_t blue;     // 57
};
#pragma pack(pop)
static_assert(sizeof(COLOUR) == 58);
