// The screen-side state of the 16 human-manager seats (what each seat's menu bar last
// showed, the match he watches, the network countdown and the notices) and the manager
// chat: one log per seat and the chat screen. Both live for the whole run of the
// program, across games, and are never saved.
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
// The state of the person's seat; with none, of the owner of the current screen (the
// front seat of the current machine). None for a person who is no seat.
HUMAN_SLOT_STATE* get_human_slot_state(const STAFF* person = nullptr);
// The state of seat 0..15, none outside.
HUMAN_SLOT_STATE* slot_state_at(int seat);

// ---- Manager chat ----
constexpr int CHAT_LINES = 19;
constexpr int CHAT_LINE_SIZE = 102;
constexpr int16_t CHAT_SYSTEM = -1;  // the sender of a line nobody wrote
// The typed part of a line: what is left of the 102 characters after "  first second: ".
constexpr int CHAT_TYPED_ROOM = 96;
// The Chat screen's confirmed text field.
constexpr int32_t CHAT_SEND_COMMAND = 1;

struct CHAT_LINE {
  char text[CHAT_LINE_SIZE];
  int16_t sender;  // seat, CHAT_SYSTEM for a system line
};
struct CHAT_LOG {
  CHAT_LINE lines[CHAT_LINES];
  int16_t line_count;
  int32_t unread;
};
extern CHAT_LOG chat_logs[16];

// Sets the 16 logs up once in the run (the welcome line); later calls do nothing.
void setup_chat_logs();
// Forgets the set-up so that the next call starts the logs again (tests).
void reset_chat_logs();
// The line "  first second: typed" from the seat's manager, added to every log (cut to
// the line's 102 characters); every log's unread flag is set.
void add_chat_line(int sender_seat, const char* first, const char* second, const char* typed);
// The longest text the seat's manager may type so that his whole line fits; never below 0.
int chat_typed_limit(const char* first, const char* second);

// The chat screen: opened by the menu bar as a normal screen with parameter 0 = 0, which
// then holds the widget of the first log row.
void open_manager_chat_screen();
int manager_chat_event(int hit);
