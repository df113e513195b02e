/*
 * Moves rectangles of 16-bit pixels between files, memory and the back buffer. Loading and
 * grabbing fill the caller's picture when its size fits and otherwise take one from new_picture;
 * saving writes the pixels out with the format words the picture carries. Loading shifts the
 * pixels to the screen's green layout, so screen_pixel_format has to be set by then, and drawing
 * copies rows without converting them.
 */
#include "platform/picture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"

namespace {

// Bytes are widened to unsigned before the shifts, since a top byte of 0x80 or more would not fit
// a signed int.
int32_t get_i32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
void put_i32(uint8_t* p, uint32_t v) {
  p[0] = v & 0xFF;
  p[1] = (v >> 8) & 0xFF;
  p[2] = (v >> 16) & 0xFF;
  p[3] = (v >> 24) & 0xFF;
}

// The side limit also keeps the size arithmetic within int32_t: 4096 x 4096 x 2 is 33554432. Test
// it before multiplying.
bool valid_size(int32_t width, int32_t height) {
  return width >= 1 && width <= PICTURE_MAX_SIDE && height >= 1 && height <= PICTURE_MAX_SIDE;
}

// Puts the position back, so the header read that follows starts where it should. A failure gives
// -1, which fails load_picture's size check.
long file_size(FILE* f) {
  const long here = std::ftell(f);
  if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f);
  if (std::fseek(f, here, SEEK_SET) != 0) return -1;
  return size;
}

}  // namespace

PICTURE* new_picture(int width, int height, const PIXEL_FORMAT* format) {
  if (!valid_size(width, height)) return nullptr;
  auto* pic = static_cast<PICTURE*>(std::calloc(1, sizeof(PICTURE)));
  if (!pic) return nullptr;
  pic->width = width;
  pic->height = height;
  pic->byte_count = width * height * 2;
  pic->format = format ? *format : screen_pixel_format;
  pic->pixels = static_cast<uint16_t*>(std::calloc(1, pic->byte_count));
  if (!pic->pixels) {
    std::free(pic);
    return nullptr;
  }
  return pic;
}

void free_picture(PICTURE* picture) {
  if (!picture) return;
  std::free(picture->pixels);
  std::free(picture);
}

PICTURE* load_picture(const char* path, PICTURE* reuse) {
  if (graphics_closed || !path) return nullptr;
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return nullptr;
  uint8_t header[PICTURE_HEADER_SIZE];
  const long size = file_size(f);
  if (std::fread(header, 1, sizeof header, f) != sizeof header) {
    tracked_fclose(f);
    return nullptr;
  }
  const int32_t width = get_i32(header), height = get_i32(header + 4), count = get_i32(header + 8);
  // Every size is checked against the others and against the file before anything is
  // allocated or read: a damaged header must not drive a huge allocation or a read
  // past the end.
  if (!valid_size(width, height) || count != width * height * 2 ||
      size < PICTURE_HEADER_SIZE + static_cast<long>(count)) {
    tracked_fclose(f);
    return nullptr;
  }
  PIXEL_FORMAT file_format{};
  for (int i = 0; i < 8; ++i) file_format.words[i] = static_cast<uint32_t>(get_i32(header + 16 + 4 * i));

  PICTURE* pic = reuse;
  // A given picture of the right size is filled in place and stays the caller's; only a fresh one
  // is freed here when the read fails.
  const bool fresh = !reuse || reuse->width != width || reuse->height != height || !reuse->pixels;
  if (fresh) {
    pic = new_picture(width, height, &file_format);
    if (!pic) {
      tracked_fclose(f);
      return nullptr;
    }
  }
  if (std::fread(pic->pixels, 1, count, f) != static_cast<size_t>(count)) {
    if (fresh) free_picture(pic);
    tracked_fclose(f);
    return nullptr;
  }
  tracked_fclose(f);
  const int n = width * height;
  for (int i = 0; i < n; ++i) {  // the file is little-endian
    // Both bytes are read before the same element is written, so this works in place.
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&pic->pixels[i]);
    pic->pixels[i] = static_cast<uint16_t>(b[0] | b[1] << 8);
  }
  if (file_format.green_mask() != screen_pixel_format.green_mask()) {
    if (is_565(&screen_pixel_format)) {
      // Red and green move up one bit and green's new lowest bit stays 0: 0x7FFF becomes 0xFFDF.
      for (int i = 0; i < n; ++i) {
        const uint16_t p = pic->pixels[i];
        pic->pixels[i] = static_cast<uint16_t>(((p >> 5) << 6) | (p & 0x1F));
      }
    } else {
      // Red and green move down one bit and green loses its lowest: 0xFFFF becomes 0x7FFF.
      for (int i = 0; i < n; ++i) {
        const uint16_t p = pic->pixels[i];
        pic->pixels[i] = static_cast<uint16_t>(((p >> 1) & 0x7FE0) | (p & 0x1F));
      }
    }
  }
  return pic;
}

PICTURE* grab_picture(int x0, int y0, int x1, int y1, PICTURE* reuse) {
  SCREEN_RECT r;
  if (!clip_to_screen(x0, y0, x1, y1, &r)) return nullptr;
  // The bounds are inclusive. The size is that of the clipped rectangle, so an area partly off
  // screen gives a smaller picture, and reuse is matched against that.
  const int width = r.x1 - r.x0 + 1, height = r.y1 - r.y0 + 1;
  PICTURE* pic = reuse;
  if (!reuse || reuse->width != width || reuse->height != height || !reuse->pixels) {
    pic = new_picture(width, height);
    if (!pic) return nullptr;
  }
  for (int y = 0; y < height; ++y)
    std::memcpy(pic->pixels + y * width, back_buffer + (r.y0 + y) * screen_width + r.x0, width * 2);
  pic->format = screen_pixel_format;
  return pic;
}

void draw_picture(int x, int y, const PICTURE* picture) {
  if (graphics_closed || !back_buffer || !picture || !picture->pixels) return;
  if (picture->width < 1 || picture->height < 1) return;
  SCREEN_RECT r;
  if (!clip_to_screen(x, y, x + picture->width - 1, y + picture->height - 1, &r)) return;
  for (int row = 0; row < picture->height; ++row)
    std::memcpy(back_buffer + (y + row) * screen_width + x, picture->pixels + row * picture->width,
                picture->width * 2);
}

int save_picture(const char* path, const PICTURE* picture) {
  if (!path || !picture || !picture->pixels || !valid_size(picture->width, picture->height)) return 0;
  FILE* f = tracked_fopen(path, "wb");
  if (!f) return 0;
  uint8_t header[PICTURE_HEADER_SIZE] = {};
  put_i32(header, picture->width);
  put_i32(header + 4, picture->height);
  put_i32(header + 8, picture->width * picture->height * 2);
  for (int i = 0; i < 8; ++i) put_i32(header + 16 + 4 * i, picture->format.words[i]);
  bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header;
  const int n = picture->width * picture->height;
  for (int i = 0; ok && i < n; ++i) {
    const uint8_t b[2] = {uint8_t(picture->pixels[i] & 0xFF), uint8_t(picture->pixels[i] >> 8)};
    ok = std::fwrite(b, 1, 2, f) == 2;
  }
  // Buffered bytes may reach the disk only at the close, so its failure counts too. A failed save
  // can leave a partial file.
  if (tracked_fclose(f) != 0) ok = false;
  return ok ? 1 : 0;
}
