// One slot of a club's shortlist (37 bytes, saved as is): the person the club has in view
// for it and the squad member who holds it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

#pragma pack(push, 1)
struct SHORTLIST_ENTRY {
  uint8_t kind;          // 0  job code the slot is for, 11 a player
  uint16_t position;     // 1  position mask of a player slot
  int32_t target_value;  // 3  the standard a person must reach
  int32_t budget;        // 7
  int32_t priority;      // 11
  int32_t candidate;     // 15 the outside person in view, -1 none
  int32_t incumbent;     // 19 the squad member who holds the slot, -1 none
  int32_t offer;         // 23 the club's open offer for the candidate, -1 none
  DATE wait_until;       // 27
  uint8_t slot;          // 35
  uint8_t flags;         // 36 bit 0 loan target, bits 1-4 squad role, bit 5 rival interest
};
#pragma pack(pop)
static_assert(sizeof(SHORTLIST_ENTRY) == 37);
static_assert(offsetof(SHORTLIST_ENTRY, candidate) == 15 && offsetof(SHORTLIST_ENTRY, flags) == 36);

// The slot's squad role, bits 1-4 of its flags.
inline int entry_role(const SHORTLIST_ENTRY& e) { return (e.flags >> 1) & 0x0F; }
