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

// Green mask of a 5-6-5 record; any other green mask means 5-5-5.
constexpr uint32_t GREEN_MASK_565 = 0x7E0;
inline bool is_565(const PIXEL_FORMAT* format) { return format && format->green_mask() == GREEN_MASK_565; }
extern const PIXEL_FORMAT PIXEL_FORMAT_555;
extern const PIXEL_FORMAT PIXEL_FORMAT_565;

// Orders the corners and clamps them into the screen; 1 only when nothing was clamped
// (0 too while the graphics are closed or without a result). Every primitive draws
// nothing at all for an answer of 0: a rectangle is drawn whole or not at all.
struct SCREEN_RECT {
  int x0, y0, x1, y1;
};
int clip_to_screen(int x0, int y0, int x1, int y1, SCREEN_RECT* result);

// Packing and unpacking by a pixel format (the screen's when none is given).
uint16_t make_colour(int red, int green, int blue, const PIXEL_FORMAT* format = nullptr);
uint16_t scale_colour(uint16_t pixel, int percent, const PIXEL_FORMAT* format = nullptr);
void split_colour(uint16_t pixel, uint8_t* red, uint8_t* green, uint8_t* blue,
                  const PIXEL_FORMAT* format = nullptr);

// The named screen colours, computed for the screen's format when the graphics open.
extern uint16_t PIXEL_BLACK, PIXEL_WHITE, PIXEL_LIGHT_GREY, PIXEL_RED, PIXEL_DARK_RED,
    PIXEL_ORANGE, PIXEL_BROWN, PIXEL_YELLOW, PIXEL_PALE_YELLOW, PIXEL_GREEN, PIXEL_DARK_GREEN,
    PIXEL_CYAN, PIXEL_PALE_CYAN, PIXEL_BLUE, PIXEL_SKY_BLUE, PIXEL_NAVY, PIXEL_DARK_NAVY,
    PIXEL_PURPLE, PIXEL_DARK_PURPLE, PIXEL_DUSKY_RED, PIXEL_GREY, PIXEL_PALE_GREY, PIXEL_SILVER,
    PIXEL_DARK_GREY, PIXEL_TEAL;
void set_standard_colours();

// The contrast of two colours as the accessibility guidelines measure it (1 to 21).
double contrast_ratio(uint16_t a, uint16_t b);
constexpr double READABLE_CONTRAST = 4.5;
// The grey of a greyed text on the background: the one nearest the middle grey that stays
// readable there. A greyed widget of its own fill takes PIXEL_DARK_GREY.
uint16_t greyed_text_colour(uint16_t background);
