/*
 * Builds the recurring pieces of a screen, such as text boxes, button grids, tab rows and page
 * controls, as areas and guios on the display that screen_manager serves. The usual pattern is to
 * add an area, then add guios with the returned index as parent and a column and row inside it;
 * guios with parent -1 carry their own coordinates. The screen_add functions further down are thin
 * forwards that fix some of the arguments. Nearly all of this goes to served(), so the intended
 * display must be the served one when a helper is called.
 */
#include "platform/gui_utils.h"

#include <cstdarg>
#include <cstring>
#include <utility>

#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/platform_text.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"

namespace {

// Asked for again by each helper rather than kept, so a change of the served display takes effect
// at the next call.
DISPLAY& served() { return screen_manager.served_display(); }

void draw_box_text(int16_t area, int x0, int x1, int rows, int font, uint16_t text_colour, COMP_TEXT& text) {
  if (!text.text) return;
  // The text is drawn from x0 + 5 to x1 - 5, which is x1 - x0 - 9 columns with both ends counted:
  // 100 to 300 leaves 191. A line break rules out the one-line form however short the text is.
  const bool one_line = get_text_width(font, text.text) <= x1 - x0 - 9 && !std::strchr(text.text, '\n');
  // A single line goes to the middle row, row 2 of 5 or row 1 of 4; longer text starts at row 0
  // and may use all rows.
  int row = one_line ? (rows - 1) / 2 : 0;
  text.draw(area, x0 + 5, x1 - 5, &row, font, text_colour, one_line ? COMP_TEXT_CENTRE : 0, one_line ? 0 : rows);
}

int16_t page_button(int x0, int y0, int x1, int y1, char symbol, const char* label, int32_t action) {
  const char glyph[2] = {symbol, 0};
  // The symbol comes from slot 0, for which load_all_fonts loads no bitmap file. With bitmap fonts
  // the plain label is shown in slot 1 instead.
  const bool symbols = scalable_fonts_on != 0;
  return served().add_guio(GUIO_CLICKABLE, x0, y0, x1, y1, 0, 0, 0x30, PIXEL_NAVY, PIXEL_NAVY, 12, symbols ? 0 : 1,
                           PIXEL_LIGHT_GREY, symbols ? glyph : label, 0, action, 0, -1);
}

}  // namespace

int add_text_box(int x0, int y0, int x1, int y1, uint32_t flags, uint16_t colour, int rows, int font,
                 uint16_t text_colour, const char* text, ...) {
  const int16_t area = served().add_area(x0, y0, x1, y1, 1, nullptr, rows, nullptr, flags, colour, -1);
  // The area is already added, so a null text gives an empty box. The link arguments are then not
  // read.
  if (!text) return 1;
  COMP_TEXT comp(text);
  va_list links;
  va_start(links, text);
  // Links come in threes, a const char* key, an int kind and an int target, and the list ends with
  // a null key. That terminator must be passed as a pointer: a plain 0 is an int and may be read
  // wrongly here.
  while (const char* key = va_arg(links, const char*)) {
    const int kind = va_arg(links, int);
    const int target = va_arg(links, int);
    comp.add_link(key, kind, target);
  }
  va_end(links);
  draw_box_text(area, x0, x1, rows, font, text_colour, comp);
  return 1;
}

int add_text_box_from_record(const TEXT_BOX_DESC& b) {
  const int16_t area = served().add_area(b.x0, b.y0, b.x1, b.y1, 1, nullptr, b.rows, nullptr,
                                         static_cast<uint32_t>(b.flags), static_cast<uint16_t>(b.colour), -1);
  if (b.text) draw_box_text(area, b.x0, b.x1, b.rows, b.font, static_cast<uint16_t>(b.text_colour), *b.text);
  return 1;
}

int add_button_grid(int x0, int y0, int x1, int y1, int per_row, int rows, int default_font, int count,
                    const CHOICE_ITEM* items, uint32_t selected, int sort) {
  if (count <= 0 || !items || per_row <= 0) {
    report_failure("gui_utils", 88);
    return 0;
  }
  // Sorting works on a copy so the caller's array keeps its order. The copy is shallow, and the
  // text pointers still refer to the caller's strings.
  CHOICE_ITEM* list = new CHOICE_ITEM[count];
  std::memcpy(list, items, sizeof(CHOICE_ITEM) * count);
  // The modulo keeps the shift below 32, beyond which it would be undefined for a 32-bit value.
  const auto bit = [](int i) { return 1u << (i % 32); };
  if (sort) {
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j) {
        // strcmp compares the bytes as unsigned values.
        if (std::strcmp(list[j].text, list[i].text) >= 0) continue;
        std::swap(list[i], list[j]);
        // The selection bits must travel with their items. If only item 0 is selected and it
        // changes places with item 2, selected goes from binary 001 to 100.
        const bool si = selected & bit(i), sj = selected & bit(j);
        selected &= ~(bit(i) | bit(j));
        if (sj) selected |= bit(i);
        if (si) selected |= bit(j);
      }
  }
  DISPLAY& d = served();
  const int16_t area = d.add_area(x0, y0, x1, y1, per_row, nullptr, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  // Button width when per_row buttons with 2-pixel gaps fill the area. From 100 to 790 with four a
  // row: (690 + 3 - 8) / 4 = 171.
  const int t = (x1 - x0 + 3 - 2 * per_row) / per_row;
  for (int j = 0; j < count; ++j) {
    const int column = j % per_row, row = j / per_row;
    const int in_row = count - row * per_row < per_row ? count - row * per_row : per_row;
    // These stay 0 in a full row, which gives add_guio only a column and a row. With ten items,
    // four a row and x from 100 to 790, the last row holds two: they start at 100 + (693 - 346) /
    // 2 = 273 and at 446.
    int bx0 = 0, bx1 = 0;
    if (in_row < per_row) {
      // A short last row is centred.
      bx0 = x0 + (x1 - x0 + 3 - in_row * (t + 2)) / 2 + column * (t + 2);
      bx1 = bx0 + t - 1;
    }
    const bool on = selected & bit(j);
    const CHOICE_ITEM& item = list[j];
    // An item's own colour wins over the selection colours; 0 means it has none.
    const uint16_t text_colour = item.text_colour ? static_cast<uint16_t>(item.text_colour)
                                                  : on ? PIXEL_YELLOW : PIXEL_LIGHT_GREY;
    // A greyed item (its own colour, no action) sits on the greyed fill its grey reads on.
    const bool greyed = item.text_colour && !item.action;
    d.add_guio(GUIO_CLICKABLE, bx0, 0, bx1, 0, column, row,
               greyed ? BOX_FILL | BOX_FRAME : on ? 0x822 : 0x22, greyed ? PIXEL_DARK_GREY : PIXEL_NAVY, PIXEL_NAVY, 12,
               item.font != -1 ? item.font : default_font, text_colour, item.text, 0, item.action, item.value, area);
  }
  delete[] list;
  return 1;
}

int add_screen_tab_rows(const CHOICE_ITEM* items, int count, int32_t current_value, int* top, int* bottom,
                        int round_up) {
  if (!items || count < 1 || count > TAB_ROW_MAX_ITEMS || !top || !bottom) {
    report_failure("gui_utils", 160);
    return 0;
  }
  static uint16_t tab_colour = 0;
  static int made = 0;
  if (!made) tab_colour = make_colour(32, 0, 96), made = 1;
  // The first item with the value counts when several share it. Without a match current stays -1
  // and no tab is shown as the current one.
  int current = -1;
  for (int i = 0; i < count && current < 0; ++i)
    if (items[i].value == current_value) current = i;
  const bool has_action = current >= 0;
  const int32_t current_action = has_action ? items[current].action : 0;
  // Up to five tabs share one row. Seven split into 4 above 3 with round_up, otherwise 3 above 4.
  const int top_count = count < 6 ? count : round_up ? (count + 1) / 2 : count / 2;
  DISPLAY& d = served();
  const auto row_of = [&](int first, int n, int ry0, int ry1) {
    d.add_area(100, ry0, 790, ry1, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1);
    const int16_t row = d.add_area(100, ry0, 790, ry1, n, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    for (int k = 0; k < n; ++k) {
      const int i = first + k;
      const CHOICE_ITEM& item = items[i];
      const bool is_current = i == current;
      uint32_t kind = GUIO_CLICKABLE;
      // Marks tabs whose action differs from the current tab's. Action 0 is never marked; when no
      // tab is current, every tab with an action is.
      if (item.action != 0 && (!has_action || item.action != current_action)) kind |= GUIO_MARK_RIGHT_1;
      uint16_t text_colour = static_cast<uint16_t>(item.text_colour);
      // Without a colour of its own, the current tab is yellow, tabs sharing its action are light
      // grey and the others pale cyan.
      if (!text_colour)
        text_colour = is_current ? PIXEL_YELLOW
                      : has_action && item.action == current_action ? PIXEL_LIGHT_GREY
                                                                    : PIXEL_PALE_CYAN;
      d.add_guio(kind, 0, 0, 0, 0, k, 0, is_current ? 0x830 : 0x30, tab_colour, tab_colour, 12,
                 item.font != -1 ? item.font : 1, text_colour, item.text, 0, item.action, item.value, row);
    }
  };
  // A row covers 36 pixel lines and the edge moves by 45, leaving 9 free. The caller gets back in
  // top and bottom the space that remains between the rows.
  row_of(0, top_count, *top, *top + 35);
  *top += 45;
  // With a single row, bottom is left unchanged.
  if (count > top_count) {
    row_of(top_count, count - top_count, *bottom - 35, *bottom);
    *bottom -= 45;
  }
  return 1;
}

int add_back_next_buttons(int back_enabled, int next_enabled) {
  DISPLAY& d = served();
  // Column weights: the "Back" column weighs three times the "Next" column.
  static const uint8_t weights[2] = {3, 1};
  const int16_t area = d.add_area(100, 555, 790, 590, 2, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  const auto button = [&](int column, const char* label, int enabled, int32_t action) {
    char text[64];
    platform_text(text, sizeof text, label);
    // A disabled button becomes a greyed label with action 0 in the same cell, so the row looks
    // complete but offers nothing to trigger.
    if (enabled)
      d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, 0, 0x30, PIXEL_GREY, PIXEL_GREY, 12, 3, PIXEL_LIGHT_GREY, text,
                 0, action, 0, area);
    else
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column, 0, 0x30, PIXEL_DARK_GREY, 0, 12, 3,
                 greyed_text_colour(PIXEL_DARK_GREY), text, 0, 0, 0, area);
  };
  button(0, "Back", back_enabled, SCREEN_BACK);
  button(1, "Next", next_enabled, SCREEN_FORWARD);
  return 1;
}

int add_page_control(int x, int y0, int page, int last_page, int32_t first_action, int32_t previous_action,
                     int32_t next_action, int32_t last_action) {
  const int y1 = y0 + 20;
  // Pages count from 1, so there is a way back only from page 2 on.
  const bool more = page < last_page, back = page >= 2;
  // The control is laid out from right to left, x being the right edge of the next piece. Buttons
  // span 21 pixels and x moves by 22, leaving one between them. A last_action of 0 drops the
  // button altogether; on the last page it stays, but with action 0.
  if (last_action) {
    page_button(x - 20, y0, x, y1, 0x2F, ">>", more ? last_action : 0);
    x -= 22;
  }
  page_button(x - 20, y0, x, y1, 0x2B, ">", more ? next_action : 0);
  char text[64];
  // Measured with the last page in both places, so the width does not depend on the current page
  // and the buttons to the left stay put while paging.
  platform_text(text, sizeof text, "Pg <%d - page>/<%d - maximum page>", last_page, last_page);
  const int w = get_text_width(2, text);
  platform_text(text, sizeof text, "Pg <%d - page>/<%d - maximum page>", page, last_page);
  served().add_guio(GUIO_LABEL, x - w - 32, y0, x - 22, y1, 0, 0, BOX_SHADE, 0, 0, 12, 2, PIXEL_YELLOW, text, 0, 0,
                    0, -1);
  const int left = x - w - 34;
  page_button(left - 20, y0, left, y1, 0x2A, "<", back ? previous_action : 0);
  if (first_action) page_button(left - 42, y0, left - 22, y1, 0x2E, "<<", back ? first_action : 0);
  // The left edge of the "<<" button, returned even when that button is left out. With x = 790 and
  // a ">>" button this is 692 - w.
  return left - 42;
}

int16_t screen_add_area(int x0, int y0, int x1, int y1, int columns, const uint8_t* column_weights, int rows,
                        const uint8_t* row_weights, uint32_t flags, uint16_t colour, int16_t owner) {
  return served().add_area(x0, y0, x1, y1, columns, column_weights, rows, row_weights, flags, colour, owner);
}

int16_t screen_add_area_plain(int16_t owner) {
  return served().add_area(0, 0, 0, 0, 1, nullptr, 0, nullptr, 0x30, PIXEL_GREEN, owner);
}

int16_t screen_add_box(int16_t area, int column, int row, uint32_t style, uint16_t colour, int layout, int font,
                       uint16_t text_colour, const char* text) {
  return served().add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, style, colour, 0, layout, font, text_colour, text,
                           0, 0, 0, area);
}

int16_t screen_add_item(int16_t area, int column, int row, uint32_t style, uint16_t colour, int layout, int font,
                        uint16_t text_colour, const char* text, int32_t action, int32_t user_value2) {
  return served().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, style, colour, colour, layout, font,
                           text_colour, text, 0, action, user_value2, area);
}

int16_t screen_add_item_at(int x0, int y0, int x1, int y1, uint32_t style, uint16_t colour, int layout, int font,
                           uint16_t text_colour, const char* text, int32_t action, int32_t user_value2) {
  // Parent -1 goes with the caller's own coordinates; column and row are left at 0.
  return served().add_guio(GUIO_CLICKABLE, x0, y0, x1, y1, 0, 0, style, colour, colour, layout, font, text_colour,
                           text, 0, action, user_value2, -1);
}

int16_t screen_add_button(int16_t area, const char* text, int32_t action, int32_t user_value2) {
  return served().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, 1, 1, PIXEL_BLACK,
                           text, 0, action, user_value2, area);
}

int16_t screen_add_checked_item(int16_t area, const char* text, int32_t action, int32_t user_value2) {
  // Differs from screen_add_button only in the GUIO_MARK_LEFT flag, so a change to the look of one
  // belongs in both.
  return served().add_guio(GUIO_CLICKABLE | GUIO_MARK_LEFT, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, 1, 1,
                           PIXEL_BLACK, text, 0, action, user_value2, area);
}

int16_t screen_add_guio(uint32_t kind, int x0, int y0, int x1, int y1, int column, int row, uint32_t style,
                        uint16_t colour1, uint16_t colour2, int layout, int font, uint16_t colour3, const char* text,
                        int32_t user_value, int32_t action, int32_t user_value2, int16_t parent) {
  return served().add_guio(kind, x0, y0, x1, y1, column, row, style, colour1, colour2, layout, font, colour3, text,
                           user_value, action, user_value2, parent);
}

void screen_set_area_scroll(int16_t area, int row) { screen_set_area_scroll_of(served(), area, row); }

void screen_set_area_scroll_of(DISPLAY& display, int16_t area, int row) {
  // An index that valid_area rejects is ignored without a report, which keeps it from being used
  // on areas. Unlike the other helpers, this one takes the display from its caller, so it can
  // scroll one that is not being served.
  if (display.valid_area(area)) display.areas[area].set_first_visible_row(row);
}
