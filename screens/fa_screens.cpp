/*
 * Runs a two-request meeting dialog on top of the shared board meeting code, which supplies the
 * frame, the buttons and the reading of actions. The drawing takes the chosen request from a
 * screen slot; a click on a line recolours both lines and then stores the new choice in that slot,
 * so a later redraw shows the same one. Confirm hands over to confirm_meeting with the manager's
 * method for the request.
 */
#include "screens/fa_screens.h"

#include "database/club.h"
#include "game/message_dialogs.h"
#include "people/manager_manager.h"
#include "platform/display.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/board_meeting.h"

namespace {

// Whether the widget is the request line of the value on this display, as drawn.
bool is_request_line(const DISPLAY& d, int16_t widget, int32_t value) {
  return d.valid_guio(widget) && d.guio_value(widget) == MEETING_REQUEST_LINE && d.guio_object(widget) == value;
}

}  // namespace

int open_fa_meeting_screen(const CLUB* club) {
  return open_meeting_dialog(club, draw_fa_meeting_dialog, fa_meeting_dialog_event);
}

void draw_fa_meeting_dialog() {
  const CLUB* club = meeting_club();
  if (!club) return;
  // ldb-templates
  static constexpr const char* kTexts[2] = {"Meet with the Football Association",
                                            "  Specify the details of requests from the Football Association:"};
  draw_meeting(club, kTexts[0], kTexts[1], MANAGER_MANAGER::fa_request_label, FA_MEETING_REQUESTS,
               screen_manager.get_param(MEETING_SLOT_REQUEST));
  add_meeting_buttons(club, FA_MEETING_CANCEL, FA_MEETING_CONFIRM, true);
}

int fa_meeting_dialog_event(int widget) {
  // When the screen resumes, the leftover dialog result is cleared and this dialog closes too,
  // before any widget is looked at.
  if (screen_manager.resuming) {
    clear_dialog_result();
    return SCREEN_CLOSE_STACKED;
  }
  int32_t value = 0;
  switch (meeting_action(widget, &value)) {
    case MEETING_REQUEST_LINE: {
      // Only the two lines of this drawing are recoloured: a value or a slot that names any
      // other widget changes nothing.
      const DISPLAY& d = screen_manager.served_display();
      const int32_t first = screen_manager.get_param(MEETING_SLOT_FIRST_LINE);
      if (value < 1 || value > FA_MEETING_REQUESTS || first < 0 || first > DISPLAY_MAX_GUIOS) return 0;
      // The lines are taken to be neighbours, with request 1 at first and request 2 at first + 1;
      // the loop below proves it against the display before a colour is sent.
      const int16_t lines[FA_MEETING_REQUESTS] = {static_cast<int16_t>(first), static_cast<int16_t>(first + 1)};
      for (int i = 0; i < FA_MEETING_REQUESTS; ++i)
        if (!is_request_line(d, lines[i], i + 1)) return 0;
      for (int i = 0; i < FA_MEETING_REQUESTS; ++i)
        send_guio_colour_c(lines[i], i + 1 == value ? PIXEL_YELLOW : PIXEL_GREY);
      send_screen_done(0, 0);
      screen_manager.set_param(MEETING_SLOT_REQUEST, value);
      return 0;
    }
    case FA_MEETING_CONFIRM:
      return confirm_meeting(FA_MEETING_REQUESTS, &MANAGER_MANAGER::make_fa_request);
    case FA_MEETING_CANCEL:
      return SCREEN_CLOSE_STACKED;
    default:
      return menubar_handles(widget);
  }
}
