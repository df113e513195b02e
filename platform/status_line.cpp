/*
 * Draws the status strip afresh on each call and presents just that part of the screen. A current
 * of 0 first runs the installed dimmer, which must come before the drawing because it shades the
 * whole screen. The built-in dimmer works once, until set_status_line_dimmer clears its mark.
 */
#include "platform/status_line.h"

#include "platform/draw.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

int g_shaded = 0;

void shade_once() {
  if (g_shaded) return;
  g_shaded = 1;
  shade_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
  present_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
}

STATUS_DIMMER g_dim = shade_once;

constexpr int TEXT_FLAGS = 0xC;  // centred both ways
constexpr int BAR_LEFT = 272, BAR_WIDTH = 496;

}  // namespace

void set_status_line_dimmer(STATUS_DIMMER dim) {
  g_dim = dim ? dim : shade_once;
  g_shaded = 0;
}

int show_status_line(const char* text, int current, int total) {
  if (graphics_closed) return 0;
  pump_messages();
  if (!text) return 0;
  if (current == 0) g_dim();
  draw_box(STATUS_X0, STATUS_Y0, STATUS_X1, STATUS_Y1, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0);
  if (total > 0 && current >= 0 && current <= total) {
    draw_text_in_rect(120, 565, 250, 580, TEXT_FLAGS, 1, PIXEL_LIGHT_GREY, text);
    draw_box(270, 565, 770, 580, BOX_FRAME | BOX_PRESSED, PIXEL_GREY, 0);
    // Multiplied in 64 bits before dividing, so large counts cannot overflow: 1 of 4 fills 496 / 4
    // = 124 pixels.
    const int filled = static_cast<int>(static_cast<long long>(current) * BAR_WIDTH / total);
    fill_rect(BAR_LEFT, 567, BAR_LEFT + filled, 578, RECT_FILLED, PIXEL_NAVY);
  } else {
    draw_text_in_rect(120, 565, 770, 580, TEXT_FLAGS, 1, PIXEL_LIGHT_GREY, text);
  }
  present_rect(STATUS_X0, STATUS_Y0, STATUS_X1, STATUS_Y1);
  return 1;
}
