/*
 * Builds picture files as raw bytes, writes them into a temporary folder and checks what
 * load_picture makes of them, by the returned record and its pixels. One test goes the whole way
 * round instead: screen pixels are grabbed, saved, loaded and drawn elsewhere on the screen. The
 * pictures that come back belong to the test, which hands them to free_picture; a picture passed
 * in for reuse stays the test's own even when the load fails.
 */
#include "platform/picture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "screen_fixture.h"
#include "support/temp_dir.h"

namespace {

// Lowest byte first, whatever the byte order of the machine: 0x7E0 becomes E0 07 00 00.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A picture file built byte by byte, so that any header can be written.
std::vector<uint8_t> picture_bytes(int32_t w, int32_t h, int32_t count, uint32_t green_mask,
                                   const std::vector<uint16_t>& pixels) {
  std::vector<uint8_t> out;
  // Four words here and eight below make a header of 48 bytes before the pixels. Negative sizes
  // wrap to their two's complement form, so -2 is written as FE FF FF FF.
  put32(out, w), put32(out, h), put32(out, count), put32(out, 0);
  // The red mask has to agree with the green one: six bits of green push red up to 0xF800, five
  // bits leave it at 0x7C00.
  const uint32_t red = green_mask == 0x7E0 ? 0xF800 : 0x7C00;
  for (uint32_t v : {0u, 0u, 0u, 0u, red, green_mask, 0x1Fu, 0u}) put32(out, v);
  for (uint16_t p : pixels) out.push_back(p & 0xFF), out.push_back(p >> 8);
  return out;
}

std::string write_file(const TempDir& dir, const char* name, const std::vector<uint8_t>& bytes) {
  const std::string path = dir.file(name);
  FILE* f = std::fopen(path.c_str(), "wb");
  // An empty vector may have a null data pointer, so the write is skipped; fopen has still created
  // a file of zero bytes.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

}  // namespace

using Pictures = ScreenTest;

TEST_F(Pictures, SavedPictureLoadsAndDrawsBack) {
  TempDir dir;
  // A block of 10 x 3 pixels from (100, 50) to (109, 52), holding 0, 1000 and so on up to 29000.
  // The values differ, so a swapped row or column would show.
  for (int i = 0; i < 30; ++i) set_pixel(100 + i % 10, 50 + i / 10, static_cast<uint16_t>(i * 1000));
  PICTURE* grabbed = grab_picture(109, 52, 100, 50);  // corners in any order
  ASSERT_NE(grabbed, nullptr);
  EXPECT_EQ(grabbed->width, 10);
  EXPECT_EQ(grabbed->height, 3);
  // 10 x 3 pixels of two bytes.
  EXPECT_EQ(grabbed->byte_count, 60);
  EXPECT_EQ(grabbed->format.green_mask(), 0x3E0u);
  const std::string path = dir.file("grab.rgn");
  ASSERT_EQ(save_picture(path.c_str(), grabbed), 1);
  PICTURE* loaded = load_picture(path.c_str());
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(std::memcmp(loaded->pixels, grabbed->pixels, 60), 0);
  // The block's last pixel, 29000, was at offset (9, 2) and so must land on (709, 502).
  draw_picture(700, 500, loaded);
  EXPECT_EQ(pixel(709, 502), 29000);
  EXPECT_EQ(pixel(700, 500), 0);
  // 795 + 10 passes column 800, and the picture is then left out whole, not clipped: (795, 11)
  // would otherwise hold 10000.
  draw_picture(795, 10, loaded);  // would cross the right edge
  EXPECT_EQ(pixel(795, 11), 0);
  free_picture(loaded);
  free_picture(grabbed);
  free_picture(nullptr);
}

TEST_F(Pictures, FiveSixFiveFileIsConvertedOnLoad) {
  TempDir dir;
  // Going to 5-5-5 drops the lowest green bit and moves red down by one: 0xFFFF becomes 0x7FFF,
  // 0x07E0 becomes 0x03E0, and blue stays as it is.
  const std::string path = write_file(dir, "p.rgn", picture_bytes(3, 1, 6, 0x7E0, {0xFFFF, 0x07E0, 0x001F}));
  PICTURE* pic = load_picture(path.c_str());
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->pixels[0], 0x7FFF);
  EXPECT_EQ(pic->pixels[1], 0x03E0);
  EXPECT_EQ(pic->pixels[2], 0x001F);
  EXPECT_EQ(pic->format.green_mask(), 0x7E0u);  // the record keeps the file's format
  free_picture(pic);
  // The same pixels under a 5-5-5 header are taken over untouched, even the unused top bit of
  // 0xFFFF.
  const std::string same = write_file(dir, "q.rgn", picture_bytes(3, 1, 6, 0x3E0, {0xFFFF, 0x07E0, 0x001F}));
  pic = load_picture(same.c_str());
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->pixels[0], 0xFFFF);
  EXPECT_EQ(pic->pixels[1], 0x07E0);
  free_picture(pic);
}

TEST_F(Pictures, ReusedOnlyWhenTheSizeMatches) {
  TempDir dir;
  const std::string path = write_file(dir, "p.rgn", picture_bytes(2, 2, 8, 0x3E0, {1, 2, 3, 4}));
  PICTURE* same = new_picture(2, 2);
  PICTURE* other = new_picture(3, 2);
  // A 2 x 2 file fits the 2 x 2 picture, so the same pointer comes back and is freed once, through
  // same.
  EXPECT_EQ(load_picture(path.c_str(), same), same);
  EXPECT_EQ(same->pixels[3], 4);
  // 3 x 2 does not fit, so a new picture is returned and other keeps its size and pixels. There
  // are now two pictures to free.
  PICTURE* fresh = load_picture(path.c_str(), other);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, other);
  EXPECT_EQ(other->width, 3);
  EXPECT_EQ(other->pixels[0], 0);
  free_picture(fresh);
  free_picture(other);
  free_picture(same);
}

TEST_F(Pictures, DamagedFilesAreRefused) {
  TempDir dir;
  const std::vector<uint16_t> four = {1, 2, 3, 4};
  // Several headers agree with themselves, so checking the count against the sides is not enough:
  // 2 x -2 x 2 bytes is -8, and 65536 x 65536 is 2^32, which wraps to the stated 0 in 32 bits. The
  // sides need limits of their own.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"short pixel data", picture_bytes(2, 2, 8, 0x3E0, {1, 2, 3})},
      {"short header", std::vector<uint8_t>(20, 0)},
      {"empty file", {}},
      {"zero width", picture_bytes(0, 2, 0, 0x3E0, {})},
      {"negative height", picture_bytes(2, -2, -8, 0x3E0, four)},
      {"too wide", picture_bytes(4097, 1, 8194, 0x3E0, four)},
      {"count too small", picture_bytes(2, 2, 4, 0x3E0, four)},
      {"count too large", picture_bytes(2, 2, 16, 0x3E0, four)},
      {"huge sides", picture_bytes(65536, 65536, 0, 0x3E0, four)},
  };
  PICTURE* reuse = new_picture(2, 2);
  reuse->pixels[0] = 77;
  for (const Case& c : cases) {
    // The name is used again for each case; opening with "wb" cuts the previous contents away.
    const std::string path = write_file(dir, "bad.rgn", c.bytes);
    EXPECT_EQ(load_picture(path.c_str()), nullptr) << c.what;
    // The 2 x 2 picture matches the size in some of these headers, so the refusal must hold on the
    // reuse path too.
    EXPECT_EQ(load_picture(path.c_str(), reuse), nullptr) << c.what;
  }
  free_picture(reuse);
  EXPECT_EQ(load_picture(dir.file("missing.rgn").c_str()), nullptr);
  EXPECT_EQ(load_picture(nullptr), nullptr);
  graphics_closed = 1;
  // A well-formed file, so the closed graphics are the one reason left for the null result.
  const std::string good = write_file(dir, "good.rgn", picture_bytes(2, 2, 8, 0x3E0, four));
  EXPECT_EQ(load_picture(good.c_str()), nullptr);
}

TEST_F(Pictures, GeneratedPicturesLoad) {
  const std::string data = KV_TEST_DATA;
  for (const char* name : {"DEFAULT_PIC.RGN", "logo.rgn", "splash2.rgn", "splash3.rgn", "stands.rgn"}) {
    PICTURE* pic = load_picture((data + "/" + name).c_str());
    ASSERT_NE(pic, nullptr) << name;
    EXPECT_EQ(pic->width, 800);
    EXPECT_EQ(pic->height, 600);
    free_picture(pic);
  }
  PICTURE* strip = load_picture((data + "/game.mbr").c_str());
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->width, 90);
  EXPECT_EQ(strip->height, 600);
  free_picture(strip);
  // The 5-6-5 sample shows the same bars as the 5-5-5 one once converted.
  PICTURE* a = load_picture((data + "/bars_555.rgn").c_str());
  PICTURE* b = load_picture((data + "/bars_565.rgn").c_str());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->format.green_mask(), 0x7E0u);
  // Comparing bytes works because the pixels of b were converted on loading, although its format
  // still names the 5-6-5 masks.
  EXPECT_EQ(std::memcmp(a->pixels, b->pixels, a->byte_count), 0);
  free_picture(a);
  free_picture(b);
}
