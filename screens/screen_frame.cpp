#include "screens/screen_frame.h"

#include "game/background.h"
#include "game/menubar.h"
#include "game/setup_helpers.h"
#include "platform/display.h"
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

void draw_information_frame(const char* heading_template) {
  set_random_background();
  draw_title_and_menubar();
  char heading[200];
  format_text(heading, sizeof heading, heading_template);
  add_screen_heading(heading);
}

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
  if (!screen_manager.open_screen(draw, event)) return 0;
  screen_manager.set_param(0, 0);
  screen_manager.set_param(1, 0);
  return 1;
}

int16_t add_long_list(int x0, int y0, int x1, int y1, int height) {
  const int line = get_font_height(LIST_FONT);
  return frame_display().add_area(x0, y0, x1, y1, 1, nullptr, line > 0 ? height / line : 1, nullptr, BOX_SHADE, 0, -1);
}

void finish_list_screen(int16_t list) {
  screen_set_area_scroll(list, screen_manager.get_param(0));
  screen_manager.set_param(1, list);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}
