// The creators of the key-nation groups' competitions, in table order: each fills its
// group's record with its competitions and season rules. A null entry creates nothing.
#pragma once
#include "comp/key_nation.h"

extern KeyNationCreator key_nation_creators[KEY_NATION_GROUPS];
