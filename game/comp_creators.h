// The creators of the key-nation groups' competitions, in table order: each fills its
// group's record with its competitions and season rules. A null entry creates nothing.
#pragma once
#include <cstddef>

#include "comp/key_nation.h"

struct COMP_RECORD;

extern KeyNationCreator key_nation_creators[KEY_NATION_GROUPS];

// Points the competitions' hooks (comp/comp_hooks.h) at the game: the creators above and
// the message dialog. The game's start-up does it (register_game_hooks); a program or test
// that builds the key-nation table without that start-up calls it itself.
void register_comp_hooks();

// The first league of a group whose division the loaded world holds too few clubs for
// (with the nation's extra divisions or without): a game could not run the group in full.
struct WORLD_SHORTFALL {
  const COMP_RECORD* division = nullptr;  // none: the world holds every club the group needs
  int needed = 0;
  int held = 0;
};
WORLD_SHORTFALL group_world_shortfall(const KEY_NATION& key, bool extra_division);

// Each answers 1 when the record is filled, 0 on failure (a null record, no memory for
// the competition array). A competition whose class has not joined leaves a null entry.
int create_world_cup_comps(KEY_NATION* record);
int create_other_int_comps(KEY_NATION* record);
int create_world_club_comps(KEY_NATION* record);
int create_european_club_comps(KEY_NATION* record);
int create_north_american_club_comps(KEY_NATION* record);
int create_south_american_club_comps(KEY_NATION* record);
int create_empty_region_comps(KEY_NATION* record);
int create_asian_club_comps(KEY_NATION* record);  // the Oceanian group's
int create_argentine_comps(KEY_NATION* record);
int create_australian_comps(KEY_NATION* record);
int create_belgian_comps(KEY_NATION* record);
int create_brazilian_comps(KEY_NATION* record);
int create_croatian_comps(KEY_NATION* record);
int create_danish_comps(KEY_NATION* record);
int create_english_comps(KEY_NATION* record);
int create_finnish_comps(KEY_NATION* record);
int create_french_comps(KEY_NATION* record);
int create_german_comps(KEY_NATION* record);
int create_greek_comps(KEY_NATION* record);
int create_dutch_comps(KEY_NATION* record);
int create_irish_comps(KEY_NATION* record);
int create_italian_comps(KEY_NATION* record);
int create_japanese_comps(KEY_NATION* record);
int create_northern_irish_comps(KEY_NATION* record);
int create_norwegian_comps(KEY_NATION* record);
int create_polish_comps(KEY_NATION* record);
int create_portuguese_comps(KEY_NATION* record);
int create_russian_comps(KEY_NATION* record);
int create_scottish_comps(KEY_NATION* record);
int create_spanish_comps(KEY_NATION* record);
int create_swedish_comps(KEY_NATION* record);
int create_turkish_comps(KEY_NATION* record);
int create_united_states_comps(KEY_NATION* record);
int create_welsh_comps(KEY_NATION* record);

// Where the creators get their competition arrays (count zeroed entries, none on failure);
// tests put in one that fails. Null: the ordinary allocation.
class COMP;
using CompArrayAllocator = COMP** (*)(std::size_t count);
void set_comp_array_allocator(CompArrayAllocator allocator);
