/*
 * Checks 16-bit colour packing, the named palette, rectangle clipping and the choice of a readable
 * grey. The packing tests mostly pass a pixel format by hand, while the later ones run on the
 * fixture and depend on globals: screen_pixel_format decides what set_standard_colours stores in
 * the PIXEL_ names. A test that changes the format must refill the names before it reads them.
 */
#include "platform/screen.h"

#include "screen_fixture.h"

// Low bits are dropped, not rounded: 12 becomes 12 >> 3 = 1 in five bits and 12 >> 2 = 3 in six,
// giving 0x0421 and 0x0861, while 7,3,7 falls to 0.
TEST(ColourPacking, BothSixteenBitFormats) {
  struct Case {
    int r, g, b;
    uint16_t p555, p565;
  } cases[] = {
      {255, 255, 255, 0x7FFF, 0xFFFF}, {0, 0, 0, 0, 0},          {255, 0, 0, 0x7C00, 0xF800},
      {0, 255, 0, 0x03E0, 0x07E0},     {0, 0, 255, 0x001F, 0x001F}, {224, 224, 224, 0x739C, 0xE71C},
      {128, 64, 0, 0x4100, 0x8200},    {7, 3, 7, 0, 0},           {12, 12, 12, 0x0421, 0x0861},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(make_colour(c.r, c.g, c.b, &PIXEL_FORMAT_555), c.p555) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(make_colour(c.r, c.g, c.b, &PIXEL_FORMAT_565), c.p565) << c.r << "," << c.g << "," << c.b;
  }
}

TEST(ColourPacking, FiveBitComponentsGiveEightTimesSixBitFourTimes) {
  // Unpacking shifts back without filling the low bits, so 31 gives 248, not 255.
  for (int v = 0; v < 32; ++v) {
    uint8_t r, g, b;
    split_colour(static_cast<uint16_t>(v << 10 | v << 5 | v), &r, &g, &b, &PIXEL_FORMAT_555);
    EXPECT_EQ(r, 8 * v);
    EXPECT_EQ(g, 8 * v);
    EXPECT_EQ(b, 8 * v);
    split_colour(static_cast<uint16_t>(v << 11 | v), &r, &g, &b, &PIXEL_FORMAT_565);
    EXPECT_EQ(r, 8 * v);
    EXPECT_EQ(b, 8 * v);
  }
  for (int v = 0; v < 64; ++v) {
    uint8_t g;
    split_colour(static_cast<uint16_t>(v << 5), nullptr, &g, nullptr, &PIXEL_FORMAT_565);
    EXPECT_EQ(g, 4 * v);
  }
}

TEST(ColourPacking, ScaleClampsEachComponent) {
  EXPECT_EQ(scale_colour(0x7FFF, 200, &PIXEL_FORMAT_555), 0x7FFF);
  // 0x7FFF unpacks to 248 per component, and half of that is 124.
  EXPECT_EQ(scale_colour(0x7FFF, 50, &PIXEL_FORMAT_555), make_colour(124, 124, 124, &PIXEL_FORMAT_555));
  // Blue goes to 200 * 150 / 100 = 300 and is held at 255; red unpacks to 96, becomes 144 and
  // packs to 18, just as 150 does.
  EXPECT_EQ(scale_colour(make_colour(100, 0, 200, &PIXEL_FORMAT_565), 150, &PIXEL_FORMAT_565),
            make_colour(150, 0, 255, &PIXEL_FORMAT_565));
  EXPECT_EQ(scale_colour(0x1234, 0), 0);
}

using ScreenColours = ScreenTest;

TEST_F(ScreenColours, NamedColoursFollowTheScreenFormat) {
  EXPECT_EQ(PIXEL_WHITE, 0x7FFF);
  EXPECT_EQ(PIXEL_ORANGE, 0x7E00);
  EXPECT_EQ(PIXEL_PALE_GREY, PIXEL_LIGHT_GREY);
  EXPECT_EQ(PIXEL_NAVY, make_colour(0, 0, 128));
  screen_pixel_format = PIXEL_FORMAT_565;
  set_standard_colours();
  EXPECT_EQ(PIXEL_WHITE, 0xFFFF);
  EXPECT_EQ(PIXEL_BROWN, 0x8200);
  EXPECT_EQ(PIXEL_TEAL, make_colour(0, 128, 128, &PIXEL_FORMAT_565));
  EXPECT_EQ(PIXEL_GREEN, 0x0400);
}

TEST_F(ScreenColours, ClipToScreenAnswersWholeOrNothing) {
  SCREEN_RECT r;
  EXPECT_EQ(clip_to_screen(0, 0, 799, 599, &r), 1);
  // A refusal still writes the clipped rectangle, so x1 is 799 although the answer is 0.
  EXPECT_EQ(clip_to_screen(0, 0, 800, 599, &r), 0);
  EXPECT_EQ(r.x1, 799);
  EXPECT_EQ(clip_to_screen(30, 40, 10, 20, &r), 1);  // swapped corners are ordered
  EXPECT_EQ(r.x0, 10);
  EXPECT_EQ(r.y0, 20);
  EXPECT_EQ(r.x1, 30);
  EXPECT_EQ(r.y1, 40);
  EXPECT_EQ(clip_to_screen(-1, 0, 10, 10, &r), 0);
  EXPECT_EQ(r.x0, 0);
  EXPECT_EQ(clip_to_screen(0, 0, 10, 10, nullptr), 0);
  graphics_closed = 1;
  EXPECT_EQ(clip_to_screen(0, 0, 10, 10, &r), 0);
}

// A greyed text is a grey that stays readable on each background the widgets use.
TEST_F(ScreenColours, GreyedTextIsAReadableGrey) {
  EXPECT_LT(contrast_ratio(PIXEL_GREY, PIXEL_DARK_GREY), READABLE_CONTRAST);  // the grey the screens used
  // White unpacks to 248 per component here, so the bound sits below the ratio a full 255 would
  // give.
  EXPECT_GT(contrast_ratio(PIXEL_BLACK, PIXEL_WHITE), 19.0);
  for (const uint16_t background : {PIXEL_DARK_GREY, PIXEL_DARK_NAVY, PIXEL_NAVY, PIXEL_BLACK, PIXEL_GREEN,
                                    PIXEL_PALE_GREY, PIXEL_WHITE}) {
    const uint16_t grey = greyed_text_colour(background);
    uint8_t r, g, b;
    split_colour(grey, &r, &g, &b);
    EXPECT_TRUE(r == g && g == b) << std::hex << background;
    EXPECT_GE(contrast_ratio(grey, background), READABLE_CONTRAST) << std::hex << background;
  }
}
