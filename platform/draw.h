// Drawing primitives: lines, rectangles, masks, shading, fades, styled boxes, circles and
// text placed in a rectangle. Each draws a rectangle wholly on the screen or nothing,
// does nothing while the graphics are closed, and only writes the back buffer (fade_rect
// alone presents, through the presenter installed by the window layer).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr int LINE_DASHED = 1;
constexpr int LINE_SOLID = 2;
constexpr int RECT_DASHED = 1;
constexpr int RECT_SOLID = 2;
constexpr int RECT_FILLED = 4;

// Box flags of draw_box; widget styles and remote display messages carry these numbers.
constexpr uint32_t BOX_SHADE = 0x2;
constexpr uint32_t BOX_HGRADIENT = 0x4;
constexpr uint32_t BOX_VGRADIENT = 0x8;
constexpr uint32_t BOX_FILL = 0x10;
constexpr uint32_t BOX_FRAME = 0x20;
constexpr uint32_t BOX_PRESSED = 0x40;
constexpr uint32_t BOX_UNDERLINE = 0x80;
constexpr uint32_t BOX_FLAT_FRAME = 0x200;
constexpr uint32_t BOX_LINE = 0x400;
constexpr uint32_t BOX_FOCUS = 0x800;
constexpr uint32_t BOX_SCREEN_COLOUR = 0x1000;
constexpr uint32_t BOX_DASHED = 0x2000;
constexpr uint32_t BOX_LINE_HORIZONTAL = 0x4000;
constexpr uint32_t BOX_LINE_TOP = 0x8000;
constexpr uint32_t BOX_ROUND = 0x10000;
constexpr uint32_t BOX_INSET_END = 0x20000;
constexpr uint32_t BOX_INSET_START = 0x40000;
constexpr uint32_t BOX_GROOVE = 0x1000000;

// Text flags of draw_text_in_rect; other bits are ignored.
constexpr int TEXT_LEFT = 0x1;
constexpr int TEXT_TOP = 0x2;
constexpr int TEXT_EMBOSSED = 0x20;
constexpr int TEXT_RIGHT = 0x40;
constexpr int TEXT_PASSWORD = 0x80;
constexpr int TEXT_WRAP = 0x100;
constexpr int TEXT_LINE_SIZE = 252;  // one built line, terminator included

// One line of a text laid out in a width: where it begins in the text, and what it shows.
struct TEXT_LINE {
  int start;
  std::string text;
};
using TEXT_MEASURE = std::function<int(const char*)>;
// The lines of the text in the width, as measure gives a line's width ('\n' always ends
// one). Wrapped, a line breaks at its last blank that fits (the blanks there go), and
// inside a word only when the word alone is wider than the width; unwrapped, a line is cut
// where it stops fitting. A line keeps at least its first character, and at most
// TEXT_LINE_SIZE - 1.
std::vector<TEXT_LINE> lay_out_text(const char* text, int width, bool wrap, const TEXT_MEASURE& measure);
std::vector<TEXT_LINE> lay_out_text(int font, const char* text, int width, bool wrap);

void draw_line(int x0, int y0, int x1, int y1, int style, uint16_t colour);
void fill_rect(int x0, int y0, int x1, int y1, int style, uint16_t colour);
// mask: width byte, height byte, then height rows of width bytes (non-zero = paint).
void draw_mask(int x, int y, uint16_t colour, const uint8_t* mask);
void shade_rect(int x0, int y0, int x1, int y1);
void fade_rect(int x0, int y0, int x1, int y1, int steps);
void draw_box(int x0, int y0, int x1, int y1, uint32_t flags, uint16_t colour, uint16_t second_colour);
// style 4 filled, 2 solid outline, 1 dashed outline.
void draw_circle(int x0, int y0, int x1, int y1, int style, uint16_t colour);
int rect_overlap_area(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                      int bottom2);
void draw_text_in_rect(int x0, int y0, int x1, int y1, int flags, int font, uint16_t colour, const char* text,
                       int caret = -1);

// How fade_rect shows each frame: the window layer installs its present_rect here.
using PRESENT_FUNCTION = void (*)(int x0, int y0, int x1, int y1);
void set_presenter(PRESENT_FUNCTION present);
