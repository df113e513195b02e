// Writes the game's fonts into a data folder: the seven bitmap fonts, rendered from the
// DejaVu faces with FreeType and written with the game's own ".fnt" writer, and the
// four scalable faces as copies of DejaVu fonts.
//
//   fontgen <output folder> [<DejaVu folder>]
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/font.h"

namespace {

struct FontPlan {
  const char* file;
  const char* face;
  int points;       // at 96 dots per inch
  int line_height;  // the slot's line height, so both font sets lay out alike
  bool lacks_extras;
};

// Slots 1..7.
const FontPlan FONTS[] = {
    {"arial_narrow_10.fnt", "DejaVuSansCondensed.ttf", 10, 15, false},
    {"arial_narrow_11.fnt", "DejaVuSansCondensed.ttf", 11, 18, false},
    {"arial_14.fnt", "DejaVuSans.ttf", 14, 21, false},
    {"arial_16.fnt", "DejaVuSans.ttf", 16, 24, false},
    {"arial_18.fnt", "DejaVuSans.ttf", 18, 27, false},
    {"trade_cond_24_bold.fnt", "DejaVuSansCondensed-Bold.ttf", 24, 39, true},
    {"trade_cond_28_bold.fnt", "DejaVuSansCondensed-Bold.ttf", 28, 45, true},
};

const struct {
  const char* file;
  const char* face;
} FACES[] = {
    {"symbol.ttf", "DejaVuSans.ttf"},
    {"small.ttf", "DejaVuSansCondensed.ttf"},
    {"medium.ttf", "DejaVuSans.ttf"},
    {"large.ttf", "DejaVuSansCondensed-Bold.ttf"},
};

// The codes the display fonts leave out (the game borrows other glyphs for them).
const int DISPLAY_FONT_GAPS[] = {130, 132, 133, 134, 135, 139, 155, 140, 156, 160, 208, 222, 240, 254};

constexpr uint32_t CP1252_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

uint32_t unicode_of(int code) {
  if (code == 127) return 0;
  return code >= 0x80 && code < 0xA0 ? CP1252_HIGH[code - 0x80] : static_cast<uint32_t>(code);
}

// The face's space at the current size, in whole pixels.
int space_width(FT_Face face) {
  const FT_UInt index = FT_Get_Char_Index(face, ' ');
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return 1;
  return std::max(1, static_cast<int>((face->glyph->advance.x + 32) >> 6));
}

bool render_font(FT_Library library, const std::string& face_path, const FontPlan& plan, BITMAP_FONT& font) {
  FT_Face face;
  if (FT_New_Face(library, face_path.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "fontgen: cannot read %s\n", face_path.c_str());
    return false;
  }
  FT_Set_Char_Size(face, 0, plan.points * 64, 96, 96);
  std::memset(&font, 0, sizeof font);
  font.line_height = plan.line_height;
  const int ascender = static_cast<int>((face->size->metrics.ascender + 32) >> 6);
  const int descender = static_cast<int>((-face->size->metrics.descender + 32) >> 6);
  // The ink sits in the middle of the line.
  const int baseline = ascender + (plan.line_height - ascender - descender) / 2;
  const int h = plan.line_height;
  // The game puts three quarters of the space's width between two letters, less the
  // blank columns they have at the facing sides. The face's advance already holds each
  // letter's own side room, so every side counts at least half that gap as blank: the
  // rule then adds nothing inside a word and the letters keep the face's advances, where
  // a letter with ink at its edge ("k", "v") would otherwise stand apart. The space takes
  // the face's own width and is blank throughout, so words sit as the face sets them.
  const int space = space_width(face);
  const int half_gap = (3 * space / 4 + 1) / 2;
  for (int code = 32; code < 256; ++code) {
    FONT_GLYPH& g = font.glyphs[code];
    bool gap = false;
    if (plan.lacks_extras)
      for (int c : DISPLAY_FONT_GAPS) gap = gap || c == code;
    const uint32_t uc = unicode_of(code);
    const FT_UInt index = uc ? FT_Get_Char_Index(face, uc) : 0;
    if (gap || index == 0) continue;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
      continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (code == ' ') {
      g.width = space;
      g.left_blank = g.right_blank = space;
      continue;
    }
    // The coverage in 16 levels, and the columns (from the pen) that keep any ink: a
    // faint edge that rounds to nothing does not widen the glyph past its advance.
    auto level = [&](unsigned row, unsigned col) { return (bm.buffer[row * bm.pitch + col] * 15 + 127) / 255; };
    auto on_line = [&](unsigned row) {
      const int y = baseline - slot->bitmap_top + static_cast<int>(row);
      return y >= 0 && y < h;
    };
    int ink_min = INT32_MAX, ink_max = INT32_MIN;
    for (unsigned row = 0; row < bm.rows; ++row)
      for (unsigned col = 0; col < bm.width; ++col)
        if (on_line(row) && level(row, col)) {
          ink_min = std::min(ink_min, slot->bitmap_left + static_cast<int>(col));
          ink_max = std::max(ink_max, slot->bitmap_left + static_cast<int>(col));
        }
    if (ink_max < ink_min) {
      g.width = std::max(advance, 1);
      g.left_blank = g.right_blank = g.width;
      continue;
    }
    // Ink left of the pen moves the glyph right; ink past the advance widens it.
    const int shift = ink_min < 0 ? -ink_min : 0;
    const int w = std::max(advance, ink_max + 1) + shift;
    g.width = w;
    const int b = (w + 1) / 2;
    g.bytes_per_row = b;
    g.image = static_cast<uint8_t*>(std::calloc(size_t(b) * h, 1));
    for (unsigned row = 0; row < bm.rows; ++row) {
      if (!on_line(row)) continue;
      const int y = baseline - slot->bitmap_top + static_cast<int>(row);
      for (unsigned col = 0; col < bm.width; ++col) {
        const int v = level(row, col);
        if (!v) continue;
        const int x = slot->bitmap_left + shift + static_cast<int>(col);
        g.image[y * b + x / 2] |= static_cast<uint8_t>((x & 1) ? v : v << 4);
      }
    }
    g.left_blank = std::max(ink_min + shift, std::min(half_gap, w));
    g.right_blank = std::max(w - 1 - (ink_max + shift), std::min(half_gap, w));
  }
  FT_Done_Face(face);
  return true;
}

bool copy_file_bytes(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) std::fprintf(stderr, "fontgen: cannot copy %s: %s\n", from.c_str(), ec.message().c_str());
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: fontgen <output folder> [<DejaVu folder>]\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string src = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu";
  std::filesystem::create_directories(out);
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return 1;
  int status = 0;
  for (const FontPlan& plan : FONTS) {
    BITMAP_FONT font;
    if (!render_font(library, src + "/" + plan.face, plan, font)) {
      status = 1;
      continue;
    }
    const std::string path = out + "/" + plan.file;
    if (!save_font(path.c_str(), font)) {
      std::fprintf(stderr, "fontgen: cannot write %s\n", path.c_str());
      status = 1;
    }
    for (FONT_GLYPH& g : font.glyphs) std::free(g.image);
  }
  FT_Done_FreeType(library);
  for (const auto& f : FACES)
    if (!copy_file_bytes(src + "/" + f.face, out + "/" + f.file)) status = 1;
  return status;
}
