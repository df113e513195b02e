// The set-up's small shared operations: the human seats, network games, the checks of
// the file browser, the region words of auto-setup files and a few look-ups.
// choose_start_date and build_competition_index are in game/game.h.
#pragma once
#include <cstdint>

struct NATION;
struct STAFF;

// Set-up state the main menu keeps: a game exists, it was restored from a save, it is a
// network game.
extern uint8_t game_exists;
extern uint8_t restored_game;
extern uint8_t network_game;

// After a load: seats 15 down to 0, each active human manager is seated on this machine
// or, with a password or in a network game, marked not playing (one on holiday is left
// alone). Non-zero when the Manager Status screen is needed.
int prepare_human_seats();
// Gives the manager a seat on this machine: the front seat when it holds no one (with the
// seat callbacks below), else a further seat.
void seat_manager_here(const STAFF* manager);
// The seat callbacks of the Manager Status flow; each takes the machine's connection.
void seat_done_callback(int16_t machine);
void seat_dropped_callback(int16_t connection);

// The texts of the message screen a failed network game opens.
struct SETUP_MESSAGE {
  char title[100];
  char caption[100];
  char text[300];
};
extern SETUP_MESSAGE setup_message;
// Creates (join 0) or joins (join 1) the named network game: 0 when under way, -4 when it
// failed (the half-made game is destroyed and the message screen opened), 0 after a
// report for a null name.
int join_or_create_network_game(int join, const char* name);

// The highest free human seat's person, or none (also without a world: reported).
STAFF* find_free_human_seat();
// The seat's person as a new manager finds it: no names, born 1 January 1965, without club
// or national team; the seat's state is left to the caller.
void empty_seat_person(STAFF* person);
// The active human managers; only_flagged: only those whose seat has finished its turn
// (a manager without a seat counts). 0 without a world (reported).
int count_human_managers(int only_flagged);
// 1 when the person of this machine's seat is a manager still being created.
int is_seat_creating_manager();

// 1 when the archive is a saved game (kind 22) or a quick-start game (kind 23), else 2;
// a null path is reported and gives 2.
int check_saved_game_file(const char* path);
int check_quick_start_file(const char* path);

// 1 when an auto-setup value names the nation through a region word ("ALL", "EUROPE",
// "EASTERN_EUROPE", "SCANDINAVIA", "AMERICAS", "ASIA").
int region_matches(const NATION* nation, const char* value);
// Sort order of nations by their nationality words; a null nation goes last.
int compare_nations_by_nationality(const NATION* const* a, const NATION* const* b);

// Clears every nation's flags and selects the current language's nation alone (the
// start nation of the next new game); 0 without a nation table or for an unknown
// language (reported).
int select_default_league();

// "Kickvale 2000/01" in the current language, in a buffer every caller shares.
const char* get_game_title();
// The two default title colours: the text colour (blue) when flag is non-zero, else the box
// colour (light grey).
uint16_t select_colour(int flag);
