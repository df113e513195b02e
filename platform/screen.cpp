/*
 * Holds the shared state of the 16-bit screen surface and does the colour arithmetic for it.
 * make_colour packs components and split_colour unpacks them, both under the screen's own format
 * when no other is given. set_standard_colours reads screen_pixel_format at the moment of the call
 * and stores finished pixels, so the format has to be settled first. The contrast functions work
 * on unpacked components, and greyed_text_colour uses them to search the greys.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

int graphics_closed = 1;
uint16_t* back_buffer = nullptr;
int screen_width = SCREEN_WIDTH;
int screen_height = SCREEN_HEIGHT;
PIXEL_FORMAT screen_pixel_format = {{0, 0, 0, 0, 0x7C00, 0x3E0, 0x1F, 0}};
int screen_presented = 0;

const PIXEL_FORMAT PIXEL_FORMAT_555 = {{0, 0, 0, 0, 0x7C00, 0x3E0, 0x1F, 0}};
const PIXEL_FORMAT PIXEL_FORMAT_565 = {{0, 0, 0, 0, 0xF800, 0x7E0, 0x1F, 0}};

uint16_t PIXEL_BLACK, PIXEL_WHITE, PIXEL_LIGHT_GREY, PIXEL_RED, PIXEL_DARK_RED, PIXEL_ORANGE,
    PIXEL_BROWN, PIXEL_YELLOW, PIXEL_PALE_YELLOW, PIXEL_GREEN, PIXEL_DARK_GREEN, PIXEL_CYAN,
    PIXEL_PALE_CYAN, PIXEL_BLUE, PIXEL_SKY_BLUE, PIXEL_NAVY, PIXEL_DARK_NAVY, PIXEL_PURPLE,
    PIXEL_DARK_PURPLE, PIXEL_DUSKY_RED, PIXEL_GREY, PIXEL_PALE_GREY, PIXEL_SILVER,
    PIXEL_DARK_GREY, PIXEL_TEAL;

// Corners are inclusive, so the largest x is screen_width - 1. With a width of 800, 810 and 790
// are swapped and clamped to 790..799 and the answer is 0; result still receives the clamped
// corners.
int clip_to_screen(int x0, int y0, int x1, int y1, SCREEN_RECT* result) {
  if (!result) return 0;
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  const int w = screen_width - 1, h = screen_height - 1;
  SCREEN_RECT r{std::clamp(x0, 0, w), std::clamp(y0, 0, h), std::clamp(x1, 0, w), std::clamp(y1, 0, h)};
  *result = r;
  if (graphics_closed || !back_buffer) return 0;
  return r.x0 == x0 && r.y0 == y0 && r.x1 == x1 && r.y1 == y1;
}

namespace {
const PIXEL_FORMAT& format_or_screen(const PIXEL_FORMAT* format) {
  return format ? *format : screen_pixel_format;
}
uint8_t component(uint16_t pixel, uint32_t mask) {
  // The field is brought down to bit 0 first, so a five-bit v gives 8v and a six-bit v 4v.
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const uint32_t field = mask >> shift;
  // A full five-bit field gives 31 * 256 / 32 = 248 and a full six-bit one 252, so unpacked white
  // stays below 255.
  return static_cast<uint8_t>(((static_cast<uint32_t>(pixel & mask) >> shift) * 256) / (field + 1));
}
}  // namespace

// Components are masked to eight bits, not clamped: 256 would become 0, so a caller that computes
// them limits them first.
uint16_t make_colour(int red, int green, int blue, const PIXEL_FORMAT* format) {
  const unsigned r = red & 0xFF, g = green & 0xFF, b = blue & 0xFF;
  if (is_565(&format_or_screen(format)))
    return static_cast<uint16_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
  return static_cast<uint16_t>(((r & 0xF8) << 7) | ((g & 0xF8) << 2) | (b >> 3));
}

void split_colour(uint16_t pixel, uint8_t* red, uint8_t* green, uint8_t* blue, const PIXEL_FORMAT* format) {
  const PIXEL_FORMAT& f = format_or_screen(format);
  if (red) *red = component(pixel, f.red_mask());
  if (green) *green = component(pixel, f.green_mask());
  if (blue) *blue = component(pixel, f.blue_mask());
}

uint16_t scale_colour(uint16_t pixel, int percent, const PIXEL_FORMAT* format) {
  uint8_t c[3];
  split_colour(pixel, &c[0], &c[1], &c[2], format);
  int s[3];
  // Needed before packing: 248 at 200 percent is 496, whose low eight bits would pass for 240.
  for (int i = 0; i < 3; ++i) s[i] = std::clamp(c[i] * percent / 100, 0, 255);
  return make_colour(s[0], s[1], s[2], format);
}

void set_standard_colours() {
  const bool wide = is_565(&screen_pixel_format);
  PIXEL_BLACK = 0;
  PIXEL_WHITE = wide ? 0xFFFF : 0x7FFF;
  PIXEL_LIGHT_GREY = wide ? 0xE71C : 0x739C;
  PIXEL_RED = wide ? 0xF800 : 0x7C00;
  PIXEL_DARK_RED = wide ? 0x8000 : 0x4000;
  PIXEL_ORANGE = wide ? 0xFC00 : 0x7E00;
  PIXEL_BROWN = wide ? 0x8200 : 0x4100;
  PIXEL_YELLOW = wide ? 0xFFE0 : 0x7FE0;
  PIXEL_PALE_YELLOW = wide ? 0xFFF0 : 0x7FF0;
  PIXEL_GREEN = make_colour(0, 128, 0);
  PIXEL_DARK_GREEN = make_colour(0, 64, 0);
  PIXEL_CYAN = make_colour(0, 255, 255);
  PIXEL_PALE_CYAN = make_colour(128, 255, 255);
  PIXEL_BLUE = make_colour(0, 0, 255);
  PIXEL_SKY_BLUE = make_colour(0, 128, 255);
  PIXEL_NAVY = make_colour(0, 0, 128);
  PIXEL_DARK_NAVY = make_colour(0, 0, 96);
  PIXEL_PURPLE = make_colour(128, 0, 128);
  PIXEL_DARK_PURPLE = make_colour(64, 0, 64);
  PIXEL_DUSKY_RED = make_colour(128, 64, 64);
  PIXEL_GREY = make_colour(128, 128, 128);
  PIXEL_PALE_GREY = make_colour(224, 224, 224);
  PIXEL_SILVER = make_colour(192, 192, 192);
  PIXEL_DARK_GREY = make_colour(64, 64, 64);
  PIXEL_TEAL = make_colour(0, 128, 128);
}

namespace {
double relative_luminance(uint16_t pixel) {
  uint8_t c[3];
  split_colour(pixel, &c[0], &c[1], &c[2]);
  double v[3];
  for (int i = 0; i < 3; ++i) {
    const double s = c[i] / 255.0;
    // Undoes the sRGB curve; the straight part near black covers components up to 10.
    v[i] = s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  }
  return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
}
}  // namespace

double contrast_ratio(uint16_t a, uint16_t b) {
  const double la = relative_luminance(a), lb = relative_luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter, and 0.05 keeps
  // black from dividing by zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint16_t greyed_text_colour(uint16_t background) {
  uint16_t best = PIXEL_BLACK;
  double best_ratio = 0;
  // Tries 128, 127, 124, 131, 120, 135 and so on out to 0 and 255, so the first grey to pass is
  // the closest to the middle. In 5-5-5 on white, 128 down to 120 fall short and level 116, stored
  // as 112, passes at about 4.7.
  for (int step = 0; step <= 128; step += 4)
    for (const int level : {128 - step, 127 + step}) {
      const uint16_t grey = make_colour(std::clamp(level, 0, 255), std::clamp(level, 0, 255), std::clamp(level, 0, 255));
      const double ratio = contrast_ratio(grey, background);
      if (ratio >= READABLE_CONTRAST) return grey;
      // Used if no grey reaches the limit: the highest ratio wins, and the earlier level on a tie.
      if (ratio > best_ratio) best = grey, best_ratio = ratio;
    }
  return best;
}
