/*
 * Lays out, draws, scrolls and pops up rectangular panels whose items are indices into a shared
 * widget table. init fills in an AREA, add_item collects the items in row order, layout turns the
 * weights into cell edges and picks the first drawn item, and draw paints the box and then the
 * items in view. Items have to be added before layout, because the choice of a scroll bar rests on
 * the highest row known then. Scrolling moves first_drawn and repaints over a picture of the empty
 * box; menus use the same saved pointer for the screen beneath them.
 */
#include "platform/area.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/window.h"

namespace {

constexpr uint32_t AREA_ONLY_FLAGS =
    AREA_NO_MARGIN | AREA_DROP_DOWN | AREA_GRID | AREA_MENU_LEFT | AREA_MENU_RIGHT | AREA_MENU_BOTTOM | AREA_MENU_TOP;

// Fills the whole array whatever comes in: a null list or a count outside 1 to AREA_MAX_CELLS
// gives weight 1 everywhere, and so do the entries past count. The given list is not read beyond
// count.
void set_weights(uint8_t* out, int count, const uint8_t* given) {
  const bool take = given && count >= 1 && count <= AREA_MAX_CELLS;
  for (int i = 0; i < AREA_MAX_CELLS; ++i) out[i] = take && i < count ? given[i] : 1;
}

// Edges of `count` cells of weights `w` over `size` pixels starting at `margin`.
void split(int count, const uint8_t* w, int size, int margin, int32_t* first, int32_t* last) {
  int64_t total = 0;
  for (int k = 0; k < count; ++k) total += w[k];
  const bool equal = total <= 0;  // all weights 0: equal cells rather than a division by zero
  if (equal) total = count;
  int64_t sum = 0;
  for (int k = 0; k < count; ++k) {
    sum += equal ? 1 : w[k];
    // Cells start two pixels after the previous one ends, which leaves one pixel free. Weights 1
    // and 3 over 100 pixels with margin 2: the first cell runs from 2 to 1 * 100 / 4 + 2 - 1 = 26,
    // the second from 28 to 101.
    first[k] = k == 0 ? margin : last[k - 1] + 2;
    last[k] = k == count - 1 ? size + margin - 1 : static_cast<int32_t>(sum * size / total + margin - 1);
  }
}

}  // namespace

void AREA::init(AREA* area_table, GUIO* guio_table, int16_t own_index, int ax0, int ay0, int ax1, int ay1,
                int column_count, const uint8_t* column_weight_list, int row_count, const uint8_t* row_weight_list,
                uint32_t area_flags, uint16_t box_colour, int16_t owner_widget) {
  // A menu starts with an empty rectangle and no rows, whatever the caller passed. Its rows and
  // rectangle have to be set before layout can compute cells, as layout stops early at zero rows.
  if (owner_widget != -1) {
    ax0 = ay0 = ax1 = ay1 = 0;
    column_count = 1;
    row_count = 0;
    column_weight_list = row_weight_list = nullptr;
  } else {
    if (ax0 > ax1) std::swap(ax0, ax1);
    if (ay0 > ay1) std::swap(ay0, ay1);
  }
  x0 = std::max(ax0, 0);
  y0 = std::max(ay0, 0);
  x1 = std::min(ax1, SCREEN_WIDTH - 1);
  y1 = std::min(ay1, SCREEN_HEIGHT - 1);
  // Starting values for the min and max in add_item; highest_row therefore stays at 0 or above.
  lowest_row = INT32_MAX;
  highest_row = 0;
  flags = area_flags;
  first_visible_row = -1;
  // Overwritten without freeing, so an AREA that still holds pictures needs free_pictures before
  // it is initialised again.
  saved = bar_saved = nullptr;
  areas = area_table;
  guios = guio_table;
  colour = box_colour;
  owner = owner_widget;
  highlighted = -1;
  index = own_index;
  item_count = 0;
  first_drawn = -1;
  scan_position = 0;
  bar_x0 = bar_y0 = bar_x1 = bar_y1 = track_top = track_bottom = 0;
  highest_first_row = first_row_shown = thumb_size = thumb_top = thumb_bottom = 0;
  pressed_arrow = 0;
  columns = static_cast<uint8_t>(column_count);
  rows = static_cast<uint8_t>(row_count);
  // Grid lines are spaced evenly by draw, so a grid ignores the caller's weights.
  set_weights(column_weights, column_count, flags & AREA_GRID ? nullptr : column_weight_list);
  set_weights(row_weights, row_count, flags & AREA_GRID ? nullptr : row_weight_list);
  open = 1;
  scrolls = 0;
}

// Ignores widget -1, a full list and grids without a report. The row is read at this moment:
// changing a widget's row afterwards would break the order that item_visible and scroll_by rely
// on.
void AREA::add_item(int16_t widget) {
  if (widget == -1 || item_count >= AREA_MAX_ITEMS || (flags & AREA_GRID)) return;
  const int32_t row = guios[widget].row;
  lowest_row = std::min(lowest_row, row);
  highest_row = std::max(highest_row, row);
  // Searches from the end, so an item goes behind those of its own row and keeps the order of
  // adding. With rows 1, 3, 3 present, a new row 3 lands at position 3 and a new row 2 at position
  // 1.
  int p = item_count;
  while (p > 0 && guios[items[p - 1]].row > row) --p;
  std::memmove(&items[p + 1], &items[p], (item_count - p) * sizeof items[0]);
  items[p] = widget;
  ++item_count;
}

// The thumb takes the share of the track that the visible rows have of all rows. Track 100, 5
// rows, highest_first_row 15: size 100 * 5 / 20 = 25, travel 75, and with row 6 first the thumb
// starts 75 * 6 / 15 = 30 pixels down. At row 15 it ends exactly on track_bottom.
void AREA::place_thumb() {
  const int64_t track = track_bottom - track_top + 1;
  int64_t size = track > 0 ? track * rows / (highest_first_row + rows) : 0;
  size = std::max<int64_t>(size, 10);
  // A bar too short for its arrows and a 10-pixel thumb: the thumb fills the track.
  if (size > track) size = std::max<int64_t>(track, 1);
  thumb_size = static_cast<int32_t>(size);
  const int64_t travel = track - size;
  const int64_t first = std::clamp<int64_t>(first_row_shown, 0, highest_first_row);
  thumb_top = track_top + static_cast<int32_t>(travel > 0 && highest_first_row > 0 ? travel * first / highest_first_row : 0);
  thumb_bottom = thumb_top + thumb_size - 1;
}

void AREA::layout() {
  if (is_menu()) {
    // A menu counts as closed from here until open_menu, and its owner learns which AREA to open.
    open = 0;
    if (owner >= 0) guios[owner].menu = index;
  }
  first_drawn = 0;
  scrolls = 0;
  if ((flags & AREA_GRID) || columns == 0) return;
  if (columns > AREA_MAX_CELLS || rows > AREA_MAX_CELLS) {
    report_failure("Area", 131);
    return;
  }
  if (rows == 0) return;
  int mx = 2, my = 8;
  if (flags & AREA_NO_MARGIN) mx = my = 0;
  else if ((flags & BOX_FILL) || rows == 1) mx = my = 2;
  int w = x1 - x0 + 1 - 2 * mx;
  const int h = y1 - y0 + 1 - 2 * my;
  // Rows count from 0, so 5 rows hold rows 0 to 4 and a highest row of 7 needs the bar.
  // highest_first_row is then 3, which shows rows 3 to 7.
  if (item_count > 0 && highest_row >= rows) {
    bar_x0 = x1 - mx - (SCROLL_BAR_WIDTH - 1);
    bar_x1 = x1 - mx;
    bar_y0 = y0 + my;
    bar_y1 = y1 - my;
    track_top = bar_y0 + SCROLL_ARROW_HEIGHT;
    track_bottom = bar_y1 - SCROLL_ARROW_HEIGHT;
    highest_first_row = highest_row - rows + 1;
    first_row_shown = 0;
    if (first_visible_row != -1) {
      // Clamped again because items may have been added since the row was asked for. The search
      // takes the first item at or after that row, or the last item if there is none.
      const int wanted = std::clamp(first_visible_row, 0, highest_row);
      int p = 0;
      while (p < item_count - 1 && guios[items[p]].row < wanted) ++p;
      first_drawn = static_cast<int16_t>(p);
      first_row_shown = std::min(wanted, highest_first_row);
    }
    place_thumb();
    pressed_arrow = 0;
    scrolls = 1;
    // Must precede the split, so that the columns end left of the bar: the last one ends at x1 -
    // mx - 22 and the bar begins at x1 - mx - 19.
    w -= SCROLL_BAR_ROOM;
  }
  split(columns, column_weights, w, mx, column_left, column_right);
  split(rows, row_weights, h, my, row_top, row_bottom);
}

// Compares rows, not positions, since several items may share a row. As items are ordered by row,
// draw_items can stop at the first one that fails.
bool AREA::item_visible(int p) const {
  if (first_drawn < 0 || p < first_drawn || p >= item_count) return false;
  return guios[items[p]].row - guios[items[first_drawn]].row <= rows - 1;
}

// Each axis is decided on its own: a given coordinate of 0 means "take it from the cell", any
// other is used unchanged as a screen position. Cell edges are relative to the AREA, hence the
// added x0 and y0.
void AREA::place_item(GUIO& g) const {
  if (g.given_x0 == 0 && columns > 0) {
    const int c = std::clamp(g.column, 0, std::min<int>(columns, AREA_MAX_CELLS) - 1);
    g.x0 = x0 + column_left[c];
    g.x1 = x0 + column_right[c];
  } else {
    g.x0 = g.given_x0;
    g.x1 = g.given_x1;
  }
  if (g.given_y0 == 0 && rows > 0 && first_drawn >= 0 && first_drawn < item_count) {
    // The slot counts from the first drawn row, so every drawn item has a computed slot.
    const int first_row = guios[items[first_drawn]].row;
    // With row 4 drawn first, an item of row 6 gets slot 2.
    const int slot = std::clamp(g.row - first_row, 0, std::min<int>(rows, AREA_MAX_CELLS) - 1);
    g.y0 = y0 + row_top[slot];
    g.y1 = y0 + row_bottom[slot];
  } else {
    g.y0 = g.given_y0;
    g.y1 = g.given_y1;
  }
}

void AREA::draw_items(int refresh) {
  if (rows == 0 || columns == 0 || columns > AREA_MAX_CELLS || rows > AREA_MAX_CELLS) return;
  for (int p = first_drawn; item_visible(p); ++p) {
    GUIO& g = guios[items[p]];
    place_item(g);
    g.draw(refresh);
  }
}

void AREA::draw(int refresh) {
  if (first_drawn == -1) {
    report_failure("Area", 190);
    layout();
  }
  // A refresh drops the old picture so that the background is grabbed anew below.
  if (refresh && saved) {
    free_picture(saved);
    saved = nullptr;
  }
  // A menu's picture has to be taken before the box covers the screen.
  if (is_menu() && !saved) saved = grab_picture(x0, y0, x1, y1);
  draw_box(x0, y0, x1, y1, flags & ~AREA_ONLY_FLAGS, colour, 0);
  if (flags & AREA_GRID) {
    for (int i = 1; i < rows; ++i) {
      const int y = y0 + (y1 - y0 + 1) * i / rows;
      draw_line(x0, y, x1, y, LINE_SOLID, PIXEL_GREY);
    }
    for (int i = 1; i < columns; ++i) {
      const int x = x0 + (x1 - x0 + 1) * i / columns;
      draw_line(x, y0, x, y1, LINE_SOLID, PIXEL_GREY);
    }
    return;
  }
  // A list's picture is taken between box and items, so that scroll_by can wipe the items by
  // drawing it. It leaves out the strip of the bar.
  if (scrolls && !saved) saved = grab_picture(x0, y0, x1 - SCROLL_BAR_ROOM, y1);
  draw_items(refresh);
  if (scrolls) draw_scroll_bar();
}

void AREA::draw_scroll_bar() {
  if (!scrolls) {
    report_failure("Area", 222);
    return;
  }
  // Grabbed before the first painting of the bar and kept for later ones, until refresh_scroll_bar
  // or free_pictures lets it go.
  if (!bar_saved) bar_saved = grab_picture(bar_x0, bar_y0, bar_x1, bar_y1);
  const int up = pressed_arrow == 1 ? 2 : 0, down = pressed_arrow == 2 ? 2 : 0;
  draw_box(bar_x0, bar_y0, bar_x1, track_top - 1, up ? 0x70 : 0x30, PIXEL_GREY, 0);
  draw_mask(bar_x0 + (SCROLL_BAR_WIDTH - MASK_ARROW_UP[0]) / 2 + up,
            bar_y0 + (SCROLL_ARROW_HEIGHT - MASK_ARROW_UP[1]) / 2 + up, PIXEL_BLACK, MASK_ARROW_UP);
  draw_box(bar_x0, track_top, bar_x1, track_bottom, BOX_SHADE, PIXEL_BLACK, 0);
  // Drawn after the track, which would otherwise cover it.
  draw_box(bar_x0, thumb_top, bar_x1, thumb_bottom, 0x30, PIXEL_GREY, 0);
  draw_box(bar_x0, track_bottom + 1, bar_x1, bar_y1, down ? 0x70 : 0x30, PIXEL_GREY, 0);
  draw_mask(bar_x0 + (SCROLL_BAR_WIDTH - MASK_ARROW_DOWN[0]) / 2 + down,
            track_bottom + 1 + (SCROLL_ARROW_HEIGHT - MASK_ARROW_DOWN[1]) / 2 + 1 + down, PIXEL_BLACK,
            MASK_ARROW_DOWN);
}

// Redraws the thumb where it stands; after a change of first_row_shown, place_thumb has to run
// first.
void AREA::refresh_scroll_bar() {
  if (bar_saved) {
    draw_picture(bar_x0, bar_y0, bar_saved);
    free_picture(bar_saved);
    bar_saved = nullptr;
  }
  draw_scroll_bar();
  present_rect(bar_x0, bar_y0, bar_x1, bar_y1);
}

void AREA::set_first_visible_row(int row) {
  // The upper limit comes first: with highest row 2 and 5 rows it is -2, which the next line lifts
  // to 0. The result takes effect at the next layout.
  row = std::min<int64_t>(row, int64_t(highest_row) - rows + 1);
  first_visible_row = std::max(row, 0);
}

void AREA::scroll_by(int n) {
  if (rows == 0 || item_count == 0 || first_drawn < 0 || first_drawn >= item_count) return;
  if (saved) draw_picture(x0, y0, saved);
  const int64_t old_first = guios[items[first_drawn]].row;
  int p = first_drawn;
  const auto row_of = [this](int q) { return int64_t(guios[items[q]].row); };
  // n counts rows, not items. From row 0 with items in rows 0, 0, 1 and 3, n = 2 stops at row 3,
  // the first that is at least 2 away. The loop after the branches then goes back to the first
  // item of that row, so that none of its columns is left out.
  if (n > 0) {
    while (p < item_count - 1 && row_of(p) - old_first < n) ++p;
  } else {
    while (p > 0 && row_of(p) - old_first > n) --p;
  }
  while (p > 0 && row_of(p - 1) == row_of(p)) --p;
  first_drawn = static_cast<int16_t>(p);
  draw_items(0);
  // The bar is not touched here: first_row_shown and the thumb keep their values.
  present_rect(x0, y0, x1 - SCROLL_BAR_ROOM, y1);
  screen_manager.send_scroll_report(index, guios[items[first_drawn]].row);
}

void AREA::menu_position(int* x, int* y) const {
  *x = x0;
  *y = y0;
  if (owner < 0) {
    report_failure("Area", 280);
    return;
  }
  const GUIO& g = guios[owner];
  const int w = x1 - x0, h = y1 - y0;
  const AREA* holder = g.parent >= 0 ? &areas[g.parent] : nullptr;
  if (holder && holder->is_menu() && !(flags & AREA_DROP_DOWN)) {
    *y = g.y0 + h < SCREEN_HEIGHT ? g.y0 : std::max(0, g.y1 - h);
    // A submenu goes on in the direction its parent menu took: if the parent's own owner lies to
    // the left of the parent, it opens to the right.
    const bool rightwards = holder->owner >= 0 && guios[holder->owner].x0 < holder->x0;
    *x = rightwards ? g.x1 + 3 : g.x0 - w - 3;
  } else if (flags & AREA_DROP_DOWN) {
    *y = g.y1 + 3 + h < SCREEN_HEIGHT ? g.y1 + 3 : g.y0 - h - 3;
    *x = g.x0 <= SCREEN_WIDTH / 2 ? g.x0 : g.x1 - w;
  } else {
    // AREA_MENU_BOTTOM wins over AREA_MENU_TOP, and AREA_MENU_LEFT over AREA_MENU_RIGHT below.
    // Without flags the menu hangs from the owner's top if it fits on the screen.
    const bool top = (g.y0 + h < SCREEN_HEIGHT || (flags & AREA_MENU_TOP)) && !(flags & AREA_MENU_BOTTOM);
    *y = top ? g.y0 : std::max(0, g.y1 - h);
    const bool right = (g.x0 <= SCREEN_WIDTH / 2 || (flags & AREA_MENU_RIGHT)) && !(flags & AREA_MENU_LEFT);
    *x = right ? g.x1 + 3 : g.x0 - w - 3;
  }
}

void AREA::move_to(int x, int y) {
  // Works with offsets so that the size is kept; a target off the screen is reported and replaced
  // by the nearest edge.
  int dx = x - x0, dy = y - y0;
  if (x0 + dx < 0) report_failure("Area", 306), dx = -x0;
  if (x1 + dx > SCREEN_WIDTH - 1) report_failure("Area", 307), dx = SCREEN_WIDTH - 1 - x1;
  if (y0 + dy < 0) report_failure("Area", 308), dy = -y0;
  if (y1 + dy > SCREEN_HEIGHT - 1) report_failure("Area", 309), dy = SCREEN_HEIGHT - 1 - y1;
  // Cell edges are relative and move along. The bar and track coordinates are absolute and are set
  // by layout.
  x0 += dx, x1 += dx, y0 += dy, y1 += dy;
}

void AREA::open_menu() {
  int x, y;
  menu_position(&x, &y);
  // The move comes before draw, which grabs the screen under the final rectangle.
  if (x != x0 || y != y0) move_to(x, y);
  open = 1;
  draw(0);
  present_rect(x0, y0, x1, y1);
}

void AREA::close_menu() {
  if (!open) return;
  open = 0;  // first, so that menus opening each other cannot recurse for ever
  // Submenus close before this menu puts its own background back, so pictures are restored in the
  // reverse order of opening.
  for (int p = std::max<int>(first_drawn, 0); p < item_count; ++p) {
    GUIO& g = guios[items[p]];
    g.highlighted = 0;
    if (g.menu >= 0 && g.menu != index) areas[g.menu].close_menu();
  }
  highlighted = -1;
  if (saved) {
    draw_picture(x0, y0, saved);
    free_picture(saved);
    saved = nullptr;
  }
  present_rect(x0, y0, x1, y1);
}

// Reads the colour in the host's pixel format and packs it again with make_colour. It is meant to
// run once per received colour, as a second call would read the converted value as the host's.
void AREA::convert_colour(int host_uses_565) {
  uint8_t r, g, b;
  split_colour(colour, &r, &g, &b, host_uses_565 ? &PIXEL_FORMAT_565 : &PIXEL_FORMAT_555);
  colour = make_colour(r, g, b);
}

void AREA::free_pictures() {
  free_picture(saved);
  free_picture(bar_saved);
  // With null pointers the next draw grabs new pictures.
  saved = bar_saved = nullptr;
}

// Taken from the first drawn item, so it is right straight after scroll_by, when first_row_shown
// may lag behind.
int AREA::first_shown_row() const {
  if (!scrolls || first_drawn < 0 || first_drawn >= item_count) return 0;
  return guios[items[first_drawn]].row;
}
