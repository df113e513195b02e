/*
 * Runs a stacked dialog in which a manager picks one request from a list and confirms it. The club
 * and the chosen request live in the screen manager's slots, so each draw builds the widgets
 * afresh from them. A click on a line stores its number and asks for a redraw; Confirm reads the
 * stored number back and hands it on through a member function pointer. The drawing and confirming
 * helpers take the texts, label function and request count as arguments, which lets another dialog
 * share them.
 */
#include "screens/board_meeting.h"

#include <cstdio>

#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "people/manager_manager.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/board_meeting.h"
#include "screens/screen_frame.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

DISPLAY& meeting_display() { return screen_manager.served_display(); }

}  // namespace

CLUB* meeting_club() {
  // The slot keeps the club's id, looked up again at each call. If the club loses its manager
  // while the dialog is open this gives null, so the board's draw adds nothing and Confirm sends
  // nothing.
  const CLUB* club = club_at(screen_manager.get_param(MEETING_SLOT_CLUB));
  return club && club_manager(club) ? const_cast<CLUB*>(club) : nullptr;
}

int open_meeting_dialog(const CLUB* club, ScreenDraw draw, ScreenEvent event) {
  // The slots are written after the screen has opened; a refused dialog must leave them alone.
  if (!club || !screen_manager.open_screen(draw, event, 1)) return 0;
  screen_manager.set_param(MEETING_SLOT_CLUB, club->id);
  screen_manager.set_param(MEETING_SLOT_REQUEST, 0);
  screen_manager.set_param(MEETING_SLOT_FIRST_LINE, 0);
  return 1;
}

int16_t draw_meeting(const CLUB* club, const char* heading_template, const char* intro_template, RequestLabel label,
                     int count, int32_t chosen) {
  if (!set_club_background(club, 0, 0)) set_random_background();
  uint16_t first = PIXEL_WHITE, second = PIXEL_NAVY;
  club_kit_colours(club, 1, &first, &second);
  char text[300] = "";
  // draw_board_meeting takes its club from meeting_club, so there is a manager to name here. Any
  // other caller must see to that too.
  staff_name(club_manager(club), text, sizeof text, 1);
  DISPLAY& d = meeting_display();
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, second, 0, LAYOUT_CENTRED, 7, first, text, 0, 0,
             0, -1);
  format_text(text, sizeof text, heading_template);
  add_screen_heading(text);
  // A font height of zero or less becomes 1, because the next line divides by it.
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  // 405 is the height of the box, 545 - 140. A font 15 high gives 27 rows, and one higher than the
  // box still gives 1.
  const int rows = 405 / line > 0 ? 405 / line : 1;
  static const uint8_t kTextWidths[7] = {2, 20, 2, 10, 2, 4, 3};
  const int16_t box = d.add_area(110, 140, 780, 545, 7, kTextWidths, rows, nullptr, BOX_SHADE, 0, -1);
  format_text(text, sizeof text, intro_template);
  COMP_TEXT intro(text);
  // The row is passed by pointer so that the introduction can move it on. The request lines are
  // placed from where it ends: with row at 1, requests 1 to 5 go to rows 3 to 7.
  int row = 0;
  intro.draw(box, 110, 780, &row, 3, PIXEL_WHITE, 0, rows);
  static const uint8_t kListWidths[2] = {2, 17};
  // A second area over the same rectangle, with the same row count so that its rows match those of
  // the introduction. It has its own two columns, the narrow first one serving as an indent, and
  // no shade flag, as the box below is already shaded.
  const int16_t list = d.add_area(110, 140, 780, 545, 2, kListWidths, rows, nullptr, 0, 0, -1);
  // A list lays its rows out from its first used row: a blank first row keeps the lines
  // under the introduction.
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 0, 0, 0, TEXT_LEFT, 3, PIXEL_WHITE, "", 0, 0, 0, list);
  int16_t first_line = -1;
  // Requests count from 1 because 0 in the slot means that none is chosen.
  for (int request = 1; request <= count; ++request) {
    // Without a label the text is emptied, else the line would repeat the text left from the one
    // before.
    if (!label(request, text, sizeof text)) text[0] = '\0';
    // Each line carries the shared line action and its own request number, which meeting_action
    // reads back on a click.
    const int16_t w = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, row + 1 + request, 0, 0, 0, TEXT_LEFT, 3,
                                 request == chosen ? PIXEL_YELLOW : PIXEL_GREY, text, 0, MEETING_REQUEST_LINE, request,
                                 list);
    if (request == 1) first_line = w;
  }
  // Renewed at every draw, and -1 when there are no requests.
  screen_manager.set_param(MEETING_SLOT_FIRST_LINE, first_line);
  draw_menubar(4, 0);
  return first_line;
}

void add_meeting_buttons(const CLUB* club, int32_t cancel, int32_t confirm, bool confirm_active) {
  uint16_t first = PIXEL_WHITE, second = PIXEL_NAVY;
  club_kit_colours(club, 1, &first, &second);
  static const uint8_t kWidths[2] = {3, 1};
  DISPLAY& d = meeting_display();
  const int16_t buttons = d.add_area(100, 555, 790, 590, 2, kWidths, 1, nullptr, BOX_FILL, second, -1);
  char text[64];
  format_text(text, sizeof text, "Cancel");
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0, LAYOUT_CENTRED, 3, PIXEL_WHITE,
             text, 0, cancel, 0, buttons);
  format_text(text, sizeof text, "Confirm");
  // The inactive button is a label with action 0, which meeting_action treats as no action, so a
  // click on it cannot confirm.
  d.add_guio(confirm_active ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0,
             confirm_active ? LAYOUT_CENTRED : LAYOUT_GREYED, 3, PIXEL_WHITE, text, 0, confirm_active ? confirm : 0, 0,
             buttons);
}

// The value pointer is written without a check and must not be null. Without a valid widget the
// value is 0, even when a pending action is returned.
int32_t meeting_action(int widget, int32_t* value) {
  const DISPLAY& d = meeting_display();
  const bool used = d.valid_guio(widget);
  *value = used ? d.guio_object(widget) : 0;
  return used && d.guio_value(widget) ? d.guio_value(widget) : screen_manager.pending_action;
}

int confirm_meeting(int count, MeetingRequest ask) {
  const int32_t request = screen_manager.get_param(MEETING_SLOT_REQUEST);
  const CLUB* club = meeting_club();
  // The request comes from the slot, not from the widget, and is checked against the count again.
  // The answer of the call is ignored: the dialog closes whether or not a request went out.
  if (club && manager_manager && request >= 1 && request <= count) (manager_manager->*ask)(club, request);
  return SCREEN_CLOSE_STACKED;
}

int open_board_meeting_screen(const CLUB* club) {
  return open_meeting_dialog(club, draw_board_meeting, board_meeting_event);
}

void draw_board_meeting() {
  const CLUB* club = meeting_club();
  if (!club) return;
  const int32_t chosen = screen_manager.get_param(MEETING_SLOT_REQUEST);
  // ldb-templates
  static constexpr const char* kTexts[2] = {"Meet with Board", "  Specify the details of requests from board:"};
  draw_meeting(club, kTexts[0], kTexts[1], MANAGER_MANAGER::board_request_label, BOARD_MEETING_REQUESTS, chosen);
  add_meeting_buttons(club, BOARD_MEETING_CANCEL, BOARD_MEETING_CONFIRM, chosen != 0);
}

int board_meeting_event(int widget) {
  // When the screen resumes, the waiting dialog result is dropped and the meeting closes without
  // sending a request.
  if (screen_manager.resuming) {
    clear_dialog_result();
    return SCREEN_CLOSE_STACKED;
  }
  int32_t value = 0;
  switch (meeting_action(widget, &value)) {
    case MEETING_REQUEST_LINE:
      // A line action that is pending without a widget comes with value 0 and is turned away here.
      if (value < 1 || value > BOARD_MEETING_REQUESTS) return 0;
      screen_manager.set_param(MEETING_SLOT_REQUEST, value);
      // The redraw shows the new choice in yellow and makes Confirm clickable.
      return SCREEN_REDRAW_AGAIN;
    case BOARD_MEETING_CONFIRM:
      return confirm_meeting(BOARD_MEETING_REQUESTS, &MANAGER_MANAGER::make_board_request);
    case BOARD_MEETING_CANCEL:
      return SCREEN_CLOSE_STACKED;
    default:
      return menubar_handles(widget);
  }
}
