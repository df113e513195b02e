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
  int target, source;
} BORROWED_GLYPHS[] = {{130, 44}, {132, 32}, {133, 32}, {134, 32}, {135, 32}, {139, 32},
                       {155, 32}, {140, 198}, {156, 230}, {160, 159}, {208, 68}, {222, 84},
                       {240, 100}, {254, 116}};

void clear_slot(BITMAP_FONT& font) {
  for (FONT_GLYPH& g : font.glyphs) std::free(g.image);
  std::memset(&font, 0, sizeof font);
}

bool read_i32(FILE* f, int32_t* out) {
  uint8_t b[4];
  if (std::fread(b, 1, 4, f) != 4) return false;
  *out = static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
  return true;
}
bool write_i32(FILE* f, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  const uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
  return std::fwrite(b, 1, 4, f) == 4;
}

bool valid_slot(int font) { return font >= 0 && font < FONT_SLOTS; }

int glyph_code(const char* text, int i) {
  const int c = static_cast<uint8_t>(text[i]);
  return c == '|' ? ' ' : c;
}

}  // namespace

int load_font(int slot, const char* path) {
  if (!path || !valid_slot(slot)) return 0;
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return 0;
  long remaining = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) remaining = std::ftell(f);
  if (remaining < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
    tracked_fclose(f);
    return 0;
  }
  BITMAP_FONT& font = bitmap_fonts[slot];
  clear_slot(font);
  bool ok = read_i32(f, &font.line_height) && font.line_height >= 1 && font.line_height <= FONT_MAX_HEIGHT;
  remaining -= 4;
  for (int c = 32; ok && c < 256; ++c) {
    FONT_GLYPH& g = font.glyphs[c];
    ok = read_i32(f, &g.width) && read_i32(f, &g.bytes_per_row) && read_i32(f, &g.left_blank) &&
         read_i32(f, &g.right_blank);
    remaining -= 16;
    // Every number is checked against the others and the file before it drives an
    // allocation, a read or a draw: the rows must hold exactly the glyph's width.
    ok = ok && g.width >= 0 && g.width <= FONT_MAX_GLYPH_WIDTH && g.left_blank >= 0 &&
         g.left_blank <= g.width && g.right_blank >= 0 && g.right_blank <= g.width &&
         (g.bytes_per_row == 0 || (g.width > 0 && g.bytes_per_row == (g.width + 1) / 2));
    if (!ok || g.bytes_per_row == 0) continue;
    const long n = static_cast<long>(font.line_height) * g.bytes_per_row;
    ok = n <= remaining;
    if (!ok) break;
    g.image = static_cast<uint8_t*>(std::malloc(n));
    ok = g.image && std::fread(g.image, 1, n, f) == static_cast<size_t>(n);
    remaining -= n;
  }
  tracked_fclose(f);
  if (!ok) {
    clear_slot(font);
    return 0;
  }
  if (slot == 6 || slot == 7) {
    for (const auto& b : BORROWED_GLYPHS) {
      FONT_GLYPH& target = font.glyphs[b.target];
      const FONT_GLYPH& source = font.glyphs[b.source];
      uint8_t* copy = nullptr;
      if (source.image) {
        const size_t n = static_cast<size_t>(font.line_height) * source.bytes_per_row;
        copy = static_cast<uint8_t*>(std::malloc(n));
        if (!copy) continue;
        std::memcpy(copy, source.image, n);
      }
      std::free(target.image);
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
  if (!valid_slot(font) || !text || position <= 0 || text[position] == 0) return 0;
  const BITMAP_FONT& f = bitmap_fonts[font];
  const FONT_GLYPH& c = f.glyphs[glyph_code(text, position - 1)];
  const FONT_GLYPH& d = f.glyphs[glyph_code(text, position)];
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
          const int a = (col & 1) ? (src[col >> 1] & 0x0F) : (src[col >> 1] >> 4);
          if (a == 0) continue;
          if (a == 15) {
            out[col] = colour;
            continue;
          }
          uint8_t br, bg, bb;
          split_colour(out[col], &br, &bg, &bb);
          out[col] = make_colour((tr * a + br * (15 - a)) / 15, (tg * a + bg * (15 - a)) / 15,
                                 (tb * a + bb * (15 - a)) / 15);
        }
      }
    }
    if (caret == i) column = std::max(pen - 1, x);
    pen += g.width + get_kerning(font, text, i + 1);
  }
  if (caret >= 0 && caret == i) column = pen;
  if (column >= 0) draw_caret(column, y, f.line_height, colour);
}

int save_font(const char* path, const BITMAP_FONT& font) {
  if (!path || font.line_height < 1 || font.line_height > FONT_MAX_HEIGHT) return 0;
  FILE* f = tracked_fopen(path, "wb");
  if (!f) return 0;
  bool ok = write_i32(f, font.line_height);
  for (int c = 32; ok && c < 256; ++c) {
    const FONT_GLYPH& g = font.glyphs[c];
    const int32_t b = g.image ? g.bytes_per_row : 0;
    ok = write_i32(f, g.width) && write_i32(f, b) && write_i32(f, g.left_blank) && write_i32(f, g.right_blank);
    if (ok && b) ok = std::fwrite(g.image, 1, size_t(b) * font.line_height, f) == size_t(b) * font.line_height;
  }
  if (tracked_fclose(f) != 0) ok = false;
  return ok ? 1 : 0;
}
