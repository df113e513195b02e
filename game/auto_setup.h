// Games set up without the menus: an auto-setup file names the nations, the database and
// match-statistics sizes, the language and three switches; "quick_start.cfg" lists the
// auto-setup files from which quick-start games (".qst") are built at start-up.
#pragma once
#include <cstdint>

constexpr const char* QUICK_START_LIST = "quick_start.cfg";
constexpr const char* AUTO_SETUP_FILE = "auto_setup.cfg";

// Set while a game is created from an auto-setup file.
extern uint8_t auto_setup_flag;

// What one auto-setup file asked for beyond the world and the configuration.
struct AUTO_SETUP_CHOICES {
  int on_holiday = 0;  // the entered game's manager starts on holiday
};

// Applies one line of an auto-setup file (its blanks are removed in place) to the world,
// the nation flags and the configuration. A league key loads the world from "KV3_DATA"
// and builds the key-nation table first when no world is loaded: 0 when that fails.
int apply_auto_setup_line(char* line, AUTO_SETUP_CHOICES& choices);
// Reads the whole file through apply_auto_setup_line: 1 when it named at least one
// selected nation and a selected start nation; 0 otherwise (reported when the file
// cannot be opened or the world cannot be built).
int read_auto_setup_file(const char* path, AUTO_SETUP_CHOICES& choices);

// Reads the file and creates the game. With a quick-start name the game is saved as that
// name's ".qst" in "KV3_QSTART" and destroyed; without one a human manager is put in
// charge of a club of note of a selected nation. 1 when done; 0 when the file could not
// be read, named no usable nation, no seat was free or no club qualified (reported).
int run_auto_setup_file(const char* path, const char* quick_start_name);

// Whether the folder the game starts in holds an entry named "auto_setup.cfg" (a plain
// file or not: anything there is taken as meant to set up the game).
bool auto_setup_file_present();
// The game of "auto_setup.cfg", with its manager seated; a file that cannot be read or
// sets up no game ends the program with one message, the reader's first words in it.
void start_auto_setup_game();

// Seats a free seat's person as the auto-setup's manager of the club, at the screen's
// front seat, on holiday when asked: 1 when done, 0 when the front seat is taken or no
// seat is free (reported).
struct CLUB;
int seat_auto_setup_manager_at(CLUB* club, int on_holiday);

// The main menu's batch for "quick_start.cfg" in the current folder: builds every
// quick-start game it names that does not exist yet, then enters "auto_setup.cfg" and
// answers -5, or ends the program with 0 when there is none.
int run_quick_start_batch();

// The club the auto-setup's manager takes: random draws, then a scan in club order, for
// a club that is no national team, of a selected nation and of note; -1 when none is.
int32_t choose_auto_setup_club();
