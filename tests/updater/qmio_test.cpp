// The updater's window base: the back buffer, clipping, lines, boxes, colours, fonts and
// text, on the headless backend.
#include "updater/qmio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "update_fixture.h"
#include "updater/input.h"

namespace {

using update_test::write_test_font;

class Canvas : public QMIO {
 public:
  void draw_page() override { ++draws; }
  bool process_input() override { return true; }
  int draws = 0;
};

class QmioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    select_backend(BackendKind::headless);
    ASSERT_EQ(canvas.allocate_back_buffer(40, 30), QMIO_OK);
    canvas.present();
  }
  // The columns of the row drawn in the colour.
  std::vector<int> drawn_in_row(int y, uint16_t colour) const {
    std::vector<int> xs;
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.pixel(x, y) == colour) xs.push_back(x);
    return xs;
  }
  Canvas canvas;
};

TEST_F(QmioTest, TheBufferRowsArePaddedToFourBytes) {
  EXPECT_EQ(canvas.stride(), 80);
  ASSERT_EQ(canvas.allocate_back_buffer(7, 3), QMIO_OK);
  EXPECT_EQ(canvas.stride(), 16);
  int x0, x1, y0, y1;
  canvas.dirty_rect(&x0, &x1, &y0, &y1);
  EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({0, 6, 0, 2})) << "a new buffer is all dirty";
}

TEST(QmioDrawing, NothingIsDrawnWithoutABuffer) {
  select_backend(BackendKind::headless);
  Canvas canvas;
  EXPECT_FALSE(canvas.graphics_ready());
  EXPECT_EQ(canvas.draw_line(0, 0, 5, 5, LINE_SOLID, QM_WHITE), QMIO_NOT_READY);
  EXPECT_EQ(canvas.draw_box(0, 0, 5, 5, BOX_FILL, QM_WHITE, 0), QMIO_NOT_READY);
  EXPECT_EQ(canvas.draw_text(0, 0, 0, QM_WHITE, "A"), QMIO_NOT_READY);
  int x0;
  canvas.dirty_rect(&x0, nullptr, nullptr, nullptr);
  EXPECT_EQ(x0, -1);
}

TEST_F(QmioTest, ADashedLineDrawsFourAndLeavesTwo) {
  ASSERT_EQ(canvas.draw_line(10, 5, 21, 5, LINE_DASHED, QM_WHITE), QMIO_OK);
  EXPECT_EQ(drawn_in_row(5, QM_WHITE), std::vector<int>({10, 11, 12, 13, 16, 17, 18, 19}));
  ASSERT_EQ(canvas.draw_line(3, 7, 3, 20, LINE_DASHED, QM_BLUE), QMIO_OK);
  std::vector<int> ys;
  for (int y = 0; y < canvas.height(); ++y)
    if (canvas.pixel(3, y) == QM_BLUE) ys.push_back(y);
  EXPECT_EQ(ys, std::vector<int>({7, 8, 9, 10, 13, 14, 15, 16, 19, 20}));
}

TEST_F(QmioTest, ASlantedLineSteps) {
  ASSERT_EQ(canvas.draw_line(0, 0, 6, 3, LINE_SOLID, QM_WHITE), QMIO_OK);
  int count = 0;
  for (int y = 0; y < canvas.height(); ++y) count += static_cast<int>(drawn_in_row(y, QM_WHITE).size());
  EXPECT_EQ(count, 7) << "one point a column along the longer axis";
  EXPECT_EQ(canvas.pixel(0, 0), QM_WHITE);
  EXPECT_EQ(canvas.pixel(6, 3), QM_WHITE);
}

// Boxes and lines partly outside are drawn inside only; the dirty rectangle never leaves
// the buffer, and what lies wholly outside draws nothing.
TEST_F(QmioTest, ClippingKeepsEverythingInsideTheBuffer) {
  struct Case {
    const char* what;
    int x0, y0, x1, y1;
    int drawn;  // pixels filled
    int dirty[4];  // x0, x1, y0, y1, -1 when nothing
  } cases[] = {
      {"inside", 2, 3, 4, 5, 9, {2, 4, 3, 5}},
      {"over the top left", -10, -10, 1, 1, 4, {0, 1, 0, 1}},
      {"over the bottom right, corners swapped", 100, 100, 38, 28, 4, {38, 39, 28, 29}},
      {"across the whole buffer", -5, -5, 500, 500, 1200, {0, 39, 0, 29}},
      {"wholly left of it", -9, 2, -1, 4, 0, {-1, -1, -1, -1}},
      {"wholly below it", 2, 30, 4, 90, 0, {-1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(canvas.allocate_back_buffer(40, 30), QMIO_OK);
    canvas.present();
    ASSERT_EQ(canvas.draw_box(c.x0, c.y0, c.x1, c.y1, BOX_FILL, QM_WHITE, 0), QMIO_OK) << c.what;
    int filled = 0;
    for (int y = 0; y < canvas.height(); ++y) filled += static_cast<int>(drawn_in_row(y, QM_WHITE).size());
    int d[4];
    canvas.dirty_rect(&d[0], &d[1], &d[2], &d[3]);
    EXPECT_EQ(filled, c.drawn) << c.what;
    EXPECT_EQ(std::vector<int>(d, d + 4), std::vector<int>(c.dirty, c.dirty + 4)) << c.what;
  }
}

TEST_F(QmioTest, ClipRectClampsAndOrders) {
  int x0 = 50, y0 = -3, x1 = -7, y1 = 12;
  canvas.clip_rect(&x0, &y0, &x1, &y1);
  EXPECT_EQ(std::vector<int>({x0, y0, x1, y1}), std::vector<int>({0, 0, 39, 12}));
}

TEST_F(QmioTest, PresentCopiesTheDirtyRectangleOnce) {
  headless::clear_presents();
  canvas.present();
  EXPECT_TRUE(headless::presents().empty()) << "nothing drawn since the last present";
  canvas.draw_box(5, 6, 7, 9, BOX_FILL, QM_BLUE, 0);
  canvas.draw_line(1, 20, 2, 20, LINE_SOLID, QM_BLUE);
  canvas.present();
  ASSERT_EQ(headless::presents().size(), 1u);
  const PresentRecord& r = headless::presents()[0];
  EXPECT_EQ(std::vector<int>({r.x0, r.y0, r.x1, r.y1}), std::vector<int>({1, 6, 7, 20}));
  canvas.present();
  EXPECT_EQ(headless::presents().size(), 1u);
}

TEST_F(QmioTest, OutlinesFollowTheClampedCorners) {
  canvas.draw_box(2, 2, 8, 6, BOX_OUTLINE, QM_WHITE, 0);
  EXPECT_EQ(drawn_in_row(2, QM_WHITE), std::vector<int>({2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(drawn_in_row(4, QM_WHITE), std::vector<int>({2, 8}));
  canvas.draw_box(12, 10, 30, 10, BOX_DASHED, QM_BLUE, 0);
  EXPECT_EQ(drawn_in_row(10, QM_BLUE).size(), 13u);
}

// Gradients mix 8-bit channels and carry what narrowing drops to the next pixel of the
// row; a second colour with bit 15 fades into the pixel already there.
TEST_F(QmioTest, GradientsMixAndDither) {
  // Blue from 0 to 31 over 9 columns: 8-bit values 0, 31, 62, ... 248.
  canvas.draw_box(0, 0, 8, 0, BOX_FROM_LEFT, 0x0000, 0x001F);
  std::vector<int> blues;
  for (int x = 0; x <= 8; ++x) blues.push_back(canvas.pixel(x, 0) & 31);
  // Each channel value plus the carry of the one before, narrowed.
  EXPECT_EQ(blues, std::vector<int>({0, 3, 8, 12, 15, 20, 23, 27, 31}));
  // Mode 8 runs from colour2 at the left to colour at the right.
  canvas.draw_box(0, 1, 8, 1, BOX_TO_RIGHT, 0x0000, 0x001F);
  EXPECT_EQ(canvas.pixel(0, 1) & 31, 31);
  EXPECT_EQ(canvas.pixel(8, 1), 0);
  // Vertical: colour at the top to colour2 at the bottom.
  canvas.draw_box(20, 0, 20, 4, BOX_FROM_TOP, 0x7C00, 0x0000);
  EXPECT_EQ(canvas.pixel(20, 0), 0x7C00);
  EXPECT_EQ(canvas.pixel(20, 4), 0);
  canvas.draw_box(21, 0, 21, 4, BOX_TO_BOTTOM, 0x7C00, 0x0000);
  EXPECT_EQ(canvas.pixel(21, 0), 0);
  EXPECT_EQ(canvas.pixel(21, 4), 0x7C00);
  // Into what is there: a red background stays red where the gradient ends.
  canvas.draw_box(0, 5, 9, 5, BOX_FILL, 0x7C00, 0);
  canvas.draw_box(0, 5, 9, 5, BOX_FROM_LEFT, 0x001F, QM_KEEP_PIXEL);
  EXPECT_EQ(canvas.pixel(0, 5), 0x001F);
  EXPECT_EQ(canvas.pixel(9, 5), 0x7C00);
}

TEST_F(QmioTest, BlendMovesTwoThirdsTowardsTheColour) {
  canvas.draw_box(0, 0, 3, 3, BOX_FILL, 0x0000, 0);
  canvas.draw_box(0, 0, 1, 1, BOX_BLEND, 0x7FFF, 0);
  EXPECT_EQ(canvas.pixel(0, 0), (20 << 10) | (20 << 5) | 20);
  EXPECT_EQ(canvas.pixel(2, 2), 0);
}

TEST(QmioColours, ScaleColour) {
  struct Case {
    uint16_t colour;
    int percent;
    bool rgb565;
    uint16_t expected;
  } cases[] = {
      {QM_GREY, 166, false, QM_WHITE},  // the disabled text's light copy: capped at 255
      {QM_GREY, 66, false, (16 << 10) | (16 << 5) | 16},
      {QM_GREY, 100, false, QM_GREY},
      {0x7FFF, 0, false, 0},
      {0x001F, 50, false, 0x000F},
      {0xFFFF, 100, true, 0xFFFF},
      {0x07E0, 50, true, 0x03E0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QMIO::scale_colour(c.colour, c.percent, c.rgb565), c.expected)
        << std::hex << c.colour << " at " << std::dec << c.percent;
}

class QmioFonts : public QmioTest {
 protected:
  void SetUp() override {
    QmioTest::SetUp();
    cwd_ = std::make_unique<ScopedCwd>(dir_.path());
  }
  void TearDown() override { cwd_.reset(); }
  TempDir dir_;
  std::unique_ptr<ScopedCwd> cwd_;
};

TEST_F(QmioFonts, LoadErrors) {
  DIRECTORY here;
  EXPECT_EQ(canvas.load_font(&here, 0), QMIO_FONT_MISSING);
  // A font cut in its glyphs, and one whose header alone is there.
  ASSERT_TRUE(write_test_font(dir_.file(QMIO_FONT_FILES[0]), 4, 3, 0, 0, 4));
  const std::string whole = file_text(dir_.file(QMIO_FONT_FILES[0]));
  for (std::size_t cut : {whole.size() - 1, std::size_t{4}, std::size_t{2}}) {
    write_text(dir_.file(QMIO_FONT_FILES[0]), whole.substr(0, cut));
    EXPECT_EQ(canvas.load_font(&here, 0), QMIO_FONT_SHORT) << cut;
    EXPECT_FALSE(canvas.font_loaded(0));
  }
  write_text(dir_.file(QMIO_FONT_FILES[0]), whole);
  EXPECT_EQ(canvas.load_font(&here, 0), QMIO_OK);
  EXPECT_EQ(canvas.font_height(0), 4);
  EXPECT_EQ(canvas.font_height(1), 0) << "not loaded";
  EXPECT_EQ(canvas.draw_text(0, 0, 1, QM_WHITE, "A"), QMIO_FONT_NOT_LOADED);
  EXPECT_EQ(canvas.draw_text(0, 0, 0, QM_WHITE, nullptr), QMIO_NO_TEXT);
}

// A glyph image that cannot be had is error 11; any damage short of that is error 9.
TEST(QmioFontResults, TheReaderResultsAsErrorCodes) {
  EXPECT_EQ(qmio_font_result(FntResult::ok), QMIO_OK);
  EXPECT_EQ(qmio_font_result(FntResult::short_read), QMIO_FONT_SHORT);
  EXPECT_EQ(qmio_font_result(FntResult::bad_value), QMIO_FONT_SHORT);
  EXPECT_EQ(qmio_font_result(FntResult::no_memory), QMIO_NO_GLYPH_MEMORY);
}

// Width is each glyph's width plus the gap to the next: three quarters of a space less
// the facing blanks, never below 0.
TEST_F(QmioFonts, TextWidthAndGap) {
  DIRECTORY here;
  struct Case {
    int left, right, space;
    const char* text;
    int gap0;
    int width;
  } cases[] = {
      {0, 0, 8, "A", 0, 5},          // one character: no gap
      {1, 1, 8, "AB", 4, 14},        // 6 - 1 - 1
      {3, 3, 8, "AB", 0, 10},        // the blanks exceed the gap: the glyphs touch
      {0, 0, 8, "A\tB", 6, 16},      // a control character has no width, but is looked at
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(write_test_font(dir_.file(QMIO_FONT_FILES[2]), 6, 5, c.left, c.right, c.space));
    ASSERT_EQ(canvas.load_font(&here, 2), QMIO_OK);
    EXPECT_EQ(canvas.char_gap(2, c.text, 0), c.gap0) << c.text << " " << c.left;
    EXPECT_EQ(canvas.text_width(2, c.text), c.width) << c.text << " " << c.left;
  }
}

TEST_F(QmioFonts, TextIsDrawnByCoverageAndTheSpaceIsNot) {
  DIRECTORY here;
  ASSERT_TRUE(write_test_font(dir_.file(QMIO_FONT_FILES[1]), 3, 2, 0, 0, 4));
  ASSERT_EQ(canvas.load_font(&here, 1), QMIO_OK);
  canvas.draw_box(0, 0, 39, 29, BOX_FILL, QM_BLUE, 0);
  ASSERT_EQ(canvas.draw_text(1, 1, 1, QM_WHITE, "A A"), QMIO_OK);
  // 'A' at 1..2, gap 3, the space moves the pen 4 + 3, the second 'A' at 13..14.
  EXPECT_EQ(drawn_in_row(1, QM_WHITE), std::vector<int>({1, 2, 13, 14}));
  EXPECT_EQ(drawn_in_row(4, QM_WHITE), std::vector<int>()) << "three rows high";
  // A glyph across the edge is cut there.
  ASSERT_EQ(canvas.draw_text(39, 28, 1, QM_WHITE, "A"), QMIO_OK);
  EXPECT_EQ(canvas.pixel(39, 28), QM_WHITE);
  EXPECT_EQ(canvas.pixel(39, 29), QM_WHITE);
}

TEST(QmioInstance, ASecondOneEndsTheProcess) {
  EXPECT_EXIT(
      {
        select_backend(BackendKind::headless);
        Canvas first;
        Canvas second;
      },
      ::testing::ExitedWithCode(255), "Second QMIO class declared.");
}

}  // namespace
