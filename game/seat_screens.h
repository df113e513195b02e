// The manager chat: one log per seat and the chat screen. It lives for the whole run of
// the program, across games, and is never saved. The seats' own state is
// state/human_slots.h.
#pragma once
#include <cstdint>

#include "state/human_slots.h"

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
