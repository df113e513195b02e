#include "platform/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

// A component brought to 8 bits by repeating its bits below themselves, so that a full
// 5-bit or 6-bit value is 255 as the window shows it (v << 3 | v >> 2, v << 2 | v >> 4).
// The game's own unpacking (split_colour) keeps its 8v and 4v.
uint8_t full_range(uint16_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  int bits = 0;
  while ((mask >> (shift + bits)) & 1) ++bits;
  const uint32_t v = (static_cast<uint32_t>(pixel) & mask) >> shift;
  if (bits >= 8) return static_cast<uint8_t>(v >> (bits - 8));
  const uint32_t top = v << (8 - bits);
  uint32_t out = top;
  for (int s = bits; s < 8; s += bits) out |= top >> s;
  return static_cast<uint8_t>(out);
}

}  // namespace

int write_png_16(const char* path, const uint16_t* pixels, int pitch, int width, int height,
                 uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask) {
  if (!path || !pixels || width <= 0 || height <= 0 || pitch < width) return 0;
  FILE* f = std::fopen(path, "wb");
  if (!f) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return 0;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const uint16_t* line = pixels + static_cast<std::size_t>(y) * pitch;
    for (int x = 0; x < width; ++x) {
      row[x * 3] = full_range(line[x], red_mask);
      row[x * 3 + 1] = full_range(line[x], green_mask);
      row[x * 3 + 2] = full_range(line[x], blue_mask);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0 ? 1 : 0;
}
