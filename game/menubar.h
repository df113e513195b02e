// The menu bar down the left edge of every game screen: the date or the watched match,
// the history buttons, Continue with its states and the network countdown, the pop-up
// menus that reach every information screen and option, and the notice button. A screen's
// draw callback calls draw_menubar once; its event callback passes every event it does
// not handle itself to handle_menubar_event and then to open_menubar_screen, returning
// the first non-zero result.
#pragma once
#include <cstdint>

#include "game/game_objects.h"
#include "platform/comp_text.h"

struct CONTINENT;
struct NATION;
struct STAFF;

// Commands: the action values of the bar's widgets.
constexpr int32_t MENU_CONTINUE = 1000;
constexpr int32_t MENU_NEWS = 1001;
constexpr int32_t MENU_PLAYER_SEARCH = 1003;
constexpr int32_t MENU_HISTORY = 1004;
constexpr int32_t MENU_GO_ON_HOLIDAY = 1007;
constexpr int32_t MENU_HOLIDAY_CLICK = 1008;
constexpr int32_t MENU_RETIRE = 1010;
constexpr int32_t MENU_FIFA_RANKINGS = 1011;
constexpr int32_t MENU_NATIONS = 1012;
constexpr int32_t MENU_UNDER_21S = 1013;
constexpr int32_t MENU_MAJOR_CLUBS = 1014;
constexpr int32_t MENU_LEAGUE = 1015;
constexpr int32_t MENU_NON_LEAGUE = 1016;
constexpr int32_t MENU_OTHER_CLUBS = 1017;
constexpr int32_t MENU_FIND = 1018;
constexpr int32_t MENU_ADD_MANAGER = 1019;
constexpr int32_t MENU_MANAGER_STATUS = 1020;
constexpr int32_t MENU_CHANGE_PLAYER = 1021;
constexpr int32_t MENU_SAVE_GAME = 1022;
constexpr int32_t MENU_EXIT = 1026;
constexpr int32_t MENU_UEFA_COEFFICIENTS = 1036;
constexpr int32_t MENU_SEND_ABUSE = 1044;
constexpr int32_t MENU_TRANSFERS = 1045;
constexpr int32_t MENU_LATEST_SCORES = 1048;
constexpr int32_t MENU_RESIGN_CLUB = 1052;
constexpr int32_t MENU_RESIGN_NATION = 1053;
constexpr int32_t MENU_JOB_INFORMATION = 1054;
constexpr int32_t MENU_BOARD_CONFIDENCE = 1055;
constexpr int32_t MENU_FA_CONFIDENCE = 1056;
constexpr int32_t MENU_CHAT = 1057;
constexpr int32_t MENU_GAME_SETTINGS = 1059;
constexpr int32_t MENU_SETTINGS_DONE = 1060;
constexpr int32_t MENU_CONTROL_RESERVES = 1061;
constexpr int32_t MENU_PRINT_SETUP = 1062;
constexpr int32_t MENU_WRITTEN_HISTORY = 1065;
constexpr int32_t MENU_HALL_OF_FAME = 1066;
constexpr int32_t MENU_CREDITS = 1067;
constexpr int32_t MENU_WEB_SITES = 1068;
constexpr int32_t MENU_COUNTDOWN_CLICK = 1069;
constexpr int32_t MENU_MANAGER_STATS = 1070;
constexpr int32_t MENU_RESTART = 1071;
constexpr int32_t MENU_SELECTED_LEAGUES = 1073;
constexpr int32_t MENU_CONTROL_ALL_TEAMS = 1075;

// Links beside those of linked texts (text/comp_text.h): a widget that stands for a record
// carries the link and the record's index as its second user value.
constexpr int32_t LINK_WATCH_MATCH = 2002;
constexpr int32_t LINK_CLUB_LIST_LAST = 2016;  // 2009..2016: a person of a club screen's list
constexpr int32_t LINK_PERSON_LAST_2 = 2023;

// The dialog codes of the bar's questions and file choices.
constexpr int32_t DIALOG_SAVE_GAME = 7;
constexpr int32_t DIALOG_HOLIDAY = 8;
constexpr int32_t DIALOG_EXIT_ON_HOLIDAY = 9;
constexpr int32_t DIALOG_CONTROL_RESERVES = 10;
constexpr int32_t DIALOG_EXIT = 11;
constexpr int32_t DIALOG_RETURN_FROM_HOLIDAY = 42;
constexpr int32_t DIALOG_SAVE_BEFORE_EXIT = 55;
constexpr int32_t DIALOG_AUTO_SAVE = 58;
constexpr int32_t DIALOG_RESTART = 61;
constexpr int32_t DIALOG_SAVE_BEFORE_RESTART = 62;
constexpr int32_t DIALOG_CONTROL_ALL_TEAMS = 68;

// The bar's places.
constexpr int MENUBAR_ROWS = 13;
constexpr int MENUBAR_WIDTH = 90;
constexpr const char* MENUBAR_PICTURE = "game.mbr";
// The notice button, outside the rows.
constexpr int NOTICE_X0 = 10, NOTICE_Y0 = 550, NOTICE_X1 = 80, NOTICE_Y1 = 590;
// How long the network countdown runs after the Latest Scores screen, in seconds.
constexpr int COUNTDOWN_SECONDS = 6;
// A manager on holiday goes on by himself this long after his screen was drawn.
constexpr uint32_t HOLIDAY_CONTINUE_MS = 2000;
// A game without human managers goes on by itself after this long without input.
constexpr uint32_t DEMO_CONTINUE_MS = 5000;
constexpr int32_t LOW_RESOURCE_MB = 25;

// mode: 1 outside a running game, 2 the game bar, 3 a paused match, 4 the mode the seat
// last had (every screen passes 4). continue_blocked: the screen must be answered before
// the turn can end.
void draw_menubar(int mode, int continue_blocked);
void add_menu_separator(int16_t popup);
// Adds the Change Player pop-up at *row (moved on) when two or more managers sit here.
void add_change_player_menu(int16_t rows_area, int* row, int allow_switch);
// One entry per continent, by name, each with the command and the continent's index.
void draw_sorted_menu_list(int16_t popup, int32_t command, const CONTINENT* current);
// One entry per running key nation in menu order (only_selected: per selected one), over
// two pages for more than 16.
void add_key_nation_menu_list(int16_t popup, int32_t command, const NATION* current, int only_selected = 0);

// The shared part of every game screen's event callback (widget -1: an event without
// one). The screen manager's result code, 0 when not handled.
int handle_menubar_event(int16_t widget);

// The window's close box: the Exit command waits for the next event of any screen, which
// asks as Exit Game does; the day loop stops for it.
void request_exit_from_window();
// An Exit waits for a screen to ask.
bool exit_requested();

// How the commands end or restart the program; null members take the program's own,
// tests set their own.
struct MENUBAR_PROGRAM_ENDS {
  void (*restart)() = nullptr;
  void (*end_game)() = nullptr;
};
void set_menubar_program_ends(const MENUBAR_PROGRAM_ENDS& ends);
const MENUBAR_PROGRAM_ENDS& menubar_program_ends();
// Back from holiday with "Use current team selection": the stored picks go back into his
// club's team sheet.
void restore_holiday_team(const STAFF* manager);

// Set once the main menu has been shown: before it no screen has a seat state.
extern uint8_t main_menu_opened;
// Seconds of the last menu-bar draw (the idle clock of a game without human managers).
extern uint32_t menubar_activity_time;
// The clock in seconds the bar and its commands count with.
uint32_t menubar_seconds();

// The owner on screen (the front seat of the machine being served) and what the bar asks
// about him and his machine.
STAFF* menubar_owner();
bool menubar_joined_machine();
bool menubar_stacked_on_seat();
bool menubar_stacked_anywhere();
bool menubar_on_holiday(const STAFF* person);
// An entry point with its record (value) and further arguments.
int menu_op(GameOp which, int32_t value = 0, int32_t a = 0, int32_t b = 0, int32_t c = 0);

// The bar's texts as the draw and the refresh give them, for the owner on screen.
struct MENUBAR_CONTINUE {
  uint8_t state;        // CONTINUE_*
  int32_t command;      // 0 for the disabled button
  bool waiting;         // "Waiting For Players"
};
MENUBAR_CONTINUE menubar_continue_case(int continue_blocked);
// The status label's text for the seat (toggle: the seat's label_toggle).
void menubar_status_text(char* text, int capacity, int toggle);
