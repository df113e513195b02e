#include "platform/font.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/scalable_font.h"
#include "screen_fixture.h"
#include "support/temp_dir.h"

namespace {

// A small font of line height 15: 'A' 2 columns fully inked with no blank columns,
// 'B' 2 columns whose blank columns swallow the gap, 'W' 60 columns, '|' 3 columns
// (measured as the space anyway), ' ' 4 columns without an image, '.' 2 columns with no gap.
std::vector<uint8_t*> g_images;
BITMAP_FONT test_font() {
  BITMAP_FONT f;
  std::memset(&f, 0, sizeof f);
  f.line_height = 15;
  auto glyph = [&](int code, int w, int left, int right, bool image) {
    FONT_GLYPH& g = f.glyphs[code];
    g.width = w;
    g.left_blank = left;
    g.right_blank = right;
    if (image) {
      g.bytes_per_row = (w + 1) / 2;
      g.image = static_cast<uint8_t*>(std::malloc(g.bytes_per_row * 15));
      std::memset(g.image, 0xFF, g.bytes_per_row * 15);
      g_images.push_back(g.image);
    }
  };
  glyph('A', 2, 0, 0, true);
  glyph('B', 2, 2, 2, true);
  glyph('W', 60, 0, 0, true);
  glyph('|', 3, 0, 0, true);
  glyph(' ', 4, 4, 4, false);
  glyph('.', 2, 2, 2, true);
  glyph(68, 5, 1, 1, true);  // 'D', borrowed by code 208 in the display fonts
  return f;
}

std::string write_test_font(const TempDir& dir, const char* name) {
  const std::string path = dir.file(name);
  BITMAP_FONT f = test_font();
  EXPECT_EQ(save_font(path.c_str(), f), 1);
  for (uint8_t* p : g_images) std::free(p);
  g_images.clear();
  return path;
}

std::vector<uint8_t> read_bytes(const std::string& path) {
  std::vector<uint8_t> out;
  FILE* f = std::fopen(path.c_str(), "rb");
  int c;
  while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return out;
}

void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

void set32(std::vector<uint8_t>& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Offset of the record of a code in a file written from test_font().
size_t record_offset(int code) {
  size_t at = 4;
  BITMAP_FONT f = test_font();
  for (int c = 32; c < code; ++c) at += 16 + (f.glyphs[c].image ? f.glyphs[c].bytes_per_row * 15 : 0);
  for (uint8_t* p : g_images) std::free(p);
  g_images.clear();
  return at;
}

}  // namespace

class BitmapFonts : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    scalable_fonts_on = 0;
    path_ = write_test_font(dir_, "test.fnt");
    ASSERT_EQ(load_font(1, path_.c_str()), 1);
  }
  TempDir dir_;
  std::string path_;
};

TEST_F(BitmapFonts, WidthsFollowTheKerningRules) {
  EXPECT_EQ(get_font_height(1), 15);
  EXPECT_EQ(get_text_width(1, "A"), 2);
  EXPECT_EQ(get_text_width(1, "AA"), 2 + 3 + 2);  // a gap of three quarters of the space
  EXPECT_EQ(get_text_width(1, "BB"), 4);          // the blank columns already cover it
  EXPECT_EQ(get_text_width(1, "A|A"), get_text_width(1, "A A"));
  EXPECT_EQ(get_text_width(1, "A\nA"), get_text_width(1, "AA"));
  EXPECT_EQ(get_kerning(1, "AA", 1), 3);
  EXPECT_EQ(get_kerning(1, "AA", 2), 0);
  EXPECT_EQ(get_text_width(NO_FONT, "AA"), 0);
  EXPECT_EQ(get_text_width(1, nullptr), 0);
  EXPECT_EQ(get_font_height(0), 0);  // slot 0 has no bitmap font
  EXPECT_EQ(get_text_width(0, "AA"), 0);
  draw_text(10, 10, 0, PIXEL_WHITE, "AA");
  draw_text(10, 10, NO_FONT, PIXEL_WHITE, "AA");
  EXPECT_EQ(count_all_not(0), 0);
}

TEST_F(BitmapFonts, DrawsGlyphsBlendsAndPlacesTheCaret) {
  draw_text(100, 50, 1, PIXEL_WHITE, "A A");
  EXPECT_EQ(pixel(100, 50), PIXEL_WHITE);
  EXPECT_EQ(pixel(101, 64), PIXEL_WHITE);
  EXPECT_EQ(pixel(102, 50), 0);
  EXPECT_EQ(count_all_not(0), 2 * 2 * 15);  // the space draws nothing
  fill(0);
  draw_text(100, 50, 1, PIXEL_WHITE, "AAA", 0);  // caret at x: never left of the text
  EXPECT_EQ(count_not(99, 50, 99, 64, 0), 0);
  EXPECT_EQ(pixel(100, 50), PIXEL_WHITE);
  fill(0);
  draw_text(100, 50, 1, PIXEL_RED, "AAA", 3);  // at the end, after the text
  const int end = 100 + get_text_width(1, "AAA");
  EXPECT_EQ(pixel(end, 50), PIXEL_RED);
  EXPECT_EQ(pixel(end, 64), PIXEL_RED);
  // A glyph crossing the right edge is skipped; the rest of the line is drawn.
  fill(0);
  draw_text(790, 10, 1, PIXEL_WHITE, "AAA");
  EXPECT_EQ(count_all_not(0), 2 * 2 * 15);
}

TEST_F(BitmapFonts, PartialCoverageBlendsWithTheBackground) {
  std::vector<uint8_t> bytes = read_bytes(path_);
  const size_t image = record_offset('.') + 16;
  for (int row = 0; row < 15; ++row) bytes[image + row] = 0x50;  // coverage 5 of 15
  write_bytes(path_, bytes);
  ASSERT_EQ(load_font(1, path_.c_str()), 1);
  fill(PIXEL_WHITE);
  draw_text(10, 10, 1, PIXEL_BLACK, ".");
  EXPECT_EQ(pixel(10, 10), make_colour(248 * 10 / 15, 248 * 10 / 15, 248 * 10 / 15));
}

TEST_F(BitmapFonts, DisplayFontsBorrowTheirMissingGlyphs) {
  ASSERT_EQ(load_font(6, path_.c_str()), 1);
  const FONT_GLYPH& borrowed = bitmap_fonts[6].glyphs[208];
  EXPECT_EQ(borrowed.width, 5);
  EXPECT_EQ(borrowed.left_blank, 1);
  ASSERT_NE(borrowed.image, nullptr);
  EXPECT_NE(borrowed.image, bitmap_fonts[6].glyphs[68].image);  // its own copy
  EXPECT_EQ(bitmap_fonts[6].glyphs[132].width, 4);                // from the space
  EXPECT_EQ(bitmap_fonts[1].glyphs[208].width, 0);                // other slots do not borrow
}

TEST_F(BitmapFonts, DamagedFontFilesAreRefused) {
  const std::vector<uint8_t> good = read_bytes(path_);
  const size_t a = record_offset('A');
  struct Case {
    const char* what;
    size_t at;
    int32_t value;
    size_t truncate;
  } cases[] = {
      {"zero height", 0, 0, 0},
      {"negative height", 0, -15, 0},
      {"huge height", 0, 1 << 30, 0},
      {"row bytes do not match the width", a + 4, 2, 0},
      {"row bytes without a width", a, 0, 0},
      {"negative width", a, -2, 0},
      {"blank columns beyond the width", a + 8, 3, 0},
      {"image cut short", 0, 15, good.size() - 5},
      {"record cut short", 0, 15, a + 10},
      {"nothing after the height", 0, 15, 4},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    set32(bytes, c.at, c.value);
    if (c.truncate) bytes.resize(c.truncate);
    write_bytes(path_, bytes);
    EXPECT_EQ(load_font(2, path_.c_str()), 0) << c.what;
    EXPECT_EQ(bitmap_fonts[2].line_height, 0) << c.what;
    EXPECT_EQ(bitmap_fonts[2].glyphs[static_cast<int>('A')].image, nullptr) << c.what;
  }
  EXPECT_EQ(load_font(2, dir_.file("missing.fnt").c_str()), 0);
  EXPECT_EQ(load_font(2, nullptr), 0);
  EXPECT_EQ(load_font(8, path_.c_str()), 0);
}

TEST_F(BitmapFonts, TextInRectangles) {
  // Three lines of 15 in a rectangle 30 high start 7 above it.
  draw_text_in_rect(100, 100, 199, 129, 0, 1, PIXEL_WHITE, "A\nA\nA");
  EXPECT_EQ(pixel(149, 93), PIXEL_WHITE);
  EXPECT_EQ(pixel(149, 92), 0);
  EXPECT_EQ(pixel(149, 137), PIXEL_WHITE);
  // Alignment: left, right, top.
  fill(0);
  draw_text_in_rect(100, 100, 199, 129, TEXT_LEFT | TEXT_TOP, 1, PIXEL_WHITE, "A");
  EXPECT_EQ(pixel(100, 100), PIXEL_WHITE);
  fill(0);
  draw_text_in_rect(100, 100, 199, 129, TEXT_RIGHT | TEXT_TOP, 1, PIXEL_WHITE, "A");
  EXPECT_EQ(pixel(199, 100), PIXEL_WHITE);
  EXPECT_EQ(pixel(197, 100), 0);
  // Password: every character drawn as "*" (which this font lacks), so nothing shows.
  fill(0);
  draw_text_in_rect(100, 100, 199, 129, TEXT_LEFT, 1, PIXEL_WHITE, "AAA", -1);
  EXPECT_GT(count_all_not(0), 0);
  fill(0);
  draw_text_in_rect(100, 100, 199, 129, TEXT_LEFT | TEXT_PASSWORD, 1, PIXEL_WHITE, "AAA", -1);
  EXPECT_EQ(count_all_not(0), 0);
  // An empty text with a caret still shows the caret.
  draw_text_in_rect(100, 100, 199, 129, TEXT_LEFT, 1, PIXEL_WHITE, "", 0);
  EXPECT_EQ(count_not(100, 100, 100, 129, 0), 15);
}

TEST_F(BitmapFonts, WrappingKeepsEveryCharacterCuttingLosesTheRest) {
  // "AAA" is 2+3+2+3+2 = 12 wide; a rectangle 11 wide holds two letters.
  const int x0 = 100, x1 = 110;
  draw_text_in_rect(x0, 100, x1, 199, TEXT_LEFT | TEXT_TOP | TEXT_WRAP, 1, PIXEL_WHITE, "AAAAA\nA");
  const int per_line = 2 * 2 * 15;
  EXPECT_EQ(count_not(x0, 100, x1, 114, 0), per_line);
  EXPECT_EQ(count_not(x0, 115, x1, 129, 0), per_line);
  EXPECT_EQ(count_not(x0, 130, x1, 144, 0), per_line / 2);
  EXPECT_EQ(count_not(x0, 145, x1, 159, 0), per_line / 2);  // after the line feed
  EXPECT_EQ(count_all_not(0), 3 * per_line);
  fill(0);
  draw_text_in_rect(x0, 100, x1, 199, TEXT_LEFT | TEXT_TOP, 1, PIXEL_WHITE, "AAAAA\nA");
  EXPECT_EQ(count_not(x0, 100, x1, 114, 0), per_line);
  EXPECT_EQ(count_not(x0, 115, x1, 129, 0), per_line / 2);
  EXPECT_EQ(count_all_not(0), per_line + per_line / 2);
}

TEST_F(BitmapFonts, WideGlyphsAndLongLinesEndTheirLines) {
  // A glyph wider than the rectangle takes a line of its own instead of wrapping for ever.
  draw_text_in_rect(100, 100, 139, 399, TEXT_LEFT | TEXT_TOP | TEXT_WRAP, 1, PIXEL_WHITE, "WWW");
  EXPECT_EQ(pixel(100, 100), PIXEL_WHITE);
  EXPECT_EQ(pixel(100, 115), PIXEL_WHITE);
  EXPECT_EQ(pixel(100, 130), PIXEL_WHITE);
  EXPECT_EQ(pixel(100, 145), 0);
  // 300 narrow glyphs fit the width but not the 251-character line buffer.
  fill(0);
  const std::string dots(300, '.');
  draw_text_in_rect(0, 0, 799, 599, TEXT_LEFT | TEXT_TOP | TEXT_WRAP, 1, PIXEL_WHITE, dots.c_str());
  EXPECT_EQ(count_not(0, 0, 799, 14, 0), 251 * 2 * 15);
  EXPECT_EQ(count_not(0, 15, 799, 29, 0), 49 * 2 * 15);
  fill(0);
  draw_text_in_rect(0, 0, 799, 599, TEXT_LEFT | TEXT_TOP, 1, PIXEL_WHITE, dots.c_str());
  EXPECT_EQ(count_all_not(0), 251 * 2 * 15);
}

TEST_F(BitmapFonts, EmbossedTextUsesTheScreenColour) {
  fill(PIXEL_GREY);
  draw_text_in_rect(100, 100, 199, 129, TEXT_LEFT | TEXT_TOP | TEXT_EMBOSSED, 1, PIXEL_RED, "A");
  EXPECT_EQ(pixel(100, 100), scale_colour(PIXEL_GREY, 66));
  EXPECT_EQ(pixel(102, 115), scale_colour(PIXEL_GREY, 166));
}

// The generated fonts of the data folder, in both sets.
class GeneratedFonts : public ScreenTest {
 protected:
  static void SetUpTestSuite() {
    setenv("QM_DATA", KV_TEST_DATA, 1);
  }
};

TEST_F(GeneratedFonts, EverySlotMeasuresAndDrawsInBothSets) {
  ASSERT_EQ(load_all_fonts(), 1);
  const int scalable_heights[FONT_SLOTS] = {15, 15, 18, 21, 24, 27, 39, 45};
  for (int mode : {0, 1}) {
    scalable_fonts_on = mode;
    int last_width = 0;
    for (int slot = 0; slot < FONT_SLOTS; ++slot) {
      const char* text = slot == 0 ? "+*" : "Kickvale 00/01";
      const int w = get_text_width(slot, text);
      const int h = get_font_height(slot);
      if (mode == 0 && slot == 0) {
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
        continue;
      }
      EXPECT_EQ(h, scalable_heights[slot]) << mode << " " << slot;
      EXPECT_GT(w, 0) << mode << " " << slot;
      if (slot >= 2 && slot != 6) {
        EXPECT_GE(w, last_width) << mode << " " << slot;
      }
      last_width = w;
      fill(0);
      draw_text_in_rect(10, 100, 789, 100 + h - 1, TEXT_LEFT, slot, PIXEL_WHITE, text);
      // Ink lies within the text's box (the soft shadow of 6 and 7 reaches a little further).
      const int spill = slot >= 6 ? 8 : 1;
      EXPECT_GT(count_not(10, 100, 10 + w, 100 + h - 1, 0), 0) << mode << " " << slot;
      EXPECT_EQ(count_all_not(0), count_not(10, 96, 10 + w + spill, 100 + h + spill, 0)) << mode << " " << slot;
    }
  }
  // Wrapped text in both sets keeps every line within the rectangle's width.
  for (int mode : {0, 1}) {
    scalable_fonts_on = mode;
    fill(0);
    draw_text_in_rect(200, 200, 299, 399, TEXT_WRAP | TEXT_TOP, 1, PIXEL_WHITE,
                      "A longer text that needs several lines to fit");
    EXPECT_GT(count_not(200, 200 + 2 * get_font_height(1), 299, 399, 0), 0) << mode;
    EXPECT_EQ(count_not(0, 0, 199, 599, 0) + count_not(301, 0, 799, 599, 0), 0) << mode;
  }
  free_bitmap_fonts();
  symbol_font.release();
  small_font.release();
  medium_font.release();
  large_font.release();
}

// Every generated bitmap glyph sits where the face it was rendered from puts it: the pen
// moves by the face's advance after it, whatever letter follows (no gap where a letter's
// ink reaches its edge), and the space is the face's own.
TEST_F(GeneratedFonts, LettersKeepTheAdvancesOfTheirFace) {
  ASSERT_EQ(load_all_fonts(), 1);
  scalable_fonts_on = 0;
  const struct {
    int slot;
    SCALABLE_FONT* face;
    int points;
  } sources[] = {{1, &small_font, 10},  {2, &small_font, 11}, {3, &medium_font, 14}, {4, &medium_font, 16},
                 {5, &medium_font, 18}, {6, &large_font, 24}, {7, &large_font, 28}};
  const int borrowed[] = {130, 132, 133, 134, 135, 139, 140, 155, 156, 160, 208, 222, 240, 254};
  for (const auto& source : sources) {
    SCOPED_TRACE("slot " + std::to_string(source.slot));
    const BITMAP_FONT& f = bitmap_fonts[source.slot];
    std::vector<int> codes;
    for (int c = 32; c < 256; ++c) {
      const bool lent = source.slot >= 6 && std::find(std::begin(borrowed), std::end(borrowed), c) != std::end(borrowed);
      if (f.glyphs[c].width > 0 && c != '|' && !lent) codes.push_back(c);
    }
    ASSERT_GT(codes.size(), 150u);
    for (int c : codes) {
      const SCALABLE_GLYPH* g = source.face->get_glyph(0, source.points, c);
      ASSERT_NE(g, nullptr) << c;
      const int advance = (g->advance + 0x8000) >> 16;
      if (c == ' ') {
        EXPECT_EQ(f.glyphs[c].width, advance);
      }
      // Rounding gives a column either way; ink that reaches past the advance widens the
      // glyph by as much.
      const int left = g->left >> 6;
      const int allowed = 1 + std::max(0, -left) + std::max(0, left + g->width - advance);
      int worst = 0;
      for (int d : codes) {
        const char pair[3] = {static_cast<char>(c), static_cast<char>(d), 0};
        const int moved = f.glyphs[c].width + get_kerning(source.slot, pair, 1);
        worst = std::max(worst, std::abs(moved - advance));
      }
      EXPECT_LE(worst, allowed) << "code " << c << ": width " << f.glyphs[c].width << ", the face's advance " << advance;
    }
    // A line measures as the face sets it, give or take the rounding of each letter.
    for (const char* text : {"Kickvale", "Kick vale", "AVATAR Wavy", "First Team Squad"}) {
      const int face = source.face->text_width(0, source.points, text);
      EXPECT_NEAR(get_text_width(source.slot, text), face, 1 + static_cast<int>(std::strlen(text)) / 2) << text;
    }
  }
  free_bitmap_fonts();
  symbol_font.release();
  small_font.release();
  medium_font.release();
  large_font.release();
}

TEST_F(GeneratedFonts, MissingFontsFailTheLoad) {
  TempDir dir;
  setenv("QM_DATA", dir.path().c_str(), 1);
  EXPECT_EQ(load_all_fonts(), 0);
  setenv("QM_DATA", KV_TEST_DATA, 1);
}
