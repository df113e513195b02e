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
  int16_t values_30[3];     // 30 match ability, 32 (at least 30), 34 seniority
  uint8_t values_36[7];     // 36 lenience, harshness, 38, tolerance, attention, offside attention, 42

  // The values by their uses; read through copies, never references into the packed record.
  int16_t match_ability() const { return values_30[0]; }   // 30: the start of his match score
  int16_t seniority() const { return values_30[2]; }       // 34: with attention, his place in a pool
  uint8_t lenience() const { return values_36[0]; }        // 36: waves play on, spares a second card
  uint8_t harshness() const { return values_36[1]; }       // 37: 1..20, also his grade
  uint8_t tolerance() const { return values_36[3]; }       // 39: a side's fouls let pass
  uint8_t attention() const { return values_36[4]; }       // 40: the higher, the rarer a missed offence
  uint8_t offside_attention() const { return values_36[5]; }  // 41
};
#pragma pack(pop)
static_assert(sizeof(OFFICIAL) == 43);
static_assert(offsetof(OFFICIAL, nation) == 22 && offsetof(OFFICIAL, values_36) == 36);
