/*
 * Calls the drawing primitives on the simulated 800 by 600 screen and checks the back buffer,
 * either pixel by pixel or by counting the pixels that differ from a known ground. Counting
 * catches stray pixels that a single probe would miss, so tests that draw several times refill the
 * screen in between. Fades are watched through a presenter that copies each frame shown. The text
 * layout test at the end draws nothing: it feeds a fixed character width to the line breaker.
 */
#include "platform/draw.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "screen_fixture.h"

using Draw = ScreenTest;

// The pattern repeats every 6 pixels: offsets 0 to 3 are painted, 4 and 5 are not.
TEST_F(Draw, DashedLinePaintsFourAndSkipsTwo) {
  draw_line(100, 50, 111, 50, LINE_DASHED, PIXEL_WHITE);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(pixel(100 + i, 50) == PIXEL_WHITE, i % 6 < 4) << i;
  draw_line(20, 30, 20, 20, LINE_DASHED, PIXEL_RED);  // counted from the top end
  // Although the line is given from y 30 up to 20, the gaps must lie at 24, 25 and 30. Counting
  // from the given start would put them at 26, 25 and 20.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(pixel(20, 20 + i) == PIXEL_RED, i % 6 < 4) << i;
}

TEST_F(Draw, SlopedLinesJoinTheirEnds) {
  const int ends[][4] = {{10, 10, 60, 30}, {60, 30, 10, 10}, {10, 100, 20, 160}, {300, 300, 250, 200}};
  for (const auto& e : ends) {
    fill(0);
    draw_line(e[0], e[1], e[2], e[3], LINE_SOLID, PIXEL_WHITE);
    EXPECT_EQ(pixel(e[0], e[1]), PIXEL_WHITE);
    EXPECT_EQ(pixel(e[2], e[3]), PIXEL_WHITE);
    const int major = std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1]));
    // A sloped line has one pixel for each step along its longer axis, both ends included: 10,10
    // to 60,30 takes 50 + 1 = 51. More would mean doubled steps, fewer a broken line.
    EXPECT_EQ(count_all_not(0), major + 1);
  }
}

// Shapes that cross the screen's edge are dropped, not clipped. The last valid column is 799 and
// the last row 599, so a line from 790 to 800 must leave even its ten visible pixels unpainted.
TEST_F(Draw, EveryPrimitiveDrawsWholeOrNothing) {
  draw_line(790, 10, 800, 10, LINE_SOLID, PIXEL_WHITE);
  fill_rect(-5, 0, 10, 10, RECT_FILLED, PIXEL_WHITE);
  fill_rect(0, 590, 10, 600, RECT_SOLID, PIXEL_WHITE);
  shade_rect(0, 0, 800, 10);
  draw_circle(780, 10, 820, 50, 4, PIXEL_WHITE);
  draw_circle(-10, -10, 30, 30, 2, PIXEL_WHITE);
  const uint8_t mask[] = {3, 2, 1, 1, 1, 1, 1, 1};
  // The mask is 3 wide, so from x 798 its last column would be 800.
  draw_mask(798, 0, PIXEL_WHITE, mask);
  draw_box(700, 500, 810, 610, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0);
  EXPECT_EQ(count_all_not(0), 0);
  // With graphics closed, shapes that fit the screen are not drawn either.
  graphics_closed = 1;
  fill_rect(0, 0, 10, 10, RECT_FILLED, PIXEL_WHITE);
  draw_circle(0, 0, 20, 20, 4, PIXEL_WHITE);
  EXPECT_EQ(count_all_not(0), 0);
}

TEST_F(Draw, RectangleStyles) {
  fill_rect(30, 20, 10, 10, RECT_FILLED, PIXEL_WHITE);  // swapped corners
  // Both corners belong to the rectangle: x 10 to 30 is 21 pixels and y 10 to 20 is 11.
  EXPECT_EQ(count_all_not(0), 21 * 11);
  fill(0);
  fill_rect(10, 10, 30, 20, RECT_SOLID, PIXEL_WHITE);
  // The top and bottom edges take 21 pixels each, and the sides add the 9 rows between them, so
  // the corners count once.
  EXPECT_EQ(count_all_not(0), 2 * 21 + 2 * 9);
  EXPECT_EQ(pixel(20, 15), 0);
  fill(0);
  fill_rect(10, 10, 30, 20, RECT_DASHED | RECT_SOLID, PIXEL_WHITE);  // dashed wins
  EXPECT_EQ(pixel(14, 10), 0);
  EXPECT_EQ(pixel(16, 10), PIXEL_WHITE);
}

TEST_F(Draw, MaskAndShade) {
  // The first two bytes are the width and height, and the cells follow row by row: 1 0 1 above 0 1
  // 0. A zero cell leaves the screen as it was.
  const uint8_t mask[] = {3, 2, 1, 0, 1, 0, 1, 0};
  draw_mask(5, 6, PIXEL_RED, mask);
  EXPECT_EQ(pixel(5, 6), PIXEL_RED);
  EXPECT_EQ(pixel(6, 6), 0);
  EXPECT_EQ(pixel(7, 6), PIXEL_RED);
  EXPECT_EQ(pixel(6, 7), PIXEL_RED);
  EXPECT_EQ(count_all_not(0), 3);
  fill(PIXEL_WHITE);
  shade_rect(0, 0, 9, 9);
  EXPECT_EQ(pixel(9, 9), scale_colour(PIXEL_WHITE, 60));
  EXPECT_EQ(pixel(10, 9), PIXEL_WHITE);
}

TEST_F(Draw, CircleStaysInItsBox) {
  for (int style : {1, 2, 4}) {
    fill(0);
    draw_circle(100, 100, 140, 140, style, PIXEL_WHITE);
    // Guards the next check, which would also pass if nothing had been drawn.
    EXPECT_GT(count_not(100, 100, 140, 140, 0), 0);
    EXPECT_EQ(count_all_not(0), count_not(100, 100, 140, 140, 0)) << style;
    // Only style 4 fills the circle; the other two leave its centre empty.
    if (style == 4) EXPECT_EQ(pixel(120, 120), PIXEL_WHITE);
    else EXPECT_EQ(pixel(120, 120), 0);
  }
  // A box on the screen's edges: every point lands in the buffer.
  draw_circle(0, 0, 799, 599, 4, PIXEL_RED);
  EXPECT_EQ(pixel(400, 300), PIXEL_RED);
}

TEST_F(Draw, BevelThicknessAndColours) {
  const uint16_t grey = PIXEL_GREY;
  // High on the screen, filled and large: four rings; lower down: two.
  draw_box(100, 10, 160, 70, BOX_FILL | BOX_FRAME, grey, 0);
  for (int i = 0; i < 4; ++i) {
    // Counts i from the innermost ring outwards. The light edge rises from 100 + 16 = 116 percent
    // at y 13 to 166 at y 10, and the dark edge mirrors it, from 84 down to 34 percent on the
    // outermost row.
    EXPECT_EQ(pixel(130, 10 + (3 - i)), scale_colour(grey, 100 + 66 * (i + 1) / 4)) << i;
    EXPECT_EQ(pixel(130, 70 - (3 - i)), scale_colour(grey, 100 - 66 * (i + 1) / 4)) << i;
  }
  EXPECT_EQ(pixel(130, 14), grey);
  draw_box(100, 200, 160, 260, BOX_FILL | BOX_FRAME, grey, 0);
  EXPECT_EQ(pixel(130, 200), scale_colour(grey, 166));
  // With two rings the steps are 33 percent each, so the inner ring is at 133 and the plain fill
  // begins at y 202.
  EXPECT_EQ(pixel(130, 201), scale_colour(grey, 133));
  EXPECT_EQ(pixel(130, 202), grey);
  // Colour 0 gives navy shades; pressed swaps light and dark.
  draw_box(300, 300, 340, 330, BOX_FRAME, 0, 0);
  EXPECT_EQ(pixel(320, 300), scale_colour(PIXEL_NAVY, 166));
  EXPECT_EQ(pixel(320, 330), scale_colour(PIXEL_NAVY, 34));
  draw_box(400, 300, 440, 330, BOX_FRAME | BOX_PRESSED, grey, 0);
  EXPECT_EQ(pixel(420, 300), scale_colour(grey, 34));
  EXPECT_EQ(pixel(420, 330), scale_colour(grey, 166));
}

// Each style is checked at a pixel that tells it from its neighbours. The box covers 61 by 41
// pixels, so 230,220 is its exact centre, where both gradients are at 50 percent. The focus frame
// lies one pixel outside the box, at 199,199 and 261,241.
TEST_F(Draw, EveryBoxStyle) {
  const uint16_t c = PIXEL_GREY;
  struct Probe {
    uint32_t flags;
    int x, y;        // a pixel to look at, in a box 200,200 .. 260,240
    uint16_t want;
  } probes[] = {
      {BOX_FILL, 230, 220, c},
      {BOX_SHADE, 230, 220, scale_colour(PIXEL_WHITE, 60)},
      {BOX_HGRADIENT, 200, 220, c},
      {BOX_HGRADIENT, 230, 220, scale_colour(c, 50)},
      {BOX_HGRADIENT, 260, 220, 0},
      {BOX_VGRADIENT, 230, 220, scale_colour(c, 50)},
      {BOX_FRAME | BOX_FLAT_FRAME, 230, 200, c},
      {BOX_FRAME | BOX_FLAT_FRAME, 230, 220, PIXEL_WHITE},
      {BOX_FRAME | BOX_FLAT_FRAME | BOX_DASHED, 204, 200, PIXEL_WHITE},
      {BOX_UNDERLINE, 202, 240, scale_colour(c, 90)},
      {BOX_UNDERLINE, 206, 240, PIXEL_WHITE},
      {BOX_LINE, 230, 220, c},
      {BOX_LINE | BOX_LINE_HORIZONTAL, 250, 220, c},
      {BOX_LINE | BOX_LINE_HORIZONTAL | BOX_LINE_TOP, 250, 200, c},
      {BOX_FILL | BOX_ROUND, 230, 220, c},
      {BOX_FILL | BOX_ROUND, 200, 200, PIXEL_WHITE},
      {BOX_FRAME | BOX_ROUND, 230, 220, PIXEL_WHITE},
      {BOX_FOCUS, 199, 199, PIXEL_YELLOW},
      {BOX_FOCUS, 261, 241, PIXEL_YELLOW},
      {BOX_GROOVE, 230, 220, scale_colour(c, 66)},
      {BOX_GROOVE, 230, 221, scale_colour(c, 133)},
      {BOX_FILL | BOX_INSET_START, 201, 201, PIXEL_WHITE},
      {BOX_FILL | BOX_INSET_END, 259, 239, PIXEL_WHITE},
      {BOX_FILL | BOX_INSET_END, 258, 238, c},
  };
  for (const Probe& p : probes) {
    // A white ground makes unpainted pixels recognisable, and wipes the previous style before the
    // next one.
    fill(PIXEL_WHITE);
    draw_box(200, 200, 260, 240, p.flags, c, PIXEL_RED);
    EXPECT_EQ(pixel(p.x, p.y), p.want) << std::hex << p.flags << std::dec << " at " << p.x << "," << p.y;
  }
  // The round frame is drawn in the second colour; the screen colour is read at x0, y0.
  fill(PIXEL_WHITE);
  draw_box(200, 200, 260, 240, BOX_FRAME | BOX_ROUND, c, PIXEL_RED);
  EXPECT_GT(count_not(200, 200, 260, 240, PIXEL_WHITE), 0);
  // Counts pixels that are neither ground nor red, so a single one in the first colour fails the
  // test.
  int other = 0;
  for (int y = 200; y <= 240; ++y)
    for (int x = 200; x <= 260; ++x) other += pixel(x, y) != PIXEL_WHITE && pixel(x, y) != PIXEL_RED;
  EXPECT_EQ(other, 0);
  fill(PIXEL_TEAL);
  draw_box(200, 200, 260, 240, BOX_SCREEN_COLOUR | BOX_FRAME | BOX_FLAT_FRAME, c, 0);
  // The frame takes its colour from the teal at 200,200 instead of c, so it cannot be told from
  // the ground.
  EXPECT_EQ(count_not(200, 200, 260, 240, PIXEL_TEAL), 0);
}

TEST_F(Draw, OverlapAreaDoesNotCountEdges) {
  // Sides are measured as differences, not as pixels: 5 to 10 is 5 long, giving 25 and not 36.
  // Rectangles that share just an edge therefore overlap by 0.
  EXPECT_EQ(rect_overlap_area(0, 0, 10, 10, 5, 5, 20, 20), 25);
  EXPECT_EQ(rect_overlap_area(0, 0, 10, 10, 10, 0, 20, 10), 0);
  EXPECT_EQ(rect_overlap_area(0, 0, 10, 10, 20, 20, 30, 30), 0);
}

namespace {
// Kept outside the test because the presenter is a plain function, with nowhere else to store its
// frames. Pixels are stored row by row, so in the 10-pixel-wide fade below index 0 is the orange
// left edge and index 9 the white right edge.
std::vector<std::vector<uint16_t>> g_frames;
void keep_frame(int x0, int y0, int x1, int y1) {
  std::vector<uint16_t> f;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) f.push_back(back_buffer[y * screen_width + x]);
  g_frames.push_back(f);
}
}  // namespace

// The sign of the step count sets the direction and its size the number of steps: 4 shows 0, 25,
// 50, 75 and 100 percent, -1 shows the image and then black, and 0 shows nothing.
TEST_F(Draw, FadeShowsStepsPlusOneFrames) {
  fill_rect(10, 10, 19, 19, RECT_FILLED, PIXEL_WHITE);
  fill_rect(10, 10, 14, 19, RECT_FILLED, PIXEL_ORANGE);
  set_presenter(keep_frame);
  g_frames.clear();
  fade_rect(10, 10, 19, 19, 0);
  EXPECT_TRUE(g_frames.empty());
  fade_rect(10, 10, 19, 19, 4);  // in: black up to the image
  ASSERT_EQ(g_frames.size(), 5u);
  EXPECT_EQ(g_frames[0][0], 0);
  EXPECT_EQ(g_frames[2][9], scale_colour(PIXEL_WHITE, 50));
  EXPECT_EQ(g_frames[4][0], PIXEL_ORANGE);
  EXPECT_EQ(g_frames[4][9], PIXEL_WHITE);
  g_frames.clear();
  fade_rect(10, 10, 19, 19, -1);  // out: the image, then black
  ASSERT_EQ(g_frames.size(), 2u);
  EXPECT_EQ(g_frames[0][9], PIXEL_WHITE);
  EXPECT_EQ(g_frames[1][9], 0);
  // A fade out leaves the back buffer itself black, not just the frames shown.
  EXPECT_EQ(pixel(19, 19), 0);
  g_frames.clear();
  fade_rect(790, 10, 800, 20, 3);  // not wholly on the screen
  EXPECT_TRUE(g_frames.empty());
  // Takes the recorder out again, so that later drawing does not go on filling g_frames.
  set_presenter(nullptr);
}

// Ten pixels a character: the lines a text takes in a width.
TEST(TextLayout, WrapsAtBlanksAndBreaksOnlyAWordWiderThanTheLine) {
  const TEXT_MEASURE ten = [](const char* line) { return 10 * static_cast<int>(std::strlen(line)); };
  // The starts are offsets into the original text, with dropped blanks and newlines counted. In "a
  // verylongword b" at five characters a line, the long word opens a line of its own at 2, is
  // broken at 7 and 12, and its rest "rd" still shares a line with "b".
  struct Case {
    const char* text;
    int width;
    bool wrap;
    std::vector<std::string> lines;
    std::vector<int> starts;
  } cases[] = {
      {"Tue 18th Jul", 50, true, {"Tue", "18th", "Jul"}, {0, 4, 9}},
      {"Tue 18th Jul", 80, true, {"Tue 18th", "Jul"}, {0, 9}},
      {"abcde fgh", 50, true, {"abcde", "fgh"}, {0, 6}},  // the blank that does not fit ends the line
      {"ab   cd", 30, true, {"ab", "cd"}, {0, 5}},         // the blanks at a break go
      {"abcdefgh", 30, true, {"abc", "def", "gh"}, {0, 3, 6}},
      {"a verylongword b", 50, true, {"a", "veryl", "ongwo", "rd b"}, {0, 2, 7, 12}},
      {"ab\ncd ef", 40, true, {"ab", "cd", "ef"}, {0, 3, 6}},
      {"hello world", 50, false, {"hello"}, {0}},  // unwrapped: cut
      {"hello world\nx", 50, false, {"hello", "x"}, {0, 12}},
      {"wide", 5, true, {"w", "i", "d", "e"}, {0, 1, 2, 3}},  // a line keeps its first character
      {"", 50, true, {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    std::vector<int> starts;
    for (const TEXT_LINE& l : lay_out_text(c.text, c.width, c.wrap, ten)) {
      lines.push_back(l.text);
      starts.push_back(l.start);
    }
    EXPECT_EQ(lines, c.lines) << c.text << " in " << c.width;
    EXPECT_EQ(starts, c.starts) << c.text << " in " << c.width;
  }
}
