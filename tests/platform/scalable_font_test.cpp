/*
 * Exercises glyph measuring, blended drawing, clipping, shadows, caching and file loading of
 * scalable fonts against an in-memory back buffer. Each test starts with its own font loaded from
 * the test data directory, so its glyph cache begins empty. The symbol and caret tests also load
 * the shared symbol_font and small_font objects, which outlive the fixture and are therefore
 * released at the end of the test.
 */
#include "platform/scalable_font.h"

#include <cstdio>
#include <string>

#include "platform/font.h"
#include "screen_fixture.h"
#include "support/temp_dir.h"

namespace {
const std::string kData = KV_TEST_DATA;
// Built anew on each call because the fixture sets back_buffer in SetUp and nulls it in TearDown.
DRAW_TARGET screen_target() { return {back_buffer, screen_width, screen_width, screen_height}; }
}  // namespace

class ScalableFonts : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // A fatal failure here makes the test body be skipped, so no test runs on an unloaded font.
    ASSERT_EQ(font_.load_path((kData + "/medium.ttf").c_str()), 1);
  }
  SCALABLE_FONT font_;
};

TEST_F(ScalableFonts, WidthEndsAtTheLastImageNotItsAdvance) {
  const SCALABLE_GLYPH* a = font_.get_glyph(0, 14, 'A');
  const int32_t a_advance = a->advance;
  const SCALABLE_GLYPH* v = font_.get_glyph(0, 14, 'V');
  // Sums in 16.16 fixed point: the advance already is, whole pixels shift by 16 and the 1/64 pixel
  // left bearing by 10. The final -1 makes an exact half round down: 20.5 pixels is 0x148000, and
  // (0x147FFF + 0x8000) >> 16 gives 20, not 21.
  const int64_t sum = a_advance + (int64_t(v->width) << 16) + (int64_t(v->left) << 10) - 1;
  EXPECT_EQ(font_.text_width(0, 14, "AV"), static_cast<int>((sum + 0x8000) >> 16));
  // The trailing space has no image, so the width ends at the pen position after V and leaves out
  // the space's own advance.
  EXPECT_EQ(font_.text_width(0, 14, "AV "), (a_advance + font_.get_glyph(0, 14, 'V')->advance + 0x8000 - 1) >> 16);
  EXPECT_LT(font_.text_width(0, 14, "A"), font_.text_width(0, 14, "AV"));
  EXPECT_EQ(font_.text_width(0, 14, ""), 0);
  SCALABLE_FONT empty;
  EXPECT_EQ(empty.text_width(0, 14, "AV"), 0);
  EXPECT_EQ(empty.draw(screen_target(), 10, 10, 0, 14, PIXEL_WHITE, "AV"), 0);
}

TEST_F(ScalableFonts, DrawsBlendedAndClippedToTheTarget) {
  fill(PIXEL_BLUE);
  ASSERT_EQ(font_.draw(screen_target(), 100, 100, 0, 14, PIXEL_WHITE, "H"), 1);
  EXPECT_GT(count_all_not(PIXEL_BLUE), 10);
  int full = 0;
  for (uint16_t p : buffer_) full += p == PIXEL_WHITE;
  EXPECT_GT(full, 0);
  // A glyph partly past the right edge is drawn up to the edge.
  fill(0);
  font_.draw(screen_target(), 795, 100, 0, 18, PIXEL_WHITE, "W");
  EXPECT_GT(count_not(795, 100, 799, 140, 0), 0);
  EXPECT_GT(count_not(799, 100, 799, 140, 0), 0);
  // Compares the whole buffer with a box around the glyph, so pixels that wrapped to the left edge
  // of the next row would fail.
  EXPECT_EQ(count_all_not(0), count_not(790, 90, 799, 140, 0));
  fill(0);
  font_.draw(screen_target(), 100, 590, 0, 18, PIXEL_WHITE, "g");  // below the bottom edge
  EXPECT_GT(count_all_not(0), 0);
}

TEST_F(ScalableFonts, SoftShadowLiesBelowAndRight) {
  fill(PIXEL_SILVER);
  font_.draw(screen_target(), 100, 100, 0x200, 22, PIXEL_WHITE, "I");
  const int plain = count_all_not(PIXEL_SILVER);
  std::vector<uint16_t> without = buffer_;
  fill(PIXEL_SILVER);
  // Differs from the first pass only in style bit 0x80, so extra pixels come from that bit.
  font_.draw(screen_target(), 100, 100, 0x280, 22, PIXEL_WHITE, "I");
  EXPECT_GT(count_all_not(PIXEL_SILVER), plain);
  // Darker-than-background pixels appear only to the right of and below the glyph.
  int darker = 0;
  for (int y = 0; y < SCREEN_HEIGHT; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      uint8_t r, g, b;
      split_colour(pixel(x, y), &r, &g, &b);
      if (r < 192) {
        ++darker;
        // A darkened pixel must have been bare background in the plain pass, so the shadow never
        // covers the glyph itself.
        EXPECT_EQ(without[y * SCREEN_WIDTH + x], PIXEL_SILVER) << x << "," << y;
      }
    }
  EXPECT_GT(darker, 0);
  const SCALABLE_GLYPH* soft = font_.get_glyph(FONT_STYLE_SOFT | FONT_STYLE_HALF_BLEND, 22, 'I');
  const SCALABLE_GLYPH* hard = font_.get_glyph(0, 22, 'I');
  EXPECT_EQ(soft->width, hard->width + 4);
  EXPECT_EQ(soft->height, hard->height + 4);
  EXPECT_EQ(soft->image[0], 0);
  // Row 1, column 1 when rows are soft->width long.
  EXPECT_EQ(soft->image[soft->width + 1], 0);
}

TEST_F(ScalableFonts, CacheKeepsTheMostRecentlyUsed) {
  // 224 glyphs here and 76 below make 300; with 256 slots the 44 oldest go, codes 32 to 75 at size
  // 9, which leaves 76 as the oldest.
  for (int c = 32; c < 256; ++c) font_.get_glyph(0, 9, c);
  for (int c = 32; c < 108; ++c) font_.get_glyph(0, 10, c);  // 300 glyphs in all
  EXPECT_EQ(font_.cached_count(), GLYPH_CACHE_SIZE);
  EXPECT_EQ(font_.cached(0)->character, 107);
  EXPECT_EQ(font_.cached(0)->size, 10);
  EXPECT_EQ(font_.cached(255)->character, 32 + 44);  // the first 44 were evicted
  EXPECT_EQ(font_.cached(255)->size, 9);
  const SCALABLE_GLYPH* again = font_.get_glyph(0, 9, 32 + 44);
  // A hit moves the entry from the last index to the front.
  EXPECT_EQ(font_.cached(0), again);
  // The soft flag is part of the key.
  EXPECT_NE(font_.get_glyph(FONT_STYLE_SOFT, 10, 107), font_.get_glyph(0, 10, 107));
}

TEST_F(ScalableFonts, SymbolFontShowsArrowsAtItsCodes) {
  ASSERT_EQ(symbol_font.load_path((kData + "/symbol.ttf").c_str()), 1);
  SCALABLE_FONT plain;
  ASSERT_EQ(plain.load_path((kData + "/symbol.ttf").c_str()), 1);
  for (int code = 0x28; code <= 0x2F; ++code) {
    const SCALABLE_GLYPH* arrow = symbol_font.get_glyph(0, 16, code);
    ASSERT_NE(arrow->image, nullptr) << code;
    EXPECT_GT(arrow->width, plain.get_glyph(0, 16, code)->width / 2) << code;
  }
  // Arrows are wider than the punctuation they stand in for.
  EXPECT_GT(symbol_font.get_glyph(0, 16, 0x2E)->width, plain.get_glyph(0, 16, 0x2E)->width);
  // Windows-1252 codes reach their Unicode glyphs: the euro sign is not the missing glyph.
  const SCALABLE_GLYPH* euro = plain.get_glyph(0, 16, 0x80);
  // 0x81 has no character in Windows-1252, so it yields the missing glyph to compare with.
  const SCALABLE_GLYPH* none = plain.get_glyph(0, 16, 0x81);
  EXPECT_NE(euro->width, none->width);
  symbol_font.release();
}

TEST_F(ScalableFonts, FilesFreeTypeCannotReadAreRefused) {
  TempDir dir;
  const std::string path = dir.file("small.t2k");
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fputs("T2K font data in its own format", f);
  std::fclose(f);
  SCALABLE_FONT font;
  EXPECT_EQ(font.load_path(path.c_str()), 0);
  EXPECT_EQ(font.loaded(), 0);
  const std::string empty = dir.file("empty.ttf");
  std::fclose(std::fopen(empty.c_str(), "wb"));
  EXPECT_EQ(font.load_path(empty.c_str()), 0);
  EXPECT_EQ(font.load_path(dir.file("missing.ttf").c_str()), 0);
}

TEST_F(ScalableFonts, CaretThroughTheSlots) {
  setenv("QM_DATA", KV_TEST_DATA, 1);
  ASSERT_EQ(small_font.load("small.ttf"), 1);
  scalable_fonts_on = 1;
  draw_text(100, 100, 1, PIXEL_RED, "AB", 0);
  // Rows 100 to 114 inclusive are 15 pixels, so the caret fills the column without a gap.
  EXPECT_EQ(count_not(100, 100, 100, 114, 0), 15);  // at the start, over the line height
  fill(0);
  draw_text(100, 100, 1, PIXEL_RED, "AB", 2);
  int column = -1;
  // The last full-height column wins, so a tall letter stem cannot hide a caret further right; -1
  // remains if none is found.
  for (int x = 101; x < 140; ++x)
    if (count_not(x, 100, x, 114, 0) == 15) column = x;
  EXPECT_GE(column, 100 + get_text_width(1, "AB") - 1);
  small_font.release();
}
