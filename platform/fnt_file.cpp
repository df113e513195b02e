/*
 * Turns a byte stream into a BITMAP_FONT and back. read_fnt pulls its bytes from an FNT_SOURCE;
 * read_fnt_file wraps an open FILE in one and leaves closing it to the caller. The reader zeroes
 * the font before it takes the first byte, so old images must be freed beforehand, and a failure
 * hands back a zeroed font. Images come from malloc and belong to the font until free_fnt.
 */
#include "platform/fnt_file.h"

#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/le_bytes.h"

namespace {

bool read_i32(FNT_SOURCE& source, int32_t* out) {
  uint8_t b[4];
  if (!source.read(b, 4)) return false;
  *out = read_le32(b);
  return true;
}

bool write_i32(FILE* f, int32_t v) {
  uint8_t b[4];
  write_le32(b, v);
  return std::fwrite(b, 1, 4, f) == 4;
}

class FileSource : public FNT_SOURCE {
 public:
  explicit FileSource(std::FILE* f) : f_(f) {
    // Seeks to the end and back, so the caller's position is kept. If a step fails, left_ stays -1
    // and read refuses.
    const long here = std::ftell(f);
    if (here >= 0 && std::fseek(f, 0, SEEK_END) == 0) {
      const long end = std::ftell(f);
      if (end >= here && std::fseek(f, here, SEEK_SET) == 0) left_ = end - here;
    }
  }
  bool read(void* out, std::size_t n) override {
    // The sign is tested first: -1 cast to unsigned would be huge and pass the comparison.
    if (left_ < 0 || static_cast<unsigned long long>(left_) < n) return false;
    if (std::fread(out, 1, n, f_) != n) return false;
    left_ -= static_cast<long long>(n);
    return true;
  }
  long long bytes_left() override { return left_; }

 private:
  std::FILE* f_;
  long long left_ = -1;
};

}  // namespace

void free_fnt(BITMAP_FONT* font) {
  if (!font) return;
  for (FONT_GLYPH& g : font->glyphs) std::free(g.image);
  std::memset(font, 0, sizeof *font);
}

FntResult read_fnt(FNT_SOURCE& source, BITMAP_FONT* font) {
  if (!font) return FntResult::bad_value;
  std::memset(font, 0, sizeof *font);
  FntResult result = FntResult::ok;
  if (!read_i32(source, &font->line_height))
    result = FntResult::short_read;
  else if (font->line_height < 1 || font->line_height > FONT_MAX_HEIGHT)
    result = FntResult::bad_value;
  for (int c = 32; result == FntResult::ok && c < 256; ++c) {
    FONT_GLYPH& g = font->glyphs[c];
    if (!read_i32(source, &g.width) || !read_i32(source, &g.bytes_per_row) || !read_i32(source, &g.left_blank) ||
        !read_i32(source, &g.right_blank)) {
      result = FntResult::short_read;
      break;
    }
    // The rows must hold exactly the glyph's width.
    if (g.width < 0 || g.width > FONT_MAX_GLYPH_WIDTH || g.left_blank < 0 || g.left_blank > g.width ||
        g.right_blank < 0 || g.right_blank > g.width ||
        (g.bytes_per_row != 0 && (g.width == 0 || g.bytes_per_row != (g.width + 1) / 2))) {
      // A glyph 7 pixels wide needs (7 + 1) / 2 = 4 bytes a row; 3 or 5 ends here, while 0 means
      // no image.
      result = FntResult::bad_value;
      break;
    }
    if (g.bytes_per_row == 0) continue;
    const long long n = static_cast<long long>(font->line_height) * g.bytes_per_row;
    const long long left = source.bytes_left();
    if (left >= 0 && n > left) {
      result = FntResult::short_read;
      break;
    }
    g.image = static_cast<uint8_t*>(std::malloc(static_cast<std::size_t>(n)));
    if (!g.image) {
      result = FntResult::no_memory;
      break;
    }
    // The image already hangs on its glyph, so a short read ends the loop and free_fnt below
    // releases it too.
    if (!source.read(g.image, static_cast<std::size_t>(n))) result = FntResult::short_read;
  }
  if (result != FntResult::ok) free_fnt(font);
  return result;
}

FntResult read_fnt_file(std::FILE* file, BITMAP_FONT* font) {
  if (!file) return FntResult::short_read;
  FileSource source(file);
  return read_fnt(source, font);
}

int save_font(const char* path, const BITMAP_FONT& font) {
  if (!path || font.line_height < 1 || font.line_height > FONT_MAX_HEIGHT) return 0;
  FILE* f = tracked_fopen(path, "wb");
  if (!f) return 0;
  bool ok = write_i32(f, font.line_height);
  for (int c = 32; ok && c < 256; ++c) {
    const FONT_GLYPH& g = font.glyphs[c];
    // Without an image the row size is written as 0, or the reader would expect pixels that never
    // follow.
    const int32_t b = g.image ? g.bytes_per_row : 0;
    ok = write_i32(f, g.width) && write_i32(f, b) && write_i32(f, g.left_blank) && write_i32(f, g.right_blank);
    if (ok && b) ok = std::fwrite(g.image, 1, size_t(b) * font.line_height, f) == size_t(b) * font.line_height;
  }
  // Buffered bytes may reach the disk only at the close, so its result counts.
  if (tracked_fclose(f) != 0) ok = false;
  return ok ? 1 : 0;
}
