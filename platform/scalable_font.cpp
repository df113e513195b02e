/*
 * Reads a scalable font file into memory, renders its characters into coverage images and blends
 * strings of them into 16-bit pixels. A load must succeed before drawing or measuring gives
 * anything but 0. Both then set the size and ask get_glyph for the characters, which calls render
 * only when its cache has no match. Positions run in 16.16 fixed point and are rounded to whole
 * pixels last. The fonts share one FreeType library, counted per loaded face, and neither that
 * count nor the glyph caches are locked.
 */
#include "platform/scalable_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/screen.h"

namespace {

// One FreeType library for every face, made with the first and freed with the last.
FT_Library g_library = nullptr;
int g_library_users = 0;

// Each success must be paired with one release_library; a failure leaves the count alone.
bool acquire_library() {
  if (!g_library && FT_Init_FreeType(&g_library) != 0) {
    g_library = nullptr;
    return false;
  }
  ++g_library_users;
  return true;
}
void release_library() {
  if (--g_library_users <= 0 && g_library) {
    FT_Done_FreeType(g_library);
    g_library = nullptr;
    g_library_users = 0;
  }
}

// Unhinted outlines: the rendered pixels depend on nothing but the font and the size,
// not on hinting engines or their run-time settings.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr int DOTS_PER_INCH = 96;
constexpr int FULL_COVERAGE = 126;

// Windows-1252 codes 0x80..0x9F; the unassigned ones map to nothing.
constexpr uint32_t CP1252_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The mask turns a negative char back into its code: -128 becomes 0x80 and gives 0x20AC. An
// unassigned code such as 0x81 gives 0.
uint32_t cp1252_to_unicode(int code) {
  code &= 0xFF;
  return code >= 0x80 && code < 0xA0 ? CP1252_HIGH[code - 0x80] : static_cast<uint32_t>(code);
}

// Halves round up, also below zero: 1.5 gives 2 and -1.5 gives -1.
int32_t round_16_16(int64_t v) { return static_cast<int32_t>((v + 0x8000) >> 16); }

// Starts from Windows-1252 and replaces codes 0x28..0x2F, so the characters from '(' to '/' show
// as arrows and marks while the other codes keep their usual character.
struct SymbolTable {
  uint32_t codes[256];
  constexpr SymbolTable() : codes() {
    for (int i = 0; i < 256; ++i) codes[i] = i >= 0x80 && i < 0xA0 ? CP1252_HIGH[i - 0x80] : i;
    codes[0x28] = 0x21D0;  // history back
    codes[0x29] = 0x21D2;  // history forward
    codes[0x2A] = 0x25C0;  // previous page
    codes[0x2B] = 0x25B6;  // next page, mark 1
    codes[0x2C] = 0x25C6;  // mark 2
    codes[0x2D] = 0x2716;  // mark 3
    codes[0x2E] = 0x21E4;  // first page
    codes[0x2F] = 0x21E5;  // last page
  }
};
constexpr SymbolTable SYMBOL_TABLE;

}  // namespace

// The 16 rows of 16 copy the struct's table into the plain array the header declares. Every entry
// is a constant, so the array is filled before any constructor runs.
const uint32_t SYMBOL_FONT_CODES[256] = {
#define ROW(i) SYMBOL_TABLE.codes[i], SYMBOL_TABLE.codes[i + 1], SYMBOL_TABLE.codes[i + 2], SYMBOL_TABLE.codes[i + 3]
#define ROW16(i) ROW(i), ROW(i + 4), ROW(i + 8), ROW(i + 12)
    ROW16(0),   ROW16(16),  ROW16(32),  ROW16(48),  ROW16(64),  ROW16(80),  ROW16(96),  ROW16(112),
    ROW16(128), ROW16(144), ROW16(160), ROW16(176), ROW16(192), ROW16(208), ROW16(224), ROW16(240)
#undef ROW16
#undef ROW
};

SCALABLE_FONT symbol_font(SYMBOL_FONT_CODES);
SCALABLE_FONT small_font;
SCALABLE_FONT medium_font;
SCALABLE_FONT large_font;

SCALABLE_FONT::SCALABLE_FONT(const uint32_t* code_map) : code_map_(code_map) {}
SCALABLE_FONT::~SCALABLE_FONT() { release(); }

int SCALABLE_FONT::load(const char* file_name) {
  if (!file_name) return 0;
  return load_path(make_path("QM_DATA", file_name));
}

int SCALABLE_FONT::load_path(const char* path) {
  // The old font goes first, so a failed load leaves the object empty rather than with the
  // previous face.
  release();
  if (!path) return 0;
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return 0;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (size <= 0 || std::fseek(f, 0, SEEK_SET) != 0) {
    tracked_fclose(f);
    return 0;
  }
  auto* bytes = static_cast<uint8_t*>(std::malloc(size));
  if (!bytes || std::fread(bytes, 1, size, f) != static_cast<size_t>(size)) {
    std::free(bytes);
    tracked_fclose(f);
    return 0;
  }
  tracked_fclose(f);
  // The face is made at once so that a file FreeType cannot read is refused here.
  if (!acquire_library()) {
    std::free(bytes);
    return 0;
  }
  FT_Face face = nullptr;
  // FreeType reads from bytes without copying them, so on success they must be kept until release.
  if (FT_New_Memory_Face(g_library, bytes, size, 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
    if (face) FT_Done_Face(face);
    std::free(bytes);
    release_library();
    return 0;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  bytes_ = bytes;
  byte_count_ = size;
  face_ = face;
  size_set_ = 0;
  loaded_ = 1;
  return 1;
}

void SCALABLE_FONT::release() {
  for (int i = 0; i < cache_count_; ++i) {
    std::free(cache_[i]->image);
    std::free(cache_[i]);
    cache_[i] = nullptr;
  }
  cache_count_ = 0;
  if (face_) {
    // The face goes before the bytes it reads from and before the library that made it.
    FT_Done_Face(static_cast<FT_Face>(face_));
    face_ = nullptr;
    release_library();
  }
  std::free(bytes_);
  bytes_ = nullptr;
  byte_count_ = 0;
  loaded_ = 0;
  size_set_ = 0;
  flags_ = 0;
  size_ = 0;
  ascender_ = descender_ = 0;
}

void SCALABLE_FONT::set_size(int flags, int size) {
  if (!loaded_) return;
  auto face = static_cast<FT_Face>(face_);
  if (!size_set_ || size_ != static_cast<uint8_t>(size)) {
    // FreeType takes points in 1/64 steps: size 12 passes 768 and gives 16 pixels per em at 96
    // dots per inch. Sizes are cut to one byte.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(static_cast<uint8_t>(size)) * 64, DOTS_PER_INCH,
                     DOTS_PER_INCH);
    ascender_ = static_cast<int32_t>(face->size->metrics.ascender) << 10;
    descender_ = static_cast<int32_t>(face->size->metrics.descender) << 10;
    size_set_ = 1;
  }
  flags_ = static_cast<uint16_t>(flags);
  size_ = static_cast<uint8_t>(size);
}

int SCALABLE_FONT::render(SCALABLE_GLYPH* glyph, int flags, int character) {
  auto face = static_cast<FT_Face>(face_);
  const uint32_t uc = code_map_ ? code_map_[character & 0xFF] : cp1252_to_unicode(character);
  const FT_UInt index = uc ? FT_Get_Char_Index(face, uc) : 0;
  if (FT_Load_Glyph(face, index, LOAD_FLAGS) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    return 0;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  glyph->left = slot->bitmap_left * 64;
  glyph->top = slot->bitmap_top * 64;
  glyph->advance = static_cast<int32_t>(slot->advance.x) << 10;
  const int grow = (flags & FONT_STYLE_SOFT) ? 4 : 0;
  glyph->width = w > 0 ? w + grow : 0;
  glyph->height = h > 0 ? h + grow : 0;
  glyph->bytes_per_row = glyph->width;
  glyph->image = nullptr;
  if (w <= 0 || h <= 0) return 1;
  auto* plain = static_cast<uint8_t*>(std::malloc(size_t(w) * h));
  if (!plain) return 0;
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    // Scales 0..255 to 0..126: 255 gives 126 and 128 gives 63.
    for (int x = 0; x < w; ++x) plain[y * w + x] = static_cast<uint8_t>((src[x] * FULL_COVERAGE + 127) / 255);
  }
  if (!grow) {
    glyph->image = plain;
    return 1;
  }
  // The soft glyph: a 5 x 5 box blur, two pixels right of and below the plain one.
  const int ow = glyph->width, oh = glyph->height;
  auto* soft = static_cast<uint8_t*>(std::calloc(size_t(ow) * oh, 1));
  if (!soft) {
    std::free(plain);
    return 0;
  }
  // Pixel (i, j) averages the plain pixels from (i - 4, j - 4) to (i, j). Those outside the glyph
  // count as 0 but the sum is still divided by 25, so edges fade: a lone pixel of 126 leaves 5.
  for (int j = 2; j < oh; ++j)
    for (int i = 2; i < ow; ++i) {
      int sum = 0;
      for (int y = j - 4; y <= j; ++y)
        for (int x = i - 4; x <= i; ++x)
          if (x >= 0 && y >= 0 && x < w && y < h) sum += plain[y * w + x];
      soft[j * ow + i] = static_cast<uint8_t>(sum / 25);
    }
  std::free(plain);
  glyph->image = soft;
  return 1;
}

const SCALABLE_GLYPH* SCALABLE_FONT::get_glyph(int flags, int size, int character) {
  if (!loaded_) return nullptr;
  const uint8_t ch = static_cast<uint8_t>(character), sz = static_cast<uint8_t>(size);
  // The key is the low five flag bits, which include FONT_STYLE_SOFT. The higher styles act in
  // draw alone, so plain and half-blended text can share a glyph.
  const int key = flags & 0x1F;
  for (int i = 0; i < cache_count_; ++i) {
    SCALABLE_GLYPH* g = cache_[i];
    if (g->character == ch && g->size == sz && (g->flags & 0x1F) == key) {
      // Moving the match to the front keeps the least recently used glyph last, where eviction
      // takes it.
      std::memmove(&cache_[1], &cache_[0], sizeof(cache_[0]) * i);
      cache_[0] = g;
      return g;
    }
  }
  SCALABLE_GLYPH* g;
  if (cache_count_ == GLYPH_CACHE_SIZE) {
    // The evicted record is reused, so once the cache is full a pointer from an earlier call may
    // come to describe another glyph.
    g = cache_[GLYPH_CACHE_SIZE - 1];
    std::free(g->image);
    std::memmove(&cache_[1], &cache_[0], sizeof(cache_[0]) * (GLYPH_CACHE_SIZE - 1));
  } else {
    g = static_cast<SCALABLE_GLYPH*>(std::malloc(sizeof(SCALABLE_GLYPH)));
    if (!g) return nullptr;
    std::memmove(&cache_[1], &cache_[0], sizeof(cache_[0]) * cache_count_);
    ++cache_count_;
  }
  cache_[0] = g;
  // This also clears the image pointer just freed in a reused record; a failed render would
  // otherwise free it a second time.
  std::memset(g, 0, sizeof *g);
  g->flags = static_cast<uint16_t>(flags);
  g->size = sz;
  g->character = ch;
  if (size_ != sz || !size_set_) set_size(flags, size);
  if (!render(g, flags, ch)) {
    // A glyph that cannot be rendered stays in the cache as an empty one.
    std::free(g->image);
    g->image = nullptr;
    g->width = g->height = g->bytes_per_row = 0;
  }
  return g;
}

int SCALABLE_FONT::draw(const DRAW_TARGET& target, int x, int y, int flags, int size, uint16_t colour,
                        const char* text, GLYPH_POSITION_CALLBACK callback, void* context) {
  if (!loaded_ || !text) return 0;
  if (flags & FONT_STYLE_SHADOW) {
    // The shadow pass also sets the size, so ascender_ and descender_ are current below either
    // way. It gets no callback, so positions are reported once.
    draw(target, x, y, (flags & ~FONT_STYLE_SHADOW) | FONT_STYLE_SOFT | FONT_STYLE_HALF_BLEND, size, 0, text);
    flags &= ~FONT_STYLE_SHADOW;
  } else {
    set_size(flags, size);
  }
  uint8_t tr, tg, tb;
  split_colour(colour, &tr, &tg, &tb);
  int64_t pen = static_cast<int64_t>(x) << 16;
  // With y 100, ascender 15 and descender -4, the text box runs from 96 to 115 and the baseline
  // lies at 111.
  const int64_t baseline = (static_cast<int64_t>(y) << 16) + ascender_ + descender_;
  const int top_edge = y + round_16_16(descender_), bottom_edge = y + round_16_16(ascender_);
  for (const char* p = text; *p; ++p) {
    int c = static_cast<uint8_t>(*p);
    if (c < 32) continue;
    if (c == '|' && (flags & FONT_STYLE_BAR_AS_SPACE)) c = ' ';
    const SCALABLE_GLYPH* g = get_glyph(flags, size, c);
    if (!g) break;
    const int px = round_16_16(pen);
    int skip = 0;
    if (callback) skip = callback(context, px, top_edge, round_16_16(pen + g->advance), bottom_edge);
    if (!skip && g->image && target.pixels) {
      const int left = round_16_16(pen + (static_cast<int64_t>(g->left) << 10));
      const int top = round_16_16(baseline - (static_cast<int64_t>(g->top) << 10));
      // Clipped to the target: the parts that lie inside are drawn.
      const int j0 = std::max(0, -top), j1 = std::min(g->height, target.height - top);
      // At left -3 the loop starts at 3; at left 95 in a target 100 wide, a glyph 10 wide stops at
      // 5.
      const int i0 = std::max(0, -left), i1 = std::min(g->width, target.width - left);
      for (int j = j0; j < j1; ++j) {
        uint16_t* row = target.pixels + static_cast<ptrdiff_t>(top + j) * target.stride + left;
        const uint8_t* src = g->image + j * g->bytes_per_row;
        for (int i = i0; i < i1; ++i) {
          const int k = src[i];
          if (k <= 0) continue;
          uint8_t br, bg, bb;
          split_colour(row[i], &br, &bg, &bb);
          int r, gr, b;
          if (flags & FONT_STYLE_HALF_BLEND) {
            // Even at full coverage half of the background stays, so the black shadow darkens what
            // lies under it to half.
            r = ((tr + br) / 2 * k + br * (FULL_COVERAGE - k)) / FULL_COVERAGE;
            gr = ((tg + bg) / 2 * k + bg * (FULL_COVERAGE - k)) / FULL_COVERAGE;
            b = ((tb + bb) / 2 * k + bb * (FULL_COVERAGE - k)) / FULL_COVERAGE;
          } else {
            r = (tr * k + br * (FULL_COVERAGE - k)) / FULL_COVERAGE;
            gr = (tg * k + bg * (FULL_COVERAGE - k)) / FULL_COVERAGE;
            b = (tb * k + bb * (FULL_COVERAGE - k)) / FULL_COVERAGE;
          }
          row[i] = make_colour(r, gr, b);
        }
      }
    }
    // A glyph the callback skips still moves the pen. The fraction is kept, so rounding errors do
    // not add up along the line.
    pen += g->advance;
  }
  if (callback) {
    const int px = round_16_16(pen);
    callback(context, px, top_edge, px, bottom_edge);
  }
  return 1;
}

int SCALABLE_FONT::text_width(int flags, int size, const char* text) {
  if (!loaded_ || !text) return 0;
  set_size(flags, size);
  int64_t sum = 0;
  for (const char* p = text; *p; ++p) {
    const SCALABLE_GLYPH* g = get_glyph(flags, size, static_cast<uint8_t>(*p));
    if (!g) break;
    // The last character counts its left bearing and image width instead of its advance. Taking
    // off 1/65536 of a pixel makes an exact half round down: advance 7.5, then left 1 and width 6,
    // gives 14 rather than 15.
    if (p[1])
      sum += g->advance;
    else
      sum += (static_cast<int64_t>(g->width) << 16) + (static_cast<int64_t>(g->left) << 10) - 1;
  }
  return round_16_16(sum);
}
