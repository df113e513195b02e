/*
 * Builds the shared pieces of the information screens by adding labels, buttons and areas to the
 * display being served. A list screen is opened first, which clears its two slots. Its draw then
 * adds the frame, creates the list area, passes that area's index to the row helpers and closes
 * with the call that restores the scroll position. The view menu works the same way: the area
 * returned for the drop-down is what each entry is added to.
 */
#include "screens/screen_frame.h"

#include "game/background.h"
#include "game/menubar.h"
#include "game/setup_helpers.h"
#include <string>

#include "platform/area.h"
#include "platform/display.h"
#include "platform/guio.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "state/human_slots.h"
#include "text/format.h"

namespace {

constexpr int kListX = 130;
constexpr uint32_t kUnderline = BOX_LINE | BOX_LINE_HORIZONTAL | BOX_LINE_TOP;

// Looked up anew at each call, so a helper draws on whichever display is being served at that
// moment.
DISPLAY& frame_display() { return screen_manager.served_display(); }

}  // namespace

void draw_title_and_menubar() {
  frame_display().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, select_colour(0), select_colour(0),
                           LAYOUT_CENTRED, 7, select_colour(1), get_game_title(), 0, 0, 0, -1);
  draw_menubar(MENU_MODE_AUTOMATIC, 0);
}

void add_screen_heading(const char* text) {
  frame_display().add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, text,
                           0, 0, 0, -1);
}

// The background goes first because the title box, menu bar and heading lie over it.
void draw_information_frame(const char* heading_template) {
  set_random_background();
  draw_title_and_menubar();
  char heading[200];
  format_text(heading, sizeof heading, heading_template);
  add_screen_heading(heading);
}

// Takes two rows: a heading at row 0 has its underline in row 1, so the first entry belongs in row
// 2. A text 60 pixels wide spans x 130 to 190.
void add_list_heading(int16_t list, int row, const char* text) {
  const int x1 = kListX + get_text_width(LIST_FONT, text);
  frame_display().add_guio(GUIO_LABEL, kListX, 0, x1, 0, 0, row, 0, 0, 0, TEXT_LEFT, LIST_FONT, PIXEL_YELLOW, text, 0,
                           0, 0, list);
  frame_display().add_guio(GUIO_LABEL, kListX, 0, x1, 0, 0, row + 1, kUnderline, PIXEL_YELLOW, 0, TEXT_LEFT, LIST_FONT,
                           0, "", 0, 0, 0, list);
}

void add_list_text(int16_t list, int row, int x0, int x1, const char* text, uint16_t colour) {
  frame_display().add_guio(GUIO_LABEL, x0, 0, x1, 0, 0, row, 0, 0, 0, TEXT_LEFT, LIST_FONT, colour, text, 0, 0, 0,
                           list);
}

int open_list_screen(ScreenDraw draw, ScreenEvent event) {
  // A failed open returns before the slots are touched, so the entry that is still current keeps
  // its values.
  if (!screen_manager.open_screen(draw, event)) return 0;
  screen_manager.set_param(0, 0);
  screen_manager.set_param(1, 0);
  return 1;
}

int16_t add_long_list(int x0, int y0, int x1, int y1, int height) {
  const int line = get_font_height(LIST_FONT);
  // Division drops the remainder: a height of 410 with 16-pixel lines gives 25 rows. A font height
  // of 0 gives one row instead of a division by zero.
  return frame_display().add_area(x0, y0, x1, y1, 1, nullptr, line > 0 ? height / line : 1, nullptr, BOX_SHADE, 0, -1);
}

// Call it once the list area exists. Storing the area in slot 1 leaves the row in slot 0 as it
// was, and each button flag turns false at its end of the history.
void finish_list_screen(int16_t list) {
  screen_set_area_scroll(list, screen_manager.get_param(0));
  screen_manager.set_param(1, list);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

int16_t add_view_menu(int top, const char* title, int32_t title_action, int32_t title_value) {
  DISPLAY& d = screen_manager.served_display();
  char text[64];
  format_text(text, sizeof text, "View");
  // The button's index ties the drop-down area to it below, so the button has to be added first.
  const int16_t opener = d.add_guio(GUIO_CLICKABLE, 110, top, 235, top + 20, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY,
                                    PIXEL_BLUE, LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, -1);
  d.add_guio(title_action ? GUIO_CLICKABLE : GUIO_LABEL, 110, top + 25, 780, top + 60, 0, 0, 0, 0, 0, LAYOUT_CENTRED, 3,
             PIXEL_YELLOW, title, 0, title_action, title_action ? title_value : -1, -1);
  return d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | BOX_FILL | BOX_FRAME, PIXEL_GREEN, opener);
}

void add_view_menu_entry(int16_t menu, const char* name, bool checked, bool enabled, int32_t action, int32_t value) {
  constexpr int kGreyedEntry = 33;
  const std::string text = std::string(" ") + name;
  // Being disabled outranks being checked: an entry that is both becomes a plain label without a
  // tick.
  const uint32_t kind = !enabled ? GUIO_LABEL : checked ? (GUIO_CLICKABLE | GUIO_MARK_LEFT) : GUIO_CLICKABLE;
  screen_manager.served_display().add_guio(kind, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW,
                                           enabled ? TEXT_LEFT : kGreyedEntry, 1,
                                           enabled ? PIXEL_BLACK : greyed_text_colour(PIXEL_GREEN), text.c_str(), 0,
                                           enabled ? action : 0, enabled ? value : -1, menu);
}
