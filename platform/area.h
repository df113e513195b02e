// Panels of a display list: a styled box laying its widgets out in a grid of weighted
// columns and rows, a scrolling list with a scroll bar, a pop-up menu owned by a widget,
// or ruled grid lines.
#pragma once
#include <cstdint>

#include "platform/guio.h"

// AREA flags; the rest of the word goes to draw_box for the AREA's box.
constexpr uint32_t AREA_NO_MARGIN = 0x1;
constexpr uint32_t AREA_DROP_DOWN = 0x100;
constexpr uint32_t AREA_GRID = 0x80000;
constexpr uint32_t AREA_MENU_LEFT = 0x100000;
constexpr uint32_t AREA_MENU_RIGHT = 0x200000;
constexpr uint32_t AREA_MENU_BOTTOM = 0x400000;
constexpr uint32_t AREA_MENU_TOP = 0x800000;

constexpr int AREA_MAX_CELLS = 30;  // columns and rows
constexpr int AREA_MAX_ITEMS = 1200;
constexpr int SCROLL_BAR_WIDTH = 20;
constexpr int SCROLL_ARROW_HEIGHT = 20;
constexpr int SCROLL_BAR_ROOM = 22;  // what the bar takes off the items' width

struct AREA {
  int32_t x0, y0, x1, y1;
  int32_t lowest_row, highest_row;
  uint32_t flags;
  int32_t column_left[AREA_MAX_CELLS];
  int32_t row_top[AREA_MAX_CELLS];
  int32_t column_right[AREA_MAX_CELLS];
  int32_t row_bottom[AREA_MAX_CELLS];
  int32_t first_visible_row;  // shown first at the next layout, -1 = none asked
  PICTURE* saved;  // menus: the screen under the menu; lists: the empty box
  AREA* areas;
  GUIO* guios;
  uint16_t colour;
  int16_t owner;        // widget that opens this AREA as a pop-up menu, -1
  int16_t highlighted;  // widget highlighted in this AREA, -1
  int16_t items[AREA_MAX_ITEMS];  // ordered by row
  int16_t index;
  int16_t item_count;
  int16_t first_drawn;  // position in items of the first drawn; -1 until laid out
  int16_t scan_position;
  int32_t bar_x0, bar_y0, bar_x1, bar_y1;
  int32_t track_top, track_bottom;
  int32_t highest_first_row;
  int32_t first_row_shown;
  int32_t thumb_size, thumb_top, thumb_bottom;
  PICTURE* bar_saved;
  uint8_t pressed_arrow;  // 0 none, 1 up, 2 down
  uint8_t columns, rows;  // menus: rows is the entry count
  uint8_t column_weights[AREA_MAX_CELLS];
  uint8_t row_weights[AREA_MAX_CELLS];
  int32_t open;
  int32_t scrolls;

  void init(AREA* area_table, GUIO* guio_table, int16_t own_index, int ax0, int ay0, int ax1, int ay1,
            int column_count, const uint8_t* column_weight_list, int row_count, const uint8_t* row_weight_list,
            uint32_t area_flags, uint16_t box_colour, int16_t owner_widget);
  void add_item(int16_t widget);
  void layout();
  void draw(int refresh);
  void draw_scroll_bar();
  void set_first_visible_row(int row);
  void scroll_by(int rows_down);
  void menu_position(int* x, int* y) const;
  void move_to(int x, int y);
  void open_menu();
  void close_menu();
  void convert_colour(int host_uses_565);
  void free_pictures();
  int first_shown_row() const;

  bool is_menu() const { return owner != -1; }
  // Whether the item at position p of items is inside the visible rows.
  bool item_visible(int p) const;
  // Gives the item its current rectangle from its cell.
  void place_item(GUIO& item) const;
  void draw_items(int refresh);
  // Thumb from the first row shown; track and divisors kept positive.
  void place_thumb();
  // The bar drawn again over its own saved background and presented.
  void refresh_scroll_bar();
};
