// The people of a new game: generated coaches, scouts, physios and managers for the clubs
// that lack them, the choice of whom the game keeps in full for the database size, the
// compaction of the people tables and the nameless placeholder players.
#pragma once
#include <cstdint>

// The database size of a new game (the low three bits of the game options).
constexpr int DATABASE_NORMAL = 1;
constexpr int DATABASE_MINIMUM = 2;
constexpr int DATABASE_MAXIMUM = 4;

// Fills the missing coach, scout and physio places of the clubs of played nations and
// generates managers, from the block of unused records below the seats. 1, or 0 when the
// block is used up (what was generated stays).
int generate_non_playing_staff();

// The wanted number of coaches, scouts or physios (places 5, 7 and 3) of a club of the
// reputation.
int wanted_staff(int reputation, int places);

// Keeps the people the database size asks for, compacts the people, playing, non-playing
// and preference records, rewrites every link to a person, and adds placeholder players
// (name links -2) just below the seats. No nations: an error box and nothing changes.
void create_virtual_staff(int database_size);
