// The back buffer: every pixel of the game is drawn here and then shown in the window.
#pragma once
#include <cstdint>

constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 600;

// Eight words: 0..3 reserved, 4 red mask, 5 green mask, 6 blue mask, 7 reserved.
struct PIXEL_FORMAT {
  uint32_t words[8];
  uint32_t red_mask() const { return words[4]; }
  uint32_t green_mask() const { return words[5]; }
  uint32_t blue_mask() const { return words[6]; }
};
static_assert(sizeof(PIXEL_FORMAT) == 32);

// 1 until open_graphics has a back buffer; every primitive does nothing while set.
extern int graphics_closed;
extern uint16_t* back_buffer;  // screen_width x screen_height, rows top to bottom
extern int screen_width;
extern int screen_height;
extern PIXEL_FORMAT screen_pixel_format;  // always 5-5-5
// Set by every present_rect; cleared by the message box once it has drawn itself.
extern int screen_presented;
