// Game Credits: the people and firms who made the game, section by section in one long
// list, with a View drop-down that jumps to a section. The table is compiled in.
#pragma once
#include <cstdint>

// Who made and who publishes the game, shown as they are (never translated).
constexpr const char* GAME_DEVELOPER_NAME = "Kickvale Games Ltd";
constexpr const char* GAME_DEVELOPER_SITE = "http://www.kickvale.example/";
constexpr const char* GAME_PUBLISHER_NAME = "Larkspire Interactive";
constexpr const char* GAME_PUBLISHER_SITE = "http://www.larkspire.example/";

constexpr int32_t CREDITS_VIEW_SECTION = 100;  // a View entry; value: its heading's row
constexpr int CREDITS_VIEW_SECTIONS = 10;      // the sections the View list names

// The languages (2 to 10) a line of its own forms has a form for.
constexpr int CREDIT_FORM_FIRST = 2;
constexpr int CREDIT_FORM_COUNT = 9;

// Slots: 0 the list's first visible row, 1 the list's area.
int open_credits_screen();
void draw_credits_screen();
int credits_screen_event(int widget);
