/*
 * Draws line charts: a grid, a frame, numbered axes and one polyline for each series. A PLOT
 * collects series and their points first; draw then turns values into pixels and hands every line
 * and label to g_display, the pair of functions shared by all plots. By default these draw at
 * once, and set_plot_display can send them elsewhere, which affects later draws only. Refused
 * series and points are reported and dropped, leaving the plot usable.
 */
#include "platform/plot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/screen.h"

namespace {

// A widget drawn at once, placed and drawn as the display list would place and draw it.
int direct_guio(uint32_t, int x0, int y0, int x1, int y1, int, int, uint32_t style, uint16_t colour1, uint16_t,
                int layout, int font, uint16_t colour3, const char* text, int32_t, int32_t, int32_t, int16_t) {
  // Corners can be sorted for a box, but not for a sloping line: sorting x and y separately would
  // turn (0,10)-(10,0) into (0,0)-(10,10).
  if (!(style & BOX_LINE) || (style & BOX_LINE_HORIZONTAL)) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
  }
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, SCREEN_WIDTH - 1), y1 = std::min(y1, SCREEN_HEIGHT - 1);
  draw_box(x0, y0, x1, y1, style, colour1, colour3);
  if (text && *text) draw_text_in_rect(x0, y0, x1, y1, layout, font, colour3, text);
  return 0;
}

// Only the grid form of a panel is needed: its box, then the ruled lines.
int direct_area(int x0, int y0, int x1, int y1, int columns, const uint8_t*, int rows, const uint8_t*, uint32_t flags,
                uint16_t colour, int16_t) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, SCREEN_WIDTH - 1), y1 = std::min(y1, SCREEN_HEIGHT - 1);
  draw_box(x0, y0, x1, y1, flags, colour, 0);
  if (!(flags & PLOT_GRID_STYLE)) return 0;
  for (int i = 1; i < rows; ++i) {
    // Multiplying before dividing spreads the remainder over the rows: y0 20, y1 119 and 4 rows
    // give lines at 45, 70 and 95. With 0 or 1 rows the loop never divides.
    const int y = y0 + (y1 - y0 + 1) * i / rows;
    draw_line(x0, y, x1, y, LINE_SOLID, PIXEL_GREY);
  }
  for (int i = 1; i < columns; ++i) {
    const int x = x0 + (x1 - x0 + 1) * i / columns;
    draw_line(x, y0, x, y1, LINE_SOLID, PIXEL_GREY);
  }
  return 0;
}

// Neither function is ever null, as set_plot_display puts the direct one in for a missing one, so
// callers need no test.
PLOT_DISPLAY g_display = {direct_guio, direct_area};

void refuse(int line) {
  report_failure("plot", line);  // clears left_button_down after the box
}

// Widened first, because the distance between two int32_t values can reach 4294967295.
int64_t span(int32_t from, int32_t to) { return std::llabs(static_cast<int64_t>(to) - from); }

// Offset of a value from the start of an axis of the given length. Values outside the
// range lie on the nearer edge; an empty range has its one value in the middle.
int axis_offset(int32_t value, int32_t from, int32_t to, int length) {
  const int64_t range = span(from, to);
  if (range == 0) return length / 2;
  // The distance is measured from `from`, whichever way the axis runs: with length 100, value 3
  // gives 30 on 0..10 but 70 on 10..0. screen_x and screen_y undo the reversal.
  const int64_t v = std::clamp<int64_t>(value, std::min(from, to), std::max(from, to));
  return static_cast<int>(std::llabs((v - from) * length / range));
}

// The smallest number step whose labels stand more than `gap` pixels apart.
int number_step(int64_t range, int length, int gap) {
  // An empty range ends here, before the division. For range 100, length 300 and gap 15, step 5
  // gives exactly 15 pixels, which is not enough, so the result is 6. The length may be negative.
  if (range <= 1) return 1;
  int64_t step = 1;
  while (step < range && std::llabs(step * length / range) <= gap) ++step;
  return static_cast<int>(step);
}

void add_line(int x0, int y0, int x1, int y1, uint16_t colour) {
  g_display.add_guio(PLOT_LABEL_KIND, x0, y0, x1, y1, 0, 0, BOX_LINE, colour, 0, 0, 0, 0, "", 0, 0, 0, -1);
}

void add_label(int x0, int y0, int x1, int y1, int layout, const char* text) {
  g_display.add_guio(PLOT_LABEL_KIND, x0, y0, x1, y1, 0, 0, 0, 0, 0, layout, 1, PIXEL_LIGHT_GREY, text ? text : "",
                     0, 0, 0, -1);
}

}  // namespace

void set_plot_display(const PLOT_DISPLAY& display) {
  g_display.add_guio = display.add_guio ? display.add_guio : direct_guio;
  g_display.add_area = display.add_area ? display.add_area : direct_area;
}

PLOT_DISPLAY plot_direct_display() { return {direct_guio, direct_area}; }

PLOT::PLOT(int x_from, int y_from, int x_to, int y_to, int maximum_series)
    : x_from_(x_from), x_to_(x_to), y_from_(y_from), y_to_(y_to) {
  if (maximum_series <= 0) return;
  series_ = new (std::nothrow) SERIES[maximum_series]();
  if (!series_) {
    refuse(47);
    return;
  }
  maximum_ = maximum_series;
}

PLOT::~PLOT() {
  // Only the first count_ entries own arrays. They go before series_, which holds the pointers to
  // them.
  for (int i = 0; i < count_; ++i) {
    delete[] series_[i].points;
    delete[] series_[i].label;
  }
  delete[] series_;
}

// Returns the new count, or 0 when refused: the first series gives 1, while add_point knows it as
// index 0. count_ rises last, so a failed allocation adds nothing.
int PLOT::add_series(int capacity, uint16_t colour, const char* label) {
  if (count_ >= maximum_) {
    refuse(86);
    return 0;
  }
  capacity = std::max(capacity, 0);
  SERIES& s = series_[count_];
  // At least one point is allocated even for capacity 0, where add_point then refuses every point.
  s.points = new (std::nothrow) POINT[std::max(capacity, 1)];
  if (!s.points) {
    refuse(94);
    return 0;
  }
  const char* text = label ? label : "";
  const std::size_t length = std::strlen(text);
  s.label = new (std::nothrow) char[length + 1];
  if (s.label) std::memcpy(s.label, text, length + 1);
  s.capacity = capacity;
  s.count = 0;
  s.colour = colour;
  return ++count_;
}

void PLOT::add_point(int series, int x, int y) {
  // A series not yet added has no points array: refused like one beyond the maximum.
  if (series < 0 || series >= maximum_ || series >= count_) {
    refuse(117);
    return;
  }
  SERIES& s = series_[series];
  if (s.count >= s.capacity) {
    refuse(123);
    return;
  }
  s.points[s.count++] = {x, y};
}

// The lower value lies at the left either way: on an axis 10..0 from pixel 0 to 100, value 3 has
// offset 70 and lands at 30.
int PLOT::screen_x(int x, int left, int right) const {
  const int offset = axis_offset(x, x_from_, x_to_, right - left);
  return x_from_ <= x_to_ ? left + offset : right - offset;
}

int PLOT::screen_y(int y, int top, int bottom) const {
  const int offset = axis_offset(y, y_from_, y_to_, bottom - top);
  return y_from_ <= y_to_ ? top + offset : bottom - offset;
}

void PLOT::draw(int x0, int y0, int x1, int y1, const char* x_caption, const char* y_caption) const {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  // The margins hold the texts: 20 pixels at the left for y numbers, 20 above for a caption, and
  // below 20 for x numbers and 10 for a caption.
  const int L = x0 + 20, T = y0 + 20, R = x1, B = y1 - 30;
  const int64_t x_range = span(x_from_, x_to_), y_range = span(y_from_, y_to_);

  // The grid: one column per x unit and one row per y unit (a panel holds at most 255).
  g_display.add_area(L, T, R, B, static_cast<int>(std::min<int64_t>(x_range, 255)), nullptr,
                     static_cast<int>(std::min<int64_t>(y_range, 255)), nullptr, PLOT_GRID_STYLE, 0, -1);

  add_line(L, T, L, B, PIXEL_BLUE);
  add_line(L - 1, T - 1, L - 1, B + 1, PIXEL_BLUE);
  add_line(L, B, R, B, PIXEL_BLACK);
  add_line(L - 1, B + 1, R + 1, B + 1, PIXEL_BLACK);
  add_line(R, T, R, B, PIXEL_BLACK);
  add_line(R + 1, T - 1, R + 1, B + 1, PIXEL_BLACK);
  add_line(L, T, R, T, PIXEL_BLUE);
  add_line(L - 1, T - 1, R + 1, T - 1, PIXEL_BLUE);

  add_label(L, B + 20, R, B + 30, 12, x_caption);
  add_label(L, T - 20, R, T, 1, y_caption);

  char number[16];
  if (x_from_ <= x_to_) {
    const int step = number_step(x_range, R - L, 15);
    // The 64-bit counter can step past the largest int32_t and end the loop instead of
    // overflowing.
    for (int64_t x = x_from_; x <= x_to_; x += step) {
      const int X = screen_x(static_cast<int>(x), L, R);
      std::snprintf(number, sizeof number, "%d", static_cast<int>(x));
      add_label(X - 10, B, X + 10, B + 20, 12, number);
    }
  }
  // T - B is negative, which number_step allows for. Values 0..100 over 200 pixels give step 6,
  // since 5 leaves only 10 pixels.
  const int y_step = number_step(y_range, T - B, 10);
  for (int64_t y = std::min(y_from_, y_to_); y <= std::max(y_from_, y_to_); y += y_step) {
    const int Y = screen_y(static_cast<int>(y), T, B);
    std::snprintf(number, sizeof number, "%d", static_cast<int>(y));
    add_label(L - 20, Y - 10, L, Y + 10, 12, number);
  }

  for (int i = 0; i < count_; ++i) {
    const SERIES& s = series_[i];
    int px = 0, py = 0;
    for (int k = 0; k < s.count; ++k) {
      const int sx = screen_x(s.points[k].x, L, R), sy = screen_y(s.points[k].y, T, B);
      // The first point is joined to itself, so a series of one point still sends its lines. The
      // second line, one pixel higher, thickens the curve.
      if (k == 0) px = sx, py = sy;
      add_line(px, py, sx, sy, s.colour);
      add_line(px, py - 1, sx, sy - 1, s.colour);
      px = sx, py = sy;
    }
  }
}
