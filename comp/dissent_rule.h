// The competition in which a free kick is advanced one row after a booked dissent. The
// game holds it at run time; a fresh game has none.
#pragma once
#include <cstdint>

// The competition's index, -1 when no competition has the rule.
inline int32_t dissent_free_kick_comp() { return -1; }
