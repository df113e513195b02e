// The screen-side state of the 16 human-manager seats: what each seat's menu bar last
// showed, the match he watches, the network countdown and the notices. It lives for the
// whole run of the program, across games, and is never saved; the match day reads and
// sets it, the game's screens draw it.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;
struct MATCH_DAY_MATCH;

constexpr int SLOT_LABEL_TEXT_SIZE = 200;

// menu_mode
constexpr uint8_t MENU_MODE_NONE = 0;
constexpr uint8_t MENU_MODE_OUTSIDE = 1;
constexpr uint8_t MENU_MODE_GAME = 2;
constexpr uint8_t MENU_MODE_PAUSED = 3;
constexpr int MENU_MODE_AUTOMATIC = 4;  // draw_menubar's argument only
// continue_state
constexpr uint8_t CONTINUE_ENABLED = 1;  // Continue, or Waiting For Players
constexpr uint8_t CONTINUE_DISABLED = 2;
constexpr uint8_t CONTINUE_LATEST_SCORES = 3;
// notice_state
constexpr uint8_t NOTICE_NONE = 0;
constexpr uint8_t NOTICE_NEWS = 1;
constexpr uint8_t NOTICE_CHAT = 2;
constexpr uint8_t NOTICE_WAITING = 3;

struct HUMAN_SLOT_STATE {
  HUMAN_SLOT_STATE();

  uint8_t menu_mode;
  int32_t continue_blocked;  // the last draw's argument: Continue is not offered
  uint8_t label_toggle;      // the status label shows 0 the date, 1 the match or the progress
  int32_t next_toggle_clock;  // ms; 0 = not set yet
  int16_t label_widget;
  char label_text[SLOT_LABEL_TEXT_SIZE];
  int16_t continue_widget;
  uint8_t continue_state;
  int16_t notice_widget;
  uint8_t notice_state;
  int32_t waiting_count;
  int32_t waiting_total;
  MATCH_DAY_MATCH* watched_match;  // the match day's entry of the match he watches
  CLUB* watched_club;              // his own side in it; none when he only watches
  int32_t match_screen_active;
  int32_t countdown_active;
  int32_t countdown_shown;
};

// Built before the program's main work and freed at its end; nothing else makes them.
void construct_human_slot_states();
void destroy_human_slot_states();
// The state of seat 0..15, none outside.
HUMAN_SLOT_STATE* slot_state_at(int seat);
