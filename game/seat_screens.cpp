/*
 * Keeps one copy of the manager conversation per seat and shows the copy of the seat that owns the
 * front screen. A sent line is appended to all 16 logs and raises their unread flags. Drawing the
 * screen shows the owner's log in full and clears its flag, while the event handler patches rows
 * in place when the flag is found raised again. The link between the two is screen parameter 0,
 * the widget number of the first log row, from which the others are counted.
 */
#include "game/seat_screens.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "database/database.h"
#include "database/name_record.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/setup_helpers.h"
#include "people/human_manager.h"
#include "platform/draw.h"
#include "platform/gui_utils.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "text/format.h"

CHAT_LOG chat_logs[16];

namespace {

bool g_chat_ready = false;

const char* name_text(const NAME_RECORD* n) { return n ? n->text : ""; }

// The first and second names of the current screen's owner, empty without one.
void owner_names(const char** first, const char** second) {
  *first = *second = "";
  // Both names are already empty strings here, so the early return below leaves the caller with
  // usable text.
  SCREEN_OWNER owner = screen_manager.front_seat().owner;
  const STAFF* person = owner ? staff_at(owner->person) : nullptr;
  if (!person) return;
  *first = name_text(first_name_of(person));
  *second = name_text(second_name_of(person));
}

// Gives -1 when the front screen has no owner; callers test for a negative seat before they index
// chat_logs with it.
int owner_seat() {
  SCREEN_OWNER owner = screen_manager.front_seat().owner;
  return owner ? seat_of_person(staff_at(owner->person)) : -1;
}

// The system test comes first: without an owner own_seat is -1 too, and a system line would
// otherwise match it and turn white.
uint16_t sender_colour(int16_t sender, int own_seat) {
  if (sender == CHAT_SYSTEM) return PIXEL_PALE_YELLOW;
  return sender == own_seat ? PIXEL_WHITE : PIXEL_PALE_CYAN;
}

}  // namespace

// ---- Manager chat ----

void setup_chat_logs() {
  if (g_chat_ready) return;
  char welcome[CHAT_LINE_SIZE];
  format_text(welcome, sizeof welcome, "  Welcome to manager chat");
  for (CHAT_LOG& log : chat_logs) {
    std::memset(&log, 0, sizeof log);
    // The zero left by memset would name seat 0 as the sender, so even the blank rows are marked
    // as system lines.
    for (CHAT_LINE& line : log.lines) line.sender = CHAT_SYSTEM;
    std::snprintf(log.lines[0].text, sizeof log.lines[0].text, "%s", welcome);
    // The welcome line counts as the first, so the next line added goes to row 1.
    log.line_count = 1;
    log.unread = 0;
  }
  g_chat_ready = true;
}

void reset_chat_logs() {
  g_chat_ready = false;
  std::memset(chat_logs, 0, sizeof chat_logs);
}

// The fixed characters of a line are two spaces, one space, a colon and a space, which with the
// terminator make 6 of 102. Names of 5 and 7 letters leave 96 - 12 = 84 typed characters: 5 + 12 +
// 84 = 101, plus the terminator.
int chat_typed_limit(const char* first, const char* second) {
  const int used = static_cast<int>(std::strlen(first ? first : "") + std::strlen(second ? second : ""));
  return used >= CHAT_TYPED_ROOM ? 0 : CHAT_TYPED_ROOM - used;
}

void add_chat_line(int sender_seat, const char* first, const char* second, const char* typed) {
  setup_chat_logs();
  CHAT_LINE line{};
  // Bounded: names from the world database and a typed text can together exceed a line.
  std::snprintf(line.text, sizeof line.text, "  %s %s: %s", first ? first : "", second ? second : "",
                typed ? typed : "");
  line.sender = static_cast<int16_t>(sender_seat);
  for (CHAT_LOG& log : chat_logs) {
    if (log.line_count < CHAT_LINES) {
      log.lines[log.line_count++] = line;
    } else {
      // Lines 1 to 18 move up over line 0, the oldest, which is lost.
      std::memmove(&log.lines[0], &log.lines[1], sizeof(CHAT_LINE) * (CHAT_LINES - 1));
      log.lines[CHAT_LINES - 1] = line;
    }
    // The sender's own log is flagged as well; drawing the chat screen for that seat clears it.
    log.unread = 1;
  }
}

namespace {

// The text being typed on the chat screen: the edit field writes into it.
char g_typed[CHAT_LINE_SIZE];

}  // namespace

void open_manager_chat_screen() {
  setup_chat_logs();
  const int seat = owner_seat();
  // Cleared here because the whole log is drawn below; otherwise the next event would compare the
  // rows for nothing.
  if (seat >= 0) chat_logs[seat].unread = 0;
  set_random_background();
  draw_menubar(MENU_MODE_AUTOMATIC, 0);
  DISPLAY& d = screen_manager.served_display();
  char text[200];
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_NAVY, 0, 12, 7, PIXEL_WHITE,
             get_game_title(), 0, 0, -1, -1);
  format_text(text, sizeof text, "Manager Chat");
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, BOX_SHADE, 0, 0, 12, 6, PIXEL_WHITE, text, 0, 0, -1, -1);
  const int16_t list = d.add_area(110, 145, 780, 505, 1, nullptr, CHAT_LINES, nullptr, BOX_SHADE, 0, -1);
  format_text(text, sizeof text, "Say: ");
  d.add_guio(GUIO_LABEL, 110, 515, 145, 535, 0, 0, 0, 0, 0, TEXT_LEFT, 2, PIXEL_WHITE, text, 0, 0, -1, -1);
  const char* first = "";
  const char* second = "";
  owner_names(&first, &second);
  // Each drawing starts with an empty field, which is how a sent text disappears after the redraw.
  g_typed[0] = 0;
  d.add_guio(GUIO_CLICKABLE | GUIO_EDIT, 145, 515, 780, 535, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_DARK_GREY,
             PIXEL_GREY, TEXT_LEFT, 2, PIXEL_WHITE, g_typed, chat_typed_limit(first, second), CHAT_SEND_COMMAND, -1,
             -1, sizeof g_typed);
  int16_t first_row = -1;
  if (seat >= 0) {
    const CHAT_LOG& log = chat_logs[seat];
    // The rows must be added one after another with no other widget between them, since
    // manager_chat_event finds row r at first_row + r.
    for (int r = 0; r < CHAT_LINES; ++r) {
      const int16_t w = d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, r, 0, 0, 0, TEXT_LEFT, 2,
                                   sender_colour(log.lines[r].sender, seat), log.lines[r].text, 0, 0, -1, list);
      if (r == 0) first_row = w;
    }
  }
  // Stays -1 when there is no seat, which keeps the update loop of the event handler from running.
  screen_manager.set_param(0, first_row);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

int manager_chat_event(int hit) {
  DISPLAY& d = screen_manager.served_display();
  // A negative hit means no widget was pressed; the command is then the screen manager's pending
  // action.
  const int32_t command = hit >= 0 ? d.guio_id(hit) : screen_manager.pending_action;
  if (command == MENU_CHAT) return 0;
  const int seat = owner_seat();
  if (seat >= 0 && chat_logs[seat].unread) {
    // New lines arrived: only the rows that differ are sent.
    const int32_t first_row = screen_manager.get_param(0);
    const CHAT_LOG& log = chat_logs[seat];
    for (int r = 0; r < CHAT_LINES && first_row >= 0; ++r) {
      const int16_t w = static_cast<int16_t>(first_row + r);
      // While the log is filling, one new line changes one row; once it is full the lines move up
      // and nearly all rows may need sending.
      if (!d.valid_guio(w) || std::strcmp(d.guios[w].text, log.lines[r].text) == 0) continue;
      send_guio_text(w, log.lines[r].text);
      send_guio_colour_c(w, sender_colour(log.lines[r].sender, seat));
    }
    send_screen_done(0, 0);
    chat_logs[seat].unread = 0;
  }
  if (const int result = handle_menubar_event(static_cast<int16_t>(hit))) return result;
  if (const int result = open_menubar_screen(hit)) return result;
  if (command == CHAT_SEND_COMMAND) {
    const char* first = "";
    const char* second = "";
    owner_names(&first, &second);
    // The text comes from the widget that was hit, and is empty when the hit is not a valid
    // widget.
    const char* typed = d.valid_guio(hit) ? d.guios[hit].text : "";
    add_chat_line(seat, first, second, typed);
    return SCREEN_REDRAW_AGAIN;
  }
  return 0;
}
