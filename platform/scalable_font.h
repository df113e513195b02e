// Scalable fonts: TrueType faces rendered at run time into anti-aliased glyphs and
// blended into the 16-bit back buffer.
#pragma once
#include <cstdint>

struct SCALABLE_GLYPH {
  int32_t left;     // bearing of the image from the pen, 26.6
  int32_t top;      // baseline up to the image's top row, 26.6
  int32_t width, bytes_per_row, height;
  uint8_t* image;   // coverage 0..126, one byte per pixel
  int32_t advance;  // 16.16
  uint16_t flags;
  uint8_t size;
  uint8_t character;
};

// Where a draw goes: normally the back buffer.
struct DRAW_TARGET {
  uint16_t* pixels;
  int stride;  // pixels per row
  int width, height;
};

// Style flags of SCALABLE_FONT::draw.
constexpr int FONT_STYLE_SOFT = 0x10;
constexpr int FONT_STYLE_HALF_BLEND = 0x40;
constexpr int FONT_STYLE_SHADOW = 0x80;
constexpr int FONT_STYLE_BAR_AS_SPACE = 0x200;

// Called for each drawn glyph with (pen x, top, pen x + advance, bottom) and once more
// after the last one; a non-zero answer skips the glyph.
using GLYPH_POSITION_CALLBACK = int (*)(void* context, int x0, int y0, int x1, int y1);

constexpr int GLYPH_CACHE_SIZE = 256;

class SCALABLE_FONT {
 public:
  // code_map gives the Unicode character of each code; null means Windows-1252.
  explicit SCALABLE_FONT(const uint32_t* code_map = nullptr);
  ~SCALABLE_FONT();
  SCALABLE_FONT(const SCALABLE_FONT&) = delete;
  SCALABLE_FONT& operator=(const SCALABLE_FONT&) = delete;

  // Reads the named file of the QM_DATA folder whole; 1 on success.
  int load(const char* file_name);
  // The same from a path as it stands.
  int load_path(const char* path);
  void set_size(int flags, int size);
  const SCALABLE_GLYPH* get_glyph(int flags, int size, int character);
  int draw(const DRAW_TARGET& target, int x, int y, int flags, int size, uint16_t colour,
           const char* text, GLYPH_POSITION_CALLBACK callback = nullptr, void* context = nullptr);
  int text_width(int flags, int size, const char* text);
  void release();

  int loaded() const { return loaded_; }
  int cached_count() const { return cache_count_; }
  // The glyph record at a cache position (0 = most recently used), for tests.
  const SCALABLE_GLYPH* cached(int i) const { return i >= 0 && i < cache_count_ ? cache_[i] : nullptr; }
  int32_t ascender() const { return ascender_; }    // 16.16 at the current size
  int32_t descender() const { return descender_; }  // 16.16, negative

 private:
  int render(SCALABLE_GLYPH* glyph, int flags, int character);

  const uint32_t* code_map_;
  int loaded_ = 0;
  uint8_t* bytes_ = nullptr;
  long byte_count_ = 0;
  void* face_ = nullptr;  // FT_Face
  int size_set_ = 0;
  uint16_t flags_ = 0;
  uint8_t size_ = 0;
  int32_t ascender_ = 0, descender_ = 0;
  SCALABLE_GLYPH* cache_[GLYPH_CACHE_SIZE] = {};
  int cache_count_ = 0;
};

// The Unicode characters the symbol font shows at its codes (arrows and marks).
extern const uint32_t SYMBOL_FONT_CODES[256];

extern SCALABLE_FONT symbol_font;
extern SCALABLE_FONT small_font;
extern SCALABLE_FONT medium_font;
extern SCALABLE_FONT large_font;
