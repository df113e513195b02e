// Game Settings edits the player's options on a working copy of the configuration and
// commits (Ok) or drops (Cancel) it; Hall of Fame shows the hall of fame table by table,
// exports it as text and merges another hall-of-fame file into it.
#pragma once
#include <cstdint>

// Where the settings were opened from: the first run, the main menu, the menu bar of the
// machine that runs the game, the menu bar of another machine of a network game.
constexpr int SETTINGS_FIRST_RUN = 0;
constexpr int SETTINGS_MAIN_MENU = 1;
constexpr int SETTINGS_IN_GAME = 2;
constexpr int SETTINGS_REMOTE_SEAT = 3;

// Actions of the settings screen.
constexpr int32_t SETTINGS_RESET = 39;
constexpr int32_t SETTINGS_CANCEL = 40;
constexpr int32_t SETTINGS_OK = 41;
constexpr int32_t SETTINGS_LANGUAGE = 42;    // value: the language id
constexpr int32_t SETTINGS_CURRENCY = 43;    // value: 0..24
constexpr int32_t SETTINGS_OPTION = 44;      // value: the option flag
constexpr int32_t SETTINGS_AUTO_SAVE = 45;   // value: the days
constexpr int32_t SETTINGS_MASTER_PASSWORD = 60;

// Actions and dialog codes of the hall of fame.
constexpr int32_t HALL_OF_FAME_SECTION = 46;  // value: the table
constexpr int32_t HALL_OF_FAME_SAVE_TEXT = 47;
constexpr int32_t HALL_OF_FAME_MERGE = 48;
constexpr int32_t DIALOG_HALL_OF_FAME_TEXT = 40;
constexpr int32_t DIALOG_HALL_OF_FAME_MERGE = 41;
constexpr int HALL_OF_FAME_ROWS = 20;

// Opens the settings stacked over the current screen with a new working copy of the
// game's configuration; 0 without a configuration or when nothing opened.
int open_game_settings(int mode);
// The screen manager's settings hook: from_client 0 the local machine, 1 a remote one.
void open_game_settings_from_game(int from_client);
void draw_game_settings();
// -11 after a change, -9 after Cancel or Ok, 0 for anything else.
int game_settings_event(int hit);

// Opens the hall of fame at its first table.
int open_hall_of_fame();
void draw_hall_of_fame();
int hall_of_fame_menu_event(int hit);
