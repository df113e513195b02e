/*
 * Measures and draws text by slot number, from bitmap glyphs or through a scalable font, as
 * scalable_fonts_on says at the moment of the call. load_all_fonts fills both sets. The bitmap
 * path blends 4-bit coverage into back_buffer itself; the scalable path hands the buffer to the
 * font's draw and learns the caret column through a callback. In the bitmap path get_text_width
 * and draw_text advance by the same sum, glyph width plus get_kerning, and must be changed
 * together.
 */
#include "platform/font.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/scalable_font.h"
#include "platform/screen.h"

BITMAP_FONT bitmap_fonts[FONT_SLOTS];
int scalable_fonts_on = 1;

namespace {

// Indexed by slot, in step with SCALABLE_SLOTS. Slot 0 has no file, so load_all_fonts starts at
// slot 1.
const char* const FONT_FILES[FONT_SLOTS] = {
    nullptr,
    "arial_narrow_10.fnt",
    "arial_narrow_11.fnt",
    "arial_14.fnt",
    "arial_16.fnt",
    "arial_18.fnt",
    "trade_cond_24_bold.fnt",
    "trade_cond_28_bold.fnt",
};

struct SCALABLE_SLOT {
  SCALABLE_FONT* font;
  int size;
  int line_height;
  int y_offset;  // from the top of the line to the reference y
  int flags;
};
const SCALABLE_SLOT SCALABLE_SLOTS[FONT_SLOTS] = {
    {&symbol_font, 9, 15, 3, 0x200},  {&small_font, 9, 15, 3, 0x200},   {&small_font, 10, 18, 4, 0x200},
    {&medium_font, 14, 21, 4, 0x200}, {&medium_font, 16, 24, 4, 0x200}, {&medium_font, 18, 27, 4, 0x200},
    {&large_font, 20, 39, 9, 0x280},  {&large_font, 22, 45, 11, 0x280},
};

// The bold display fonts lack these glyphs; they borrow them from others.
const struct {
  // Glyph codes. No source is also a target, so the order of the pairs does not matter.
  int target, source;
} BORROWED_GLYPHS[] = {{130, 44}, {132, 32}, {133, 32}, {134, 32}, {135, 32}, {139, 32},
                       {155, 32}, {140, 198}, {156, 230}, {160, 159}, {208, 68}, {222, 84},
                       {240, 100}, {254, 116}};

void clear_slot(BITMAP_FONT& font) { free_fnt(&font); }

bool valid_slot(int font) { return font >= 0 && font < FONT_SLOTS; }

int glyph_code(const char* text, int i) {
  // Plain char may be signed; without the cast, codes above 127 could become negative indexes. A
  // '|' is measured and drawn as a space.
  const int c = static_cast<uint8_t>(text[i]);
  return c == '|' ? ' ' : c;
}

}  // namespace

int load_font(int slot, const char* path) {
  if (!path || !valid_slot(slot)) return 0;
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return 0;
  BITMAP_FONT& font = bitmap_fonts[slot];
  // read_fnt zeroes the font without freeing it, so the old images must go first. A failed read
  // therefore leaves the slot empty.
  clear_slot(font);
  const FntResult read = read_fnt_file(f, &font);
  tracked_fclose(f);
  if (read != FntResult::ok) return 0;
  if (slot == 6 || slot == 7) {
    for (const auto& b : BORROWED_GLYPHS) {
      FONT_GLYPH& target = font.glyphs[b.target];
      const FONT_GLYPH& source = font.glyphs[b.source];
      // Each borrower owns a copy of the pixels, because free_fnt frees the image of every glyph
      // and a shared one would be freed twice.
      uint8_t* copy = nullptr;
      if (source.image) {
        const size_t n = static_cast<size_t>(font.line_height) * source.bytes_per_row;
        copy = static_cast<uint8_t*>(std::malloc(n));
        // Out of memory, the target keeps its own glyph and the load still succeeds.
        if (!copy) continue;
        std::memcpy(copy, source.image, n);
      }
      std::free(target.image);
      // This also copies the source's image pointer, so the next line has to replace it at once.
      target = source;
      target.image = copy;
    }
  }
  return 1;
}

int load_all_fonts() {
  if (!symbol_font.load("symbol.ttf")) return 0;
  // The ".t2k" fallbacks are in a format FreeType does not read; they are tried, but
  // only the ".ttf" files can serve.
  if (!small_font.load("small.ttf") && !small_font.load("small.t2k")) return 0;
  if (!medium_font.load("medium.ttf") && !medium_font.load("medium.t2k")) return 0;
  if (!large_font.load("large.ttf") && !large_font.load("large.t2k")) return 0;
  for (int slot = 1; slot < FONT_SLOTS; ++slot)
    if (!load_font(slot, make_path("QM_DATA", FONT_FILES[slot]))) return 0;
  return 1;
}

void free_bitmap_fonts() {
  for (BITMAP_FONT& font : bitmap_fonts) clear_slot(font);
}

int get_kerning(int font, const char* text, int position) {
  // Position 0 and the terminator give 0, so callers can ask for i + 1 after the last character.
  if (!valid_slot(font) || !text || position <= 0 || text[position] == 0) return 0;
  const BITMAP_FONT& f = bitmap_fonts[font];
  const FONT_GLYPH& c = f.glyphs[glyph_code(text, position - 1)];
  const FONT_GLYPH& d = f.glyphs[glyph_code(text, position)];
  // Aims at a gap of three quarters of a space between the inked parts. With a space 8 wide and
  // blanks of 1 and 2, 6 - 1 - 2 = 3 pixels are added; larger blanks give 0, never an overlap.
  const int gap = (3 * f.glyphs[static_cast<int>(' ')].width) / 4 - d.left_blank - c.right_blank;
  return gap < 0 ? 0 : gap;
}

int get_text_width(int font, const char* text) {
  if (!valid_slot(font) || !text) return 0;
  if (scalable_fonts_on) {
    const SCALABLE_SLOT& s = SCALABLE_SLOTS[font];
    return s.font->text_width(0, s.size, text);
  }
  const BITMAP_FONT& f = bitmap_fonts[font];
  int width = 0;
  for (int i = 0; text[i]; ++i) {
    const int c = glyph_code(text, i);
    if (c < 32) continue;
    width += f.glyphs[c].width + get_kerning(font, text, i + 1);
  }
  return width;
}

int fitting_font(int font, const char* text, int width) {
  if (!valid_slot(font) || font < 1 || !text) return font;
  // From slot 4 this measures 4, 3 and 2; slot 1 is returned unmeasured as the last resort.
  for (int f = font; f > 1; --f)
    if (get_text_width(f, text) <= width) return f;
  return 1;
}

int get_font_height(int font) {
  if (!valid_slot(font)) return 0;
  if (scalable_fonts_on) return SCALABLE_SLOTS[font].line_height;
  return bitmap_fonts[font].line_height;
}

namespace {

struct CaretSearch {
  int caret;
  int count = 0;
  int column = -1;
};

// Keeps the x0 of call number `caret`, counted from 0. With fewer calls column stays -1 and
// draw_text draws no caret.
int caret_callback(void* context, int x0, int, int, int) {
  auto* s = static_cast<CaretSearch*>(context);
  if (s->count == s->caret && s->column < 0) s->column = x0;
  ++s->count;
  return 0;
}

void draw_caret(int column, int y, int height, uint16_t colour) {
  SCREEN_RECT r;
  if (height < 1 || !clip_to_screen(column, y, column, y + height - 1, &r)) return;
  for (int row = r.y0; row <= r.y1; ++row) back_buffer[row * screen_width + column] = colour;
}

}  // namespace

void draw_text(int x, int y, int font, uint16_t colour, const char* text, int caret) {
  if (!valid_slot(font) || !text || graphics_closed || !back_buffer) return;
  if (scalable_fonts_on) {
    const SCALABLE_SLOT& s = SCALABLE_SLOTS[font];
    DRAW_TARGET target{back_buffer, screen_width, screen_width, screen_height};
    CaretSearch search{caret};
    s.font->draw(target, x, y + s.y_offset, s.flags, s.size, colour, text, caret >= 0 ? caret_callback : nullptr,
                 &search);
    if (search.column >= 0) draw_caret(search.column, y, s.line_height, colour);
    return;
  }
  const BITMAP_FONT& f = bitmap_fonts[font];
  uint8_t tr, tg, tb;
  split_colour(colour, &tr, &tg, &tb);
  int pen = x;
  int column = -1;
  int i = 0;
  for (; text[i]; ++i) {
    const int c = glyph_code(text, i);
    if (c < 32) continue;
    const FONT_GLYPH& g = f.glyphs[c];
    SCREEN_RECT r;
    if (g.image && c != ' ' && g.width > 0 && clip_to_screen(pen, y, pen + g.width - 1, y + f.line_height - 1, &r)) {
      for (int row = 0; row < f.line_height; ++row) {
        uint16_t* out = back_buffer + (y + row) * screen_width + pen;
        const uint8_t* src = g.image + row * g.bytes_per_row;
        for (int col = 0; col < g.width; ++col) {
          // Even columns take the high nibble, odd ones the low: 0xA3 gives 10, then 3.
          const int a = (col & 1) ? (src[col >> 1] & 0x0F) : (src[col >> 1] >> 4);
          if (a == 0) continue;
          if (a == 15) {
            out[col] = colour;
            continue;
          }
          uint8_t br, bg, bb;
          split_colour(out[col], &br, &bg, &bb);
          // Weighted mean in fifteenths: coverage 5 with text 200 over background 50 gives (1000 +
          // 500) / 15 = 100.
          out[col] = make_colour((tr * a + br * (15 - a)) / 15, (tg * a + bg * (15 - a)) / 15,
                                 (tb * a + bb * (15 - a)) / 15);
        }
      }
    }
    // The caret stands one pixel before its character, but not left of the text's start.
    if (caret == i) column = std::max(pen - 1, x);
    pen += g.width + get_kerning(font, text, i + 1);
  }
  // After the loop i is the text length, so this is the caret behind the last character. A caret
  // beyond that matches nothing.
  if (caret >= 0 && caret == i) column = pen;
  if (column >= 0) draw_caret(column, y, f.line_height, colour);
}
