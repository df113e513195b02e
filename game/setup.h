// The main menu: the first screen after the splash and the one the program returns to
// while no game exists. It starts a new game, a quick-started, restored or network game,
// honours "-load", builds the quick-start games of "quick_start.cfg", and owns the Disk
// Full and No Memory screens. Also the frame every set-up screen draws, and the entry
// points of the set-up screens that the menus, the day loop and the menu bar call.
#pragma once
#include <cstddef>
#include <cstdint>

struct CLUB;
struct STAFF;

// Network play may be offered (cleared by "-nonetwork").
extern uint8_t network_available;
constexpr int NETWORK_GAME_NAME_SIZE = 50;
// The network game's name, typed or picked; always terminated.
extern char network_game_name[NETWORK_GAME_NAME_SIZE + 1];

// Actions of the main menu and the failure screens.
constexpr int32_t SETUP_START_NEW_GAME = 1;
constexpr int32_t SETUP_QUICK_START = 2;
constexpr int32_t SETUP_RESTORE = 3;
constexpr int32_t SETUP_DELETE = 4;
constexpr int32_t SETUP_NETWORK_PLAY = 5;
constexpr int32_t SETUP_SETTINGS = 6;
constexpr int32_t SETUP_HALL_OF_FAME = 7;
constexpr int32_t SETUP_CREDITS = 8;
constexpr int32_t SETUP_WEB_SITES = 9;
constexpr int32_t DISK_FULL_OK = 51;
constexpr int32_t NO_MEMORY_OK = 52;
// Dialog codes of the file browsers the menus open.
constexpr int32_t DIALOG_QUICK_START_FILE = 4;
constexpr int32_t DIALOG_SAVED_GAME_FILE = 5;
constexpr int32_t DIALOG_DELETE_FILE = 6;
// Reasons of the failure screens.
constexpr int FAILURE_CREATE = 0, FAILURE_RESTORE = 1, FAILURE_SAVE = 2, FAILURE_CONTINUE = 3;

// Runs the main menu until a game exists; 1 then. Ends the program when the quick-start
// folder cannot be made.
int setup_game();
// Its first part: the quick-start folder, 1 January 2000, the save version, the game id
// (the clock, or "-seed <n>" which also seeds the generator), "-nonetwork".
void prepare_setup_state();
void draw_main_menu();
int setup_menu_event(int hit);

// The set-up frame: a random background, the game's title, the menu bar and the heading.
void draw_setup_frame(const char* heading);
// The action value of the widget hit, or the screen manager's pending action.
int32_t setup_action(int hit);

// The "-load" option of the lowered command line, once: its "-" becomes "+" and the path
// (in double quotes, or up to the next blank) goes to out. false without the option or
// for a path that does not fit out; the option is used up either way.
bool take_load_option(char* command_line, char* out, std::size_t capacity);
// Loads a quick-start (quick_start 1) or saved game and hands its managers their seats,
// as the main menu does: the screen manager's result code. A load that fails for disk or
// memory opens its failure screen; one that fails otherwise destroys the half-made game
// and leaves the menu where it was. network: the game is hosted under network_game_name.
int enter_loaded_game(const char* path, int quick_start, int network);
// Deletes a saved game: only a regular file in the save folder, named ".sav", that is a
// saved game. 1 when deleted.
int delete_saved_game(const char* path);
// The mount point of the folder that holds path (the Disk Full texts name it).
const char* mount_point_of(const char* path);

// The failure screens: reason FAILURE_*. Stacked while a game exists.
int open_disk_full_screen(int reason);
int open_no_memory_screen(int reason);
void draw_disk_full();
void draw_no_memory();
int failure_screen_event(int hit);

// The Manager Status screen with its five parameters cleared.
int open_manager_status();

// Entry points of the new-game set-up, the Manager Status screen and the adding of
// managers, which their own screens fill in.
int start_new_game_setup();
int add_human_manager();
int open_take_control(CLUB* club);
// 1, or 0 (reported) when either is missing.
int appoint_human_manager(STAFF* person, CLUB* club);
// A human manager who has taken a club over finds his assistant's side for the club's next
// match on his sheet, not an empty one (a national team picks its own squad).
void give_new_manager_assistants_side(CLUB* club);
void draw_manager_status();
int manager_status_event(int hit);

// The network menus.
int open_network_menu();
void draw_network_menu();
int network_menu_event(int hit);
void draw_network_game_name();
int network_game_name_event(int hit);
void draw_join_network_game();
int join_network_game_event(int hit);
// Copies a name from the network into network_game_name, cut to its 50 characters.
void set_network_game_name(const char* name, std::size_t length);
// Actions of the network menus.
constexpr int32_t NETWORK_START = 16;
constexpr int32_t NETWORK_QUICK_START = 17;
constexpr int32_t NETWORK_RESTORE = 18;
constexpr int32_t NETWORK_JOIN = 19;
constexpr int32_t NETWORK_NAME_TYPED = 20;
constexpr int32_t NETWORK_REFRESH = 21;
constexpr int32_t NETWORK_JOIN_TYPED = 22;
constexpr int32_t NETWORK_LISTED_GAME = 23;
