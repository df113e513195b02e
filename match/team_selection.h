// The shared best-team picker: fills a list of positions from candidates by their
// position ratings. The full selection (ratings for the formation, the bench rules and
// the pairwise swaps) belongs to the team selection; until it lands the least form below
// places, slot by slot, the free candidate who rates best for the slot's roles.
#pragma once
#include <cstdint>

#include "tactics/formation.h"   // the role bits of a position code

struct CLUB;
struct STAFF;

// Fills out[0 .. pitch + bench - 1] (cleared first; a slot may stay empty) from the
// candidates; false with nothing chosen when there are no candidates or no positions.
bool pick_best_team(STAFF** candidates, int8_t count, const int16_t* positions, int8_t pitch, int8_t bench,
                    STAFF** out, uint32_t flags, const CLUB* club);

// A replacement picker (tests choose their own); none restores the built-in one.
using BEST_TEAM_PICKER = bool (*)(STAFF** candidates, int8_t count, const int16_t* positions, int8_t pitch,
                                  int8_t bench, STAFF** out, uint32_t flags, const CLUB* club);
void set_best_team_picker(BEST_TEAM_PICKER picker);
