// NON_PLAYER: a person's non-playing data (68 bytes). Curve fields (int8_t) are relative
// to the current ability.
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

#pragma pack(push, 1)
struct NON_PLAYER {
  int32_t id;                         // 0
  int16_t current_ability;            // 4  1..200
  int16_t potential_ability;          // 6  -1 and -2 are placeholders
  int16_t home_reputation;            // 8
  int16_t current_reputation;         // 10
  int16_t world_reputation;           // 12
  int8_t attacking;                   // 14 tactical preferences 1..20
  int8_t business_acumen;             // 15
  int8_t coaching_outfield;           // 16 curve
  int8_t coaching_goalkeepers;        // 17 curve
  int8_t coaching_style;              // 18
  int8_t directness;                  // 19
  int8_t discipline;                  // 20
  int8_t free_role;                   // 21
  int8_t interference;                // 22
  int8_t judging_ability;             // 23 curve
  int8_t judging_potential;           // 24 curve
  int8_t man_management;              // 25 curve
  int8_t man_marking;                 // 26
  int8_t motivating;                  // 27 curve
  int8_t offside_trap;                // 28
  int8_t patience;                    // 29
  int8_t physiotherapy;               // 30 curve
  int8_t pressing;                    // 31
  int8_t resources;                   // 32
  int8_t tactical_knowledge;          // 33 curve
  int8_t working_with_youngsters;     // 34
  LINK people[8];                     // 35 Staff
  uint8_t preferred_formation;        // 67 style code 0..9
};
#pragma pack(pop)
static_assert(sizeof(NON_PLAYER) == 68);
static_assert(offsetof(NON_PLAYER, attacking) == 14 && offsetof(NON_PLAYER, discipline) == 20);
static_assert(offsetof(NON_PLAYER, physiotherapy) == 30 && offsetof(NON_PLAYER, people) == 35);

// How often managers prefer each style: a draw of 0..kStyleDrawRange-1 picks a style code. A
// made-up manager and a generated world's managers share it, so the world's styles spread as
// the game's own do (4-4-2s common, back threes and 4-3-3s rare).
constexpr int kStyleDrawRange = 125;
constexpr uint8_t preferred_formation_of_draw(int w) {
  return static_cast<uint8_t>(w < 34 ? 0 : w < 40 ? 1 : w < 60 ? 2 : w < 90 ? 3 : w < 94 ? 4
                              : w < 96 ? 5 : w < 108 ? 6 : w < 111 ? 7 : w < 121 ? 8 : 9);
}
