// The bitmap font file ".fnt": one reader and one writer for every program that uses the
// format (the game's font slots, the updater's fonts, the font generator).
//
// Layout, all integers 32-bit little-endian: the line height, then for each code from 32
// to 255 its width, bytes per row, left blank and right blank, followed (when bytes per
// row is not 0) by line height x bytes per row bytes of 4-bit coverage, two pixels a
// byte, the left pixel in the high nibble.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int FONT_MAX_HEIGHT = 4096;
constexpr int FONT_MAX_GLYPH_WIDTH = 4096;

struct FONT_GLYPH {
  int32_t width;          // pixels
  int32_t bytes_per_row;  // (width + 1) / 2, or 0 without an image
  int32_t left_blank;     // empty columns at each side; they drive the spacing
  int32_t right_blank;
  uint8_t* image;         // line height x bytes_per_row, 4-bit coverage, left pixel high
};

struct BITMAP_FONT {
  int32_t line_height;
  FONT_GLYPH glyphs[256];  // codes 0..31 are always zero
};

// Where a font's bytes come from.
class FNT_SOURCE {
 public:
  virtual ~FNT_SOURCE() = default;
  // Exactly n bytes, or false.
  virtual bool read(void* out, std::size_t n) = 0;
  // The bytes not yet read; -1 when the source cannot tell.
  virtual long long bytes_left() = 0;
};

enum class FntResult {
  ok,
  short_read,  // the file ends before its contents do
  bad_value,   // a height, width, blank or row size no font can have
  no_memory,   // a glyph image could not be allocated
};

// Reads a whole font into `font`, which must hold no images (cleared or freed). Every
// number is checked against the others and against the bytes left before it drives an
// allocation or a read. On failure the font is freed again.
FntResult read_fnt(FNT_SOURCE& source, BITMAP_FONT* font);
// The same from an open file, from its current position to its end.
FntResult read_fnt_file(std::FILE* file, BITMAP_FONT* font);
// Frees the glyph images and clears the font.
void free_fnt(BITMAP_FONT* font);

// Writes the font (codes 32 to 255); 1 on success.
int save_font(const char* path, const BITMAP_FONT& font);
