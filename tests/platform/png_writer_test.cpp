/*
 * Fills the screen buffer with one colour, has write_screen_png save it, and reads the file back
 * with libpng to compare the RGB bytes. The writer takes its input from the shared back buffer and
 * screen_pixel_format, so both have to be set before the call.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <string>
#include <vector>

#include "screen_fixture.h"
#include "support/temp_dir.h"

namespace {

// The PNG's RGB bytes, row by row; empty when it cannot be read.
std::vector<uint8_t> read_rgb(const std::string& path, int* width, int* height) {
  // libpng's simplified reader wants the structure zeroed and its version set before the first
  // call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Set after the header is read, which fills in a format of its own, and before PNG_IMAGE_SIZE,
  // which works from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks for rows packed without padding, three bytes a pixel.
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return rgb;
}

}  // namespace

class PngWriter : public ScreenTest {
 protected:
  TempDir dir;
};

TEST_F(PngWriter, WhiteScreenIsFullWhite) {
  fill(PIXEL_WHITE);
  const std::string path = dir.file("white.png");
  ASSERT_EQ(write_screen_png(path.c_str()), 1);
  int w = 0, h = 0;
  const std::vector<uint8_t> rgb = read_rgb(path, &w, &h);
  ASSERT_EQ(w, SCREEN_WIDTH);
  ASSERT_EQ(h, SCREEN_HEIGHT);
  ASSERT_EQ(rgb.size(), std::size_t(SCREEN_WIDTH) * SCREEN_HEIGHT * 3);
  for (uint8_t v : rgb) ASSERT_EQ(v, 255);
}

// Each component spans 0..255 as the window shows it; the game's own unpacking stays 8v and 4v.
TEST_F(PngWriter, ComponentsSpanTheFullRange) {
  // Components are scaled to the nearest value, not cut: 16 of 31 is 131.6 and gives 132, 30 of 31
  // gives 247, and 32 of 63 is 129.5 and gives 130.
  struct Case {
    const PIXEL_FORMAT* format;
    uint16_t pixel;
    uint8_t r, g, b;
  } cases[] = {
      {&PIXEL_FORMAT_555, 0x0000, 0, 0, 0},
      {&PIXEL_FORMAT_555, 0x7FFF, 255, 255, 255},
      {&PIXEL_FORMAT_555, 1 << 10 | 16 << 5 | 30, 8, 132, 247},
      {&PIXEL_FORMAT_565, 0xFFFF, 255, 255, 255},
      {&PIXEL_FORMAT_565, 31 << 11 | 1 << 5 | 16, 255, 4, 132},
      {&PIXEL_FORMAT_565, 32 << 5, 0, 130, 0},
  };
  for (const Case& c : cases) {
    screen_pixel_format = *c.format;
    fill(c.pixel);
    const std::string path = dir.file("colour.png");
    ASSERT_EQ(write_screen_png(path.c_str()), 1);
    int w = 0, h = 0;
    const std::vector<uint8_t> rgb = read_rgb(path, &w, &h);
    ASSERT_FALSE(rgb.empty());
    // The screen is one colour, so the first pixel speaks for the rest.
    EXPECT_EQ(rgb[0], c.r) << std::hex << c.pixel;
    EXPECT_EQ(rgb[1], c.g) << std::hex << c.pixel;
    EXPECT_EQ(rgb[2], c.b) << std::hex << c.pixel;
  }
  uint8_t r, g, b;
  split_colour(0x7FFF, &r, &g, &b, &PIXEL_FORMAT_555);
  // 31 * 8 is 248, short of the 255 that the file gets.
  EXPECT_EQ(r, 248);
}

TEST_F(PngWriter, UnwritablePathOrClosedGraphicsGiveZero) {
  EXPECT_EQ(write_screen_png(dir.file("missing/folder/x.png").c_str()), 0);
  EXPECT_EQ(write_screen_png(nullptr), 0);
  back_buffer = nullptr;
  // The path is writable, so the missing buffer alone must make this fail.
  EXPECT_EQ(write_screen_png(dir.file("x.png").c_str()), 0);
}
