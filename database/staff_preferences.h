// STAFF_PREFERENCES: a person's favourite and disliked clubs and people (52 bytes).
#pragma once
#include <cstdint>

#include "database/db_date.h"

#pragma pack(push, 1)
struct STAFF_PREFERENCES {
  int32_t id;                 // 0
  LINK favourite_clubs[3];    // 4  Clubs
  LINK disliked_clubs[3];     // 16 Clubs
  LINK favourite_people[3];   // 28 Staff
  LINK disliked_people[3];    // 40 Staff
};
#pragma pack(pop)
static_assert(sizeof(STAFF_PREFERENCES) == 52);
