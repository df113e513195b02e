// Pictures: rectangles of 16-bit pixels loaded from ".rgn"/".mbr" files or grabbed from
// the back buffer to be put back later.
#pragma once
#include <cstdint>

#include "platform/screen.h"

struct PICTURE {
  int32_t width;
  int32_t height;
  int32_t byte_count;  // width x height x 2
  uint16_t* pixels;    // rows top to bottom, owned by the picture
  PIXEL_FORMAT format; // the screen's for a grabbed picture, the file's for a loaded one
};

// The file: 48-byte header {int32 width, height, byte count, reserved; PIXEL_FORMAT}
// followed by the pixels, little-endian.
constexpr int PICTURE_HEADER_SIZE = 48;
constexpr int PICTURE_MAX_SIDE = 4096;

// A picture to reuse is used only when its width and height equal the new ones;
// otherwise a new one is returned and the given one left alone (the caller frees
// whichever it no longer needs). None on any failure, without a message.
PICTURE* load_picture(const char* path, PICTURE* reuse = nullptr);
PICTURE* grab_picture(int x0, int y0, int x1, int y1, PICTURE* reuse = nullptr);
void draw_picture(int x, int y, const PICTURE* picture);
void free_picture(PICTURE* picture);

// A zeroed picture of the given size and format (the screen's when none); none when the
// size is outside 1..PICTURE_MAX_SIDE or memory runs out.
PICTURE* new_picture(int width, int height, const PIXEL_FORMAT* format = nullptr);
// Writes the picture in the file format; 1 on success.
int save_picture(const char* path, const PICTURE* picture);
