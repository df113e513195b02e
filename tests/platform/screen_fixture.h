// A back buffer of the test's own, with the screen colours set, for the drawing tests.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/font.h"
#include "platform/screen.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buffer_.assign(SCREEN_WIDTH * SCREEN_HEIGHT, 0);
    back_buffer = buffer_.data();
    screen_width = SCREEN_WIDTH;
    screen_height = SCREEN_HEIGHT;
    screen_pixel_format = PIXEL_FORMAT_555;
    graphics_closed = 0;
    set_standard_colours();
    saved_scalable_ = scalable_fonts_on;
  }
  void TearDown() override {
    scalable_fonts_on = saved_scalable_;
    free_bitmap_fonts();
    back_buffer = nullptr;
    graphics_closed = 1;
  }
  uint16_t pixel(int x, int y) const { return buffer_[y * SCREEN_WIDTH + x]; }
  void set_pixel(int x, int y, uint16_t v) { buffer_[y * SCREEN_WIDTH + x] = v; }
  // Pixels of the rectangle that differ from the value.
  int count_not(int x0, int y0, int x1, int y1, uint16_t value) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += pixel(x, y) != value;
    return n;
  }
  int count_all_not(uint16_t value) const { return count_not(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, value); }
  void fill(uint16_t v) { buffer_.assign(buffer_.size(), v); }

  std::vector<uint16_t> buffer_;
  int saved_scalable_ = 1;
};
