/*
 * Shows a modal message box over the back buffer and runs its own input loop until it is answered.
 * game_box_geometry derives the rectangle from the text's width and its number of wrapped lines.
 * game_message_box then cuts the text to the rows available, grabs the pixels underneath, and
 * polls the shared mouse and key state after each pump_messages; at the end it puts pixels and
 * cursor back. box_open makes a nested call return at once, as one could come from the step hook.
 */
#include "platform/game_box.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "platform/platform_text.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

constexpr int BOX_FONT = 1;
constexpr int MIN_WIDTH = 200, MAX_WIDTH = 600;
constexpr int BASE_TOP = 242;
constexpr int BASE_HEIGHT = 116;         // rows 242 to 357
constexpr int BASE_MESSAGE_HEIGHT = 50;  // rows 266 to 315
constexpr int BUTTON_WIDTH = 75, BUTTON_HEIGHT = 25;

int box_open = 0;
GAME_BOX_STEP g_step = nullptr;

// Where each line of the text begins, wrapped as draw_text_in_rect wraps it.
std::vector<int> line_starts(const char* text, int width) {
  std::vector<int> starts;
  for (const TEXT_LINE& line : lay_out_text(BOX_FONT, text, width, true)) starts.push_back(line.start);
  return starts;
}

}  // namespace

GAME_BOX_GEOMETRY game_box_geometry(const char* text) {
  GAME_BOX_GEOMETRY g;
  // The 24 is a 12-pixel margin on each side, matching the inset the message is drawn with.
  const int width = std::clamp(get_text_width(BOX_FONT, text) + 24, MIN_WIDTH, MAX_WIDTH);
  g.left = (SCREEN_WIDTH - width) / 2;
  g.right = g.left + width - 1;
  // A text of more lines than the message rows hold makes the box taller, as far as the
  // screen allows; the rest is cut off.
  const int lines = static_cast<int>(line_starts(text, width - 24).size());
  const int needed = lines * get_font_height(BOX_FONT);
  // Five lines of height 15 need 75 rows, so extra is 25: the top moves up 12 to 230, the bottom
  // is 370, and the message rows run from 254 to 328, exactly 75.
  const int extra = std::clamp(needed - BASE_MESSAGE_HEIGHT, 0, SCREEN_HEIGHT - 4 - BASE_HEIGHT);
  g.top = std::max(BASE_TOP - extra / 2, 2);
  g.bottom = g.top + BASE_HEIGHT - 1 + extra;
  g.message_top = g.top + 24;
  g.message_bottom = g.top + 73 + extra;
  g.button_left = g.left + (width - BUTTON_WIDTH) / 2;
  g.button_top = g.top + 76 + extra;
  return g;
}

void game_message_box(const char* caption, const char* text, bool quit) {
  if (!caption) caption = "";
  if (!text) text = "";
  if (graphics_closed || !back_buffer || quit) {
    backend().system_message_box(caption, text, quit);
    return;
  }
  if (box_open) return;
  box_open = 1;

  const GAME_BOX_GEOMETRY g = game_box_geometry(text);
  // The lines that fit the message rows.
  std::string shown = text;
  {
    const int height = get_font_height(BOX_FONT);
    const int fit = height > 0 ? (g.message_bottom - g.message_top + 1) / height : 0;
    // Must be the wrapping width game_box_geometry used, or the lines would break elsewhere than
    // counted.
    const std::vector<int> starts = line_starts(text, g.right - g.left + 1 - 24);
    // Cuts at the start of the first line that does not fit: with starts 0, 20, 41 and room for
    // two lines, 41 characters stay.
    if (static_cast<int>(starts.size()) > fit && fit >= 0) shown.resize(fit > 0 ? starts[fit] : 0);
  }
  char ok[32];
  platform_text(ok, sizeof ok, "Ok");
  PICTURE* under = grab_picture(g.left, g.top, g.right, g.bottom);
  const int cursor_before = get_cursor_shape();
  int cursor = cursor_before;
  bool redraw = true, pressed = false, done = false;
  const int bx0 = g.button_left, by0 = g.button_top;
  const int bx1 = bx0 + BUTTON_WIDTH - 1, by1 = by0 + BUTTON_HEIGHT - 1;

  while (!done) {
    if (redraw) {
      draw_box(g.left, g.top, g.right, g.bottom, 0x30, PIXEL_GREY, 0);
      draw_box(g.left + 2, g.top + 2, g.right - 2, g.top + 22, 0x210, PIXEL_NAVY, 0);
      draw_text_in_rect(g.left + 10, g.top + 2, g.right - 10, g.top + 22, 0x9, BOX_FONT, PIXEL_LIGHT_GREY, caption);
      draw_text_in_rect(g.left + 12, g.message_top, g.right - 12, g.message_bottom, 0x10C, BOX_FONT,
                        PIXEL_LIGHT_GREY, shown.c_str());
      const int o = pressed ? 2 : 0;
      draw_box(bx0, by0, bx1, by1, pressed ? 0x70 : 0x30, PIXEL_GREY, 0);
      draw_text_in_rect(bx0 + o, by0 + o, bx1 + o, by1 + o, 0xC, BOX_FONT, PIXEL_LIGHT_GREY, ok);
      present_rect(g.left, g.top, g.right, g.bottom);
      // Cleared after the box's own present, so a nonzero value at the end of a turn means
      // something else was presented and the box must be drawn again.
      screen_presented = 0;
      redraw = false;
    }
    if (g_step) g_step();
    wait_for_input(IDLE_PASS_MS);
    pump_messages();
    const bool over = mouse_x >= bx0 && mouse_x <= bx1 && mouse_y >= by0 && mouse_y <= by1;
    const int wanted = over ? CURSOR_HAND : CURSOR_ARROW;
    if (wanted != cursor) set_cursor_shape(cursor = wanted);
    if (!pressed && left_button_down && over) {
      pressed = redraw = true;
    } else if (pressed && !left_button_down) {
      // Only a release over the button answers; a release elsewhere just lets the button up.
      if (over) done = true;
      else pressed = false, redraw = true;
    }
    if (last_key == VK_RETURN) {
      // Enter is used up here, so the code behind the box does not see it as well.
      last_key = 0;
      done = true;
    }
    if (screen_presented) redraw = true;
  }

  set_cursor_shape(cursor_before);
  if (under) {
    draw_picture(g.left, g.top, under);
    free_picture(under);
  }
  present_rect(g.left, g.top, g.right, g.bottom);
  box_open = 0;
}

void set_game_box_step(GAME_BOX_STEP step) { g_step = step; }

void install_game_message_box() { set_game_message_box(game_message_box); }
