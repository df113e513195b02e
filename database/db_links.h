// Checking the links of a loaded world, splitting the old people, and pruning clubs.
#pragma once
#include <cstdint>

struct STAFF_V1;

// Pass 0 after a load, 1 after a save. Every link outside its target table becomes none;
// a person's playing, preferences or non-playing link out of range is also reported. The
// number of links changed (none in a world the game wrote itself).
int32_t resolve_database_indexes(int pass);

// Splits the 157-byte people of an old Staff table into the people and their preferences.
void split_old_people(STAFF_V1* old_staff, int32_t count, bool preferences_loaded);

// Removes the clubs a new game does not need (small: 15 kept per nation, else 20),
// compacts the club table, rewrites every club link and builds the club order.
void prune_clubs(int small);

// Asked for every club while pruning: moves any index global that holds the old index
// to the new one and answers whether one did. Installed by the index globals.
using RemapIndexGlobal = int (*)(int32_t old_index, int32_t new_index);
void set_remap_index_global(RemapIndexGlobal hook);

// The database load's failure reason.
void set_database_load_error(const char* why);
