// Writes a picture of 16-bit pixels as an 8-bit RGB PNG (screenshots and test cards).
#pragma once
#include <cstdint>

// pixels holds height rows of pitch pixels, top to bottom; the masks say where each
// component sits in a pixel. 1 on success; 0 when the file cannot be written.
int write_png_16(const char* path, const uint16_t* pixels, int pitch, int width, int height,
                 uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask);
