// A game's life: creating a new game from the world files, playing it forward to its
// start, and destroying it. The orders of the steps are the tables of game_objects.h.
#pragma once
#include <cstdint>

struct CLUB;

// Builds a new game from the data files after the set-up chose the nations, the seats
// and the options: 1 when the game exists and has been played to its start; 0 on failure
// (disk_full_flag or memory_low_flag tell a resource failure). What was built before a
// failure stays until destroy_game.
int create_new_game();
// The game's fill-ins of one club's missing values: own ground, reputation, attendances
// and status level.
void set_new_game_club_values(CLUB* club);

// Ends the game in memory: every object that exists is freed, the game arrays and the
// world database go, the temporary files are deleted, the date and flags are reset. With
// close_screens every seat's screen is closed first. Always 1; harmless with no game and
// when called again.
int destroy_game(int close_screens);

// Plays the world forward to game_start_date (the day loop's).
int initialise_leagues();

// The set-up's helpers that creating a game uses: the start date from the start nation
// (or the first selected nation) and the competitions indexed by their records
// (running_competitions). Each 1, or 0 (no group decides; the index cannot be had).
int choose_start_date();
int build_competition_index();
void free_competition_index();

// The stored match records a new game keeps, by the Matches Stored option.
int32_t match_records_for_options(uint32_t option_flags);
// The set-up's choice of real or generated names for the people.
extern uint8_t use_real_players;
// The database size of the game (DATABASE_NORMAL, _MINIMUM or _MAXIMUM).
extern int32_t database_size;
