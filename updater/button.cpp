/*
 * Builds, draws and hit-tests the elements of a wizard page, which live on the heap in the app's
 * buttons array. add_button only allocates and set_slot takes ownership, so the two are used as a
 * pair, as draw_wrapped_text does for each line. A click spans two hit tests: the press sets the
 * pressed flag and the release reads it. draw_button shows the same flag as a sunken box.
 */
#include "updater/button.h"

#include <cstdio>
#include <new>
#include <string>

#include "updater/input.h"
#include "updater/updater_app.h"

// The caller owns the result until set_slot takes it; null means no memory. The braces zero
// pressed, last_mouse and activate, and a text over 199 characters is cut.
BUTTON* UPDATER_APP::add_button(int x, int y, int w, int h, const char* text, int type, int action,
                                uint16_t colour) {
  auto* b = new (std::nothrow) BUTTON{};
  if (!b) return nullptr;
  std::snprintf(b->text, sizeof b->text, "%s", text ? text : "");
  b->x = static_cast<int16_t>(x);
  b->y = static_cast<int16_t>(y);
  b->w = static_cast<int16_t>(w);
  b->h = static_cast<int16_t>(h);
  b->action = action;
  b->type = static_cast<int16_t>(type);
  b->colour = colour;
  return b;
}

// Takes ownership in every case: a button for a slot out of range is deleted at once. Null empties
// the slot. The button must not already be in the slot, whose old element is deleted first.
void UPDATER_APP::set_slot(int slot, BUTTON* button) {
  if (slot < 0 || slot >= UPDATER_SLOTS) {
    delete button;
    return;
  }
  delete buttons[slot];
  buttons[slot] = button;
}

void UPDATER_APP::draw_button(BUTTON* b) {
  if (!b) return;
  if (b->type == BUTTON_LABEL) {
    draw_text(b->x, b->y, BUTTON_FONT, b->colour, b->text);
    return;
  }
  const int d = b->pressed ? 2 : 0;
  const int x = b->x, y = b->y, w = b->w, h = b->h;
  draw_box(x, y, x + w, y + h, BOX_FILL, QM_GREY, 0);
  const int tx = x + (w - text_width(BUTTON_FONT, b->text)) / 2;
  const int ty = y + (h - font_height(BUTTON_FONT)) / 2 + 1;
  if (b->type != BUTTON_PANEL) {
    draw_text(tx + d, ty + d, BUTTON_FONT, b->colour, b->text);
  } else {
    draw_text(tx + d + 1, ty + d + 1, BUTTON_FONT, scale_colour(QM_GREY, 166, false), b->text);
    draw_text(tx + d, ty + d, BUTTON_FONT, scale_colour(QM_GREY, 66, false), b->text);
  }
  // Swapping the two edge colours turns the raised box into a sunken one.
  const uint16_t light = b->pressed ? QM_DARK_GREY : QM_WHITE;
  const uint16_t dark = b->pressed ? QM_WHITE : QM_DARK_GREY;
  draw_line(x, y, x + w, y, LINE_SOLID, light);
  draw_line(x, y, x, y + h, LINE_SOLID, light);
  draw_line(x, y + h, x + w, y + h, LINE_SOLID, dark);
  draw_line(x + w, y, x + w, y + h, LINE_SOLID, dark);
  draw_line(x + 1, y + 1, x + w - 1, y + 1, LINE_SOLID, light);
  draw_line(x + 1, y + 1, x + 1, y + h - 1, LINE_SOLID, light);
  draw_line(x + 1, y + h - 1, x + w - 1, y + h - 1, LINE_SOLID, dark);
  draw_line(x + w - 1, y + 1, x + w - 1, y + h - 1, LINE_SOLID, dark);
}

bool UPDATER_APP::hit_button(BUTTON* b) {
  if (!b || !b->text[0] || b->type <= BUTTON_PANEL) return false;
  // A set activate flag is used up here, so it fires once, and neither the mouse state nor the
  // drawing is touched.
  if (b->activate) {
    b->activate = 0;
    return true;
  }
  if (!mouse) return false;
  const uint8_t state = mouse->get_buttons() ? 1 : 0;
  int16_t px = 0, py = 0;
  mouse->get_position(&px, &py);
  // Only a change of the mouse button counts. Moving the pointer with it held changes nothing
  // until the release.
  if (state == b->last_mouse) return false;
  b->last_mouse = state;
  // The edges count as outside.
  const bool inside = b->x < px && px < b->x + b->w && b->y < py && py < b->y + b->h;
  bool fires = false;
  if (inside && state) {
    b->pressed = 1;
  } else if (inside) {
    // A release fires only after a press that also began inside; a press or release outside clears
    // the flag.
    fires = b->pressed != 0;
    b->pressed = 0;
  } else {
    b->pressed = 0;
  }
  draw_button(b);
  return fires;
}

void draw_wrapped_text(UPDATER_APP* app, int* slot, int x, int* y, int width, const char* text) {
  if (!app || !slot || !y || !text) return;
  auto emit = [&](const std::string& line) {
    app->set_slot(*slot, app->add_button(x, *y, width, 0, line.c_str(), BUTTON_LABEL, 0, QM_BLACK));
    ++*slot;
    *y += WRAPPED_LINE_STEP;
  };
  std::string line;
  std::size_t start = 0;  // where the line begins in the text
  std::size_t i = 0;
  while (text[i]) {
    if (*slot >= UPDATER_SLOTS) return;
    line += text[i];
    // The line must stay narrower than the width; a line exactly as wide is broken.
    if (app->text_width(BUTTON_FONT, line.c_str()) < width) {
      ++i;
      continue;
    }
    const std::size_t space = line.rfind(' ');
    const std::size_t first = line.find_first_not_of(' ');
    if (space != std::string::npos && first < space) {
      // Back to before the last space; the next line starts at the next word.
      line.resize(space);
      // The line mirrors the text from start, so an index in one maps to the other. With "one two
      // three" breaking at "one two th", the space is at 7, "one two" is emitted and the next line
      // starts at 8.
      i = start + space;
    } else {
      // One word wider than the line: the whole word on a line of its own.
      for (++i; text[i] && text[i] != ' '; ++i) line += text[i];
    }
    while (text[i] == ' ') ++i;
    emit(line);
    line.clear();
    start = i;
  }
  if (!line.empty() && *slot < UPDATER_SLOTS) emit(line);
}
