/*
 * Exercises show_status_line on the headless backend: the tests pass it a text, a count and a
 * total, then read the outcome from the back buffer and from the list of recorded presents. The
 * fixture opens an 800 by 600 session before each test and closes it afterwards, because the
 * backend, the graphics hooks and the dimmer are global state that would otherwise leak into the
 * next test. A count of 0 marks a start and is the call that dims the screen.
 */
#include "platform/status_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/backend.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

// Calls of the installed dimmer; global because the hook is a plain function, so SetUp has to zero
// it for each test.
int g_dims = 0;
void count_dim() { ++g_dims; }

class StatusLine : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("QM_DATA", KV_TEST_DATA, 1);
    select_backend(BackendKind::headless);
    forget_graphics_session();
    set_graphics_hooks({set_standard_colours, load_all_fonts, free_bitmap_fonts});
    ASSERT_EQ(open_graphics(800, 600, 0, "status"), 1);
    scalable_fonts_on = 0;
    // With no dimmer installed the status line darkens the back buffer itself, which the progress
    // test sees as white scaled by 60.
    set_status_line_dimmer(nullptr);
    g_dims = 0;
  }
  void TearDown() override {
    set_status_line_dimmer(nullptr);
    close_graphics();
    set_graphics_hooks({});
    select_backend(BackendKind::automatic);
  }
  static uint16_t pixel(int x, int y) { return back_buffer[y * SCREEN_WIDTH + x]; }
  static void fill(uint16_t v) {
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) back_buffer[i] = v;
  }
  // Both corners are inclusive: a one-row count over columns 272 to 768 can reach 497.
  static int count(int x0, int y0, int x1, int y1, uint16_t v) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += pixel(x, y) == v;
    return n;
  }
  // The bar's navy columns on its middle row.
  static int bar_width() { return count(272, 572, 768, 572, PIXEL_NAVY); }
  static int text_pixels(int x0, int x1) { return 16 * 496 - count(x0, 565, x1, 580, PIXEL_GREY); }
};

TEST_F(StatusLine, ProgressBarGrowsWithTheCount) {
  fill(PIXEL_WHITE);
  headless::clear_presents();
  ASSERT_EQ(show_status_line("Loading", 0, 10), 1);
  // Dimmed once, then the strip shown.
  ASSERT_EQ(headless::presents().size(), 2u);
  const PresentRecord whole = headless::presents()[0], strip = headless::presents()[1];
  EXPECT_EQ(std::vector<int>({whole.x0, whole.y0, whole.x1, whole.y1}), std::vector<int>({0, 0, 799, 599}));
  EXPECT_EQ(std::vector<int>({strip.x0, strip.y0, strip.x1, strip.y1}), std::vector<int>({100, 555, 790, 590}));
  // This point lies outside the strip, so it shows the dimming and not the strip's grey.
  EXPECT_EQ(pixel(50, 50), scale_colour(PIXEL_WHITE, 60));
  EXPECT_EQ(pixel(110, 560), PIXEL_GREY);
  EXPECT_EQ(bar_width(), 1);  // an empty bar is one pixel wide
  int text = 0;
  for (int y = 565; y <= 580; ++y)
    for (int x = 120; x <= 250; ++x) text += pixel(x, y) != PIXEL_GREY;
  EXPECT_GT(text, 20);
  for (int y = 565; y <= 580; ++y)
    for (int x = 252; x <= 269; ++x) ASSERT_EQ(pixel(x, y), PIXEL_GREY) << x;

  struct Step {
    int current, width;
  };
  // The width is one column plus 496 * current / total, rounded down: 1 of 10 gives 49.6 and so 49
  // more columns, while 10 of 10 gives 497 and fills the bar.
  const Step steps[] = {{1, 1 + 49}, {5, 1 + 248}, {10, 1 + 496}};
  for (const Step& s : steps) {
    headless::clear_presents();
    ASSERT_EQ(show_status_line("Loading", s.current, 10), 1);
    EXPECT_EQ(bar_width(), s.width) << s.current;
    ASSERT_EQ(headless::presents().size(), 1u);
    EXPECT_EQ(headless::presents()[0].y0, 555);
  }
  EXPECT_EQ(pixel(50, 50), scale_colour(PIXEL_WHITE, 60));  // dimmed only once
  // The strip reached the window.
  EXPECT_EQ(headless::window_pixels()[572 * 800 + 600], PIXEL_NAVY);

  show_status_line("Loading", 0, 10);  // a second start on the same screen: no more dimming
  EXPECT_EQ(pixel(50, 50), scale_colour(PIXEL_WHITE, 60));
}

TEST_F(StatusLine, TextAloneAcrossTheStrip) {
  // Pairs of count and total that allow no bar: a total of zero or less, a count above the total,
  // a negative count.
  const int totals[][2] = {{3, 0}, {11, 10}, {-1, 10}, {0, -5}};
  for (const auto& t : totals) {
    fill(PIXEL_WHITE);
    ASSERT_EQ(show_status_line("Saving the game, please wait while it is written", t[0], t[1]), 1);
    EXPECT_EQ(count(100, 555, 790, 590, PIXEL_NAVY), 0) << t[0] << "/" << t[1];
    int right = 0;  // a long text reaches beyond where the bar would start
    for (int y = 565; y <= 580; ++y)
      for (int x = 300; x <= 770; ++x) right += pixel(x, y) != PIXEL_GREY;
    EXPECT_GT(right, 20) << t[0] << "/" << t[1];
  }
}

TEST_F(StatusLine, DimmerOfTheDisplay) {
  set_status_line_dimmer(count_dim);
  // The two calls with a count of 0 run the dimmer, whatever the total; the one with a count of 1
  // does not.
  show_status_line("A", 0, 0);
  show_status_line("A", 1, 2);
  show_status_line("A", 0, 2);
  EXPECT_EQ(g_dims, 2);  // the display keeps its own once-per-screen mark
}

TEST_F(StatusLine, RefusedWithoutTextOrGraphics) {
  set_status_line_dimmer(count_dim);
  fill(PIXEL_WHITE);
  headless::clear_presents();
  headless::mouse_move(321, 123);
  EXPECT_EQ(show_status_line(nullptr, 0, 10), 0);
  EXPECT_EQ(mouse_x, 321);  // the messages were pumped all the same
  EXPECT_EQ(g_dims, 0);
  EXPECT_TRUE(headless::presents().empty());
  EXPECT_EQ(pixel(110, 560), PIXEL_WHITE);
  close_graphics();
  EXPECT_EQ(show_status_line("Loading", 1, 10), 0);
}

}  // namespace
