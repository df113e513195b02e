/*
 * Checks a plot through two outlets. With record() the display functions are replaced by
 * recorders, and draw() leaves its lines, texts and grid area in two global lists, whose order the
 * tests rely on. With an empty display, draw() paints into the screen buffer, and the tests read
 * pixels back. The lists are cleared before a test and the display is emptied after it, so neither
 * leaks into the next one. The last test drives the refusals, which show up as message boxes.
 */
#include "platform/plot.h"

#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/window.h"
#include "screen_fixture.h"
#include "support/boxes.h"

namespace {

// The arguments of one recorded call that the tests look at; record_guio drops the others.
struct Widget {
  uint32_t kind;
  int x0, y0, x1, y1;
  uint32_t style;
  uint16_t colour1, colour3;
  int layout, font;
  std::string text;
  int16_t parent;
};
struct Area {
  int x0, y0, x1, y1, columns, rows;
  uint32_t flags;
};
std::vector<Widget> g_widgets;
std::vector<Area> g_areas;

int record_guio(uint32_t kind, int x0, int y0, int x1, int y1, int, int, uint32_t style, uint16_t colour1, uint16_t,
                int layout, int font, uint16_t colour3, const char* text, int32_t, int32_t, int32_t, int16_t parent) {
  // A null text is stored as an empty string, since a std::string must not be built from a null
  // pointer.
  g_widgets.push_back({kind, x0, y0, x1, y1, style, colour1, colour3, layout, font, text ? text : "", parent});
  // The index of the new entry serves as its handle, so the first call returns 0.
  return static_cast<int>(g_widgets.size()) - 1;
}
int record_area(int x0, int y0, int x1, int y1, int columns, const uint8_t*, int rows, const uint8_t*, uint32_t flags,
                uint16_t, int16_t) {
  g_areas.push_back({x0, y0, x1, y1, columns, rows, flags});
  return static_cast<int>(g_areas.size()) - 1;
}

// The league graph's shape: 470 x 330 pixels of plot area at 120, 120.
constexpr int X0 = 100, Y0 = 100, X1 = 590, Y1 = 480;
// The plot area is the outer rectangle less 20 pixels at the left and top and 30 at the bottom;
// the right side has no margin, so R equals X1.
constexpr int L = 120, T = 120, R = 590, B = 450;

class Plot : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    g_widgets.clear();
    g_areas.clear();
  }
  void TearDown() override {
    // Without this a later test that expects pixels would still send its drawing to the recorders.
    set_plot_display({});
    ScreenTest::TearDown();
  }
  static void record() { set_plot_display({record_guio, record_area}); }
  // Style 0 marks text here; the frame lines carry BOX_LINE and are passed over.
  static std::vector<Widget> labels() {
    std::vector<Widget> out;
    for (const Widget& w : g_widgets)
      if (w.style == 0) out.push_back(w);
    return out;
  }
  // Titles share font 1 with the axis numbers, so the first character tells them apart: a title
  // beginning with a digit or a minus would be counted as a number. The cast is needed because
  // isdigit is undefined for negative char values.
  static std::vector<Widget> numbers() {
    std::vector<Widget> out;
    for (const Widget& w : labels())
      if (w.font == 1 && !w.text.empty() && (std::isdigit(static_cast<unsigned char>(w.text[0])) || w.text[0] == '-'))
        out.push_back(w);
    return out;
  }
};

TEST_F(Plot, AxesAreWidgetsOfTheDisplay) {
  record();
  // The arguments are x from, y from, x to, y to and the most series allowed. 1..38 and 1..20 give
  // 37 columns and 19 rows, one fewer than the values on each axis.
  PLOT plot(1, 1, 38, 20, 2);
  plot.draw(X1, Y1, X0, Y0, "Games", "Position");  // corners in any order
  ASSERT_EQ(g_areas.size(), 1u);
  const Area& a = g_areas[0];
  EXPECT_EQ(std::vector<int>({a.x0, a.y0, a.x1, a.y1, a.columns, a.rows}), std::vector<int>({L, T, R, B, 37, 19}));
  EXPECT_EQ(a.flags, PLOT_GRID_STYLE);

  struct Line {
    int x0, y0, x1, y1;
    uint16_t colour;
  };
  // In drawing order: left, bottom, right, top, each as an inner line and one a pixel further out.
  // The order matters, because a later side takes the corners it shares with an earlier one.
  const Line frame[] = {{L, T, L, B, PIXEL_BLUE},         {L - 1, T - 1, L - 1, B + 1, PIXEL_BLUE},
                        {L, B, R, B, PIXEL_BLACK},        {L - 1, B + 1, R + 1, B + 1, PIXEL_BLACK},
                        {R, T, R, B, PIXEL_BLACK},        {R + 1, T - 1, R + 1, B + 1, PIXEL_BLACK},
                        {L, T, R, T, PIXEL_BLUE},         {L - 1, T - 1, R + 1, T - 1, PIXEL_BLUE}};
  ASSERT_GE(g_widgets.size(), 8u);
  // Relies on the frame being the first thing the plot hands to the display.
  for (int i = 0; i < 8; ++i) {
    const Widget& w = g_widgets[i];
    EXPECT_EQ(std::vector<int>({w.x0, w.y0, w.x1, w.y1}),
              std::vector<int>({frame[i].x0, frame[i].y0, frame[i].x1, frame[i].y1})) << i;
    EXPECT_EQ(w.colour1, frame[i].colour) << i;
    EXPECT_EQ(w.style, BOX_LINE);
  }
  for (const Widget& w : g_widgets) {
    EXPECT_EQ(w.kind, 1u);
    EXPECT_EQ(w.parent, -1);
  }

  const std::vector<Widget> text = labels();
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text[0].text, "Games");
  EXPECT_EQ(std::vector<int>({text[0].x0, text[0].y0, text[0].x1, text[0].y1, text[0].layout}),
            std::vector<int>({L, B + 20, R, B + 30, 12}));
  EXPECT_EQ(text[1].text, "Position");
  EXPECT_EQ(std::vector<int>({text[1].x0, text[1].y0, text[1].x1, text[1].y1, text[1].layout}),
            std::vector<int>({L, T - 20, R, T, 1}));
  for (const Widget& w : text) {
    EXPECT_EQ(w.font, 1);
    EXPECT_EQ(w.colour3, PIXEL_LIGHT_GREY);
  }

  // 470 / 37 is 12 pixels, too close: every second game is numbered. Every y is.
  std::vector<std::string> xs, ys;
  // A number whose box starts at B belongs to the x axis. The y numbers are centred on their
  // values, so even the lowest on the screen starts at B - 10.
  for (const Widget& w : numbers()) (w.y0 == B ? xs : ys).push_back(w.text);
  // 1, 3, 5 and so on to 37 makes 19 numbers; the end value 38 falls between steps and gets none.
  ASSERT_EQ(xs.size(), 19u);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(xs[i], std::to_string(1 + 2 * i));
  // 330 / 19 is 17 pixels a row, which is room enough to number each value.
  ASSERT_EQ(ys.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ys[i], std::to_string(1 + i));
  // The x numbers are recorded before the y numbers, so the front is x = 1, centred on L below the
  // frame, and the back is y = 20, centred on B to its left.
  const std::vector<Widget> all = numbers();
  const Widget& first_x = all.front();
  EXPECT_EQ(std::vector<int>({first_x.x0, first_x.y0, first_x.x1, first_x.y1}),
            std::vector<int>({L - 10, B, L + 10, B + 20}));
  const Widget& last_y = all.back();
  EXPECT_EQ(std::vector<int>({last_y.x0, last_y.y0, last_y.x1, last_y.y1}),
            std::vector<int>({L - 20, B - 10, L, B + 10}));
}

TEST_F(Plot, MapsValuesOntoTheArea) {
  PLOT plot(1, 1, 38, 20, 1);
  EXPECT_EQ(plot.screen_x(1, L, R), L);
  EXPECT_EQ(plot.screen_x(38, L, R), R);
  // Multiplied before dividing: 19 * 470 / 37 is 241. Dividing first would give 19 * 12 = 228 and
  // drift away from the grid.
  EXPECT_EQ(plot.screen_x(20, L, R), L + 19 * 470 / 37);
  // Low values lie at the top, as suits league positions.
  EXPECT_EQ(plot.screen_y(1, T, B), T);
  EXPECT_EQ(plot.screen_y(20, T, B), B);
  EXPECT_EQ(plot.screen_y(0, T, B), T);    // outside the range: the nearer edge
  EXPECT_EQ(plot.screen_y(25, T, B), B);
  PLOT reversed(10, 20, 0, 0, 1);          // larger ends first: mirrored
  EXPECT_EQ(reversed.screen_x(10, L, R), R);
  EXPECT_EQ(reversed.screen_x(0, L, R), L);
  EXPECT_EQ(reversed.screen_y(20, T, B), B);
  // The distance is measured from the larger value's edge, which decides the rounding: 15 * 330 /
  // 20 is 247, giving 203. Measured from T it would be 5 * 330 / 20 = 82, giving 202.
  EXPECT_EQ(reversed.screen_y(5, T, B), B - 15 * 330 / 20);
  EXPECT_EQ(reversed.screen_y(0, T, B), T);
}

TEST_F(Plot, DrawsFrameGridAndThickSeries) {
  PLOT plot(1, 1, 38, 20, 2);
  // add_series returns how many series there are now, 1 and then 2, while add_point takes an index
  // from 0.
  ASSERT_EQ(plot.add_series(38, PIXEL_YELLOW, "United"), 1);
  ASSERT_EQ(plot.add_series(1, PIXEL_RED, "City"), 2);
  plot.add_point(0, 1, 1);
  plot.add_point(0, 38, 20);
  plot.add_point(1, 20, 10);  // one point alone: a dot two pixels high
  plot.draw(X0, Y0, X1, Y1, nullptr, nullptr);

  const int mid_x = 400, mid_y = 300;
  EXPECT_EQ(pixel(L, B), PIXEL_BLACK);  // the bottom edge is drawn over the left
  EXPECT_EQ(pixel(L, mid_y), PIXEL_BLUE);
  EXPECT_EQ(pixel(L - 1, mid_y), PIXEL_BLUE);
  EXPECT_EQ(pixel(mid_x, T), PIXEL_BLUE);
  EXPECT_EQ(pixel(mid_x, T - 1), PIXEL_BLUE);
  EXPECT_EQ(pixel(L - 1, B + 1), PIXEL_BLACK);
  EXPECT_EQ(pixel(mid_x, B), PIXEL_BLACK);
  EXPECT_EQ(pixel(mid_x, B + 1), PIXEL_BLACK);
  EXPECT_EQ(pixel(R, mid_y), PIXEL_BLACK);
  EXPECT_EQ(pixel(R + 1, mid_y), PIXEL_BLACK);
  EXPECT_EQ(pixel(R + 1, T - 1), PIXEL_BLUE);  // the top edge is drawn last
  EXPECT_EQ(pixel(L - 2, mid_y), 0);

  // Grid: 19 rows and 37 columns of ruled lines inside the frame.
  const int row_line = T + (B - T + 1) * 1 / 19, column_line = L + (R - L + 1) * 36 / 37;
  EXPECT_EQ(pixel(R - 5, row_line), PIXEL_GREY);
  EXPECT_EQ(pixel(column_line, T + 5), PIXEL_GREY);
  EXPECT_EQ(pixel(column_line + 1, T + 5), 0);

  // The yellow diagonal runs corner to corner, two pixels thick, over the frame.
  const int x = 300, y = T + (x - L) * (B - T) / (R - L);
  // The line's own rounding may differ from this division by a pixel, so either row will do; the
  // count below then fixes the thickness at two.
  EXPECT_TRUE(pixel(x, y) == PIXEL_YELLOW || pixel(x, y - 1) == PIXEL_YELLOW);
  int yellow = 0;
  for (int j = y - 3; j <= y + 3; ++j) yellow += pixel(x, j) == PIXEL_YELLOW;
  EXPECT_EQ(yellow, 2);
  EXPECT_EQ(pixel(L, T), PIXEL_YELLOW);
  EXPECT_EQ(pixel(R, B), PIXEL_YELLOW);
  // The dot is at (361, 276). It takes that row and the one above, and is a single column wide.
  const int dx = plot.screen_x(20, L, R), dy = plot.screen_y(10, T, B);
  EXPECT_EQ(pixel(dx, dy), PIXEL_RED);
  EXPECT_EQ(pixel(dx, dy - 1), PIXEL_RED);
  EXPECT_NE(pixel(dx, dy + 1), PIXEL_RED);
  EXPECT_NE(pixel(dx + 1, dy), PIXEL_RED);
}

TEST_F(Plot, SeriesLinesKeepTheirDirection) {
  record();
  PLOT plot(0, 0, 10, 10, 1);
  // Room for three points but two used, so there must be one segment and nothing drawn for the
  // empty place.
  plot.add_series(3, PIXEL_GREEN, "");
  plot.add_point(0, 0, 10);
  plot.add_point(0, 10, 0);  // rising
  plot.draw(X0, Y0, X1, Y1, "", "");
  ASSERT_GE(g_widgets.size(), 4u);
  // Series come last, and one segment is two widgets: the line itself and the same line one pixel
  // higher. The start must stay at the first point, for a box with sorted corners would turn a
  // rising line into a falling one.
  const Widget* w = &g_widgets[g_widgets.size() - 2];
  EXPECT_EQ(std::vector<int>({w->x0, w->y0, w->x1, w->y1}), std::vector<int>({L, B, R, T}));
  ++w;
  EXPECT_EQ(std::vector<int>({w->x0, w->y0, w->x1, w->y1}), std::vector<int>({L, B - 1, R, T - 1}));

  set_plot_display({});
  plot.draw(X0, Y0, X1, Y1, "", "");
  // 47 and 33 are a tenth of the width and of the height, so the point lies on the rising
  // diagonal; the next check takes its mirror image on the falling one.
  EXPECT_EQ(pixel(L + 47, B - 33), PIXEL_GREEN);  // on the line from bottom left to top right
  EXPECT_NE(pixel(L + 47, T + 33), PIXEL_GREEN);
}

TEST_F(Plot, ReversedXRangeHasNoXNumbers) {
  record();
  PLOT plot(38, 1, 1, 20, 1);
  plot.draw(X0, Y0, X1, Y1, "", "");
  // The grid and the y axis do not depend on this: the 20 y numbers are still there.
  for (const Widget& w : numbers()) EXPECT_NE(w.y0, B) << w.text;
  EXPECT_EQ(numbers().size(), 20u);
}

TEST_F(Plot, EmptyAndUnitRanges) {
  struct Case {
    int x_from, x_to, y_from, y_to;
    std::size_t x_numbers, y_numbers;
  };
  const Case cases[] = {{5, 5, 3, 3, 1, 1}, {5, 5, 1, 20, 1, 20}, {1, 38, 7, 7, 19, 1}, {0, 1, 0, 1, 2, 2}};
  for (const Case& c : cases) {
    // The lists and the screen would otherwise carry the previous case's drawing into this one's
    // counts.
    g_widgets.clear();
    g_areas.clear();
    fill(0);
    record();
    PLOT plot(c.x_from, c.y_from, c.x_to, c.y_to, 1);
    plot.add_series(2, PIXEL_RED, "one");
    plot.add_point(0, c.x_from, c.y_from);
    plot.add_point(0, c.x_to, c.y_to);
    plot.draw(X0, Y0, X1, Y1, "x", "y");
    std::size_t xs = 0, ys = 0;
    for (const Widget& w : numbers()) ++(w.y0 == B ? xs : ys);
    EXPECT_EQ(xs, c.x_numbers) << c.x_from << ".." << c.x_to;
    EXPECT_EQ(ys, c.y_numbers) << c.y_from << ".." << c.y_to;
    // An empty range has no columns at all, so nothing may divide by this.
    EXPECT_EQ(g_areas[0].columns, std::abs(c.x_to - c.x_from));
    // An empty range has its one value, and its number, in the middle.
    if (c.x_from == c.x_to) {
      EXPECT_EQ(plot.screen_x(c.x_from, L, R), L + (R - L) / 2);
      // Any value maps to the middle, 120 + 235 = 355, as there is no scale to place it by.
      EXPECT_EQ(plot.screen_x(c.x_from + 9, L, R), L + (R - L) / 2);
      EXPECT_EQ(numbers()[0].x0, L + (R - L) / 2 - 10);
    }
    if (c.y_from == c.y_to) {
      EXPECT_EQ(plot.screen_y(c.y_from, T, B), T + (B - T) / 2);
      EXPECT_EQ(numbers().back().y0, T + (B - T) / 2 - 10);
    }
    // The same plot is drawn a second time, now as pixels; drawing does not use up its points.
    set_plot_display({});
    plot.draw(X0, Y0, X1, Y1, "x", "y");
    // Both points on one spot when both ranges are empty: a dot two pixels high.
    const int px = plot.screen_x(c.x_from, L, R), py = plot.screen_y(c.y_from, T, B);
    EXPECT_EQ(pixel(px, py), PIXEL_RED);
    EXPECT_EQ(pixel(px, py - 1), PIXEL_RED);
    // With one range empty the line is level or upright. A level one covers py and py - 1, an
    // upright one the single column px, so the pixel diagonally below is red just for a sloping
    // line.
    EXPECT_EQ(pixel(px + 1, py + 1) == PIXEL_RED, c.x_from != c.x_to && c.y_from != c.y_to);
  }
}

TEST_F(Plot, ClippedAtTheScreenEdge) {
  // The right frame lines lie on and just beyond the last column: both held on the screen.
  PLOT plot(0, 0, 10, 10, 1);
  plot.add_series(2, PIXEL_RED, "");
  plot.add_point(0, 5, 5);
  plot.add_point(0, 10, 40);  // beyond the range: on the bottom edge
  plot.draw(600, 400, 799, 599, "", "");
  // The same margins as before: 600 + 20, 400 + 20 and 599 - 30, with the right side at 799.
  const int l = 620, t = 420, r = 799, b = 569;
  EXPECT_EQ(pixel(r, 500), PIXEL_BLACK);
  EXPECT_EQ(pixel(l, 500), PIXEL_BLUE);
  EXPECT_EQ(pixel(700, b + 1), PIXEL_BLACK);
  EXPECT_EQ(pixel(r - 1, b - 1), PIXEL_RED);  // the line ends on the frame corner, not below it
  // A point left unclamped at y = 40 would pull the line far below the frame, so everything
  // further down is searched for red.
  for (int y = b + 2; y < SCREEN_HEIGHT; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x) ASSERT_NE(pixel(x, y), PIXEL_RED) << x << "," << y;
  (void)t;

  // A plot partly off the screen draws what lies on it and nothing beyond the buffer.
  fill(0);
  // A plot allowed no series can still be drawn: frame, grid and numbers remain.
  PLOT off(0, 0, 10, 10, 0);
  off.draw(700, 500, 900, 700, "", "");
  EXPECT_EQ(pixel(720, 520), PIXEL_BLUE);
  EXPECT_GT(count_all_not(0), 0);
}

TEST_F(Plot, RefusedSeriesAndPoints) {
  BoxRecorder boxes;
  set_left_button_latch(&left_button_down);
  left_button_down = 1;
  PLOT plot(0, 0, 10, 10, 1);
  EXPECT_EQ(plot.add_series(2, PIXEL_RED, "only"), 1);
  EXPECT_EQ(plot.add_series(2, PIXEL_RED, "more"), 0);
  // The refusal raises a message box, and the mouse button latch must be clear afterwards.
  EXPECT_EQ(left_button_down, 0);
  plot.add_point(0, 1, 1);
  plot.add_point(0, 2, 2);
  // A refused point leaves the stored ones alone: the count checked below stays at 2.
  plot.add_point(0, 3, 3);  // full
  plot.add_point(1, 1, 1);  // beyond the maximum
  plot.add_point(-1, 1, 1);
  EXPECT_EQ(plot.series(0)->count, 2);
  EXPECT_STREQ(plot.series(0)->label, "only");

  PLOT none(0, 0, 10, 10, 0);
  EXPECT_EQ(none.add_series(2, PIXEL_RED, nullptr), 0);
  PLOT two(0, 0, 10, 10, 2);
  two.add_point(1, 1, 1);  // a series not yet added
  // A negative size is accepted as a series without room and raises no box, which is why the list
  // below has seven entries.
  two.add_series(-4, PIXEL_RED, nullptr);
  two.add_point(0, 1, 1);  // no room in a series of no points
  EXPECT_EQ(two.series(0)->count, 0);

  // One box for each refusal, in the order of the calls: 86 for a series beyond the maximum, 117
  // for a series index that is not in use, 123 for a series that is full. These numbers are part
  // of the message texts, so a change to them in plot.cpp has to be made here too.
  const int lines[] = {86, 123, 117, 117, 86, 117, 123};
  ASSERT_EQ(boxes.count(), std::size(lines));
  for (std::size_t i = 0; i < boxes.count(); ++i) {
    EXPECT_EQ(boxes.boxes()[i].caption, "Error");
    EXPECT_NE(boxes.texts()[i].find("plot.cpp " + std::to_string(lines[i])), std::string::npos) << boxes.texts()[i];
  }
}

}  // namespace
