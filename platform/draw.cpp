/*
 * Draws lines, rectangles, circles, masks, gradients and text as 16-bit pixels straight into
 * back_buffer. The shape functions first pass their corners to clip_to_screen, give up when it
 * returns false, and treat both corners as part of the shape. draw_box combines the simpler shapes
 * according to its flags, and draw_text_in_rect places the lines that lay_out_text has broken up.
 * Only fade_rect calls the presenter, once per step; the other functions just change the buffer.
 */
#include "platform/draw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/font.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace {

PRESENT_FUNCTION g_present = nullptr;

// Does no bounds check: x and y must already lie on the screen.
inline void put(int x, int y, uint16_t colour) { back_buffer[y * screen_width + x] = colour; }

// A dash is 4 pixels drawn and 2 skipped, counted from the first pixel.
inline bool dash_on(int counter) { return counter % 6 < 4; }

void present(int x0, int y0, int x1, int y1) {
  if (g_present) g_present(x0, y0, x1, y1);
}

}  // namespace

// Null is accepted and turns presenting off; fade_rect then still runs through its steps in the
// buffer.
void set_presenter(PRESENT_FUNCTION present_function) { g_present = present_function; }

void draw_line(int x0, int y0, int x1, int y1, int style, uint16_t colour) {
  SCREEN_RECT r;
  if (!clip_to_screen(x0, y0, x1, y1, &r)) return;
  // Without bit 0x2 the line is dashed, whatever the other bits say.
  const bool solid = style & 0x2;
  if (y0 == y1) {
    // Dashes count from the left end of the clipped span, so the order in which the ends were
    // given doesn't move them.
    for (int x = r.x0, n = 0; x <= r.x1; ++x, ++n)
      if (solid || dash_on(n)) put(x, y0, colour);
    return;
  }
  if (x0 == x1) {
    for (int y = r.y0, n = 0; y <= r.y1; ++y, ++n)
      if (solid || dash_on(n)) put(x0, y, colour);
    return;
  }
  const bool steep = std::abs(x1 - x0) < std::abs(y1 - y0);
  // Major coordinate a, minor b; the ends are swapped so that a increases.
  int a0 = steep ? y0 : x0, b0 = steep ? x0 : y0, a1 = steep ? y1 : x1, b1 = steep ? x1 : y1;
  if (a0 > a1) {
    std::swap(a0, a1);
    std::swap(b0, b1);
  }
  // Neither difference can be zero, as level and upright lines have already returned, so step
  // always has a real direction.
  const int major = a1 - a0, minor = std::abs(b1 - b0), step = b1 > b0 ? 1 : -1;
  // Bresenham's method in whole numbers: b moves when decision reaches zero. From (0,0) to (5,2),
  // major is 5, minor 2 and decision starts at -1; b then runs 0, 0, 1, 1, 2, 2 and ends exactly
  // on the far point.
  int decision = 2 * minor - major;
  int b = b0;
  steep ? put(b, a0, colour) : put(a0, b, colour);
  for (int a = a0 + 1, n = 1; a <= a1; ++a, ++n) {
    if (decision >= 0) {
      b += step;
      decision -= 2 * major;
    }
    decision += 2 * minor;
    if (solid || dash_on(n)) steep ? put(b, a, colour) : put(a, b, colour);
  }
}

void fill_rect(int x0, int y0, int x1, int y1, int style, uint16_t colour) {
  SCREEN_RECT r;
  if (!clip_to_screen(x0, y0, x1, y1, &r)) return;
  // Either low bit asks for an outline, with 0x1 (dashed) winning over 0x2; with neither the
  // rectangle is filled. The outline follows the clipped rectangle r, and its dashes start afresh
  // on each side.
  if (style & 0x3) {
    const int line = (style & 0x1) ? LINE_DASHED : LINE_SOLID;
    draw_line(r.x0, r.y0, r.x1, r.y0, line, colour);
    draw_line(r.x1, r.y0, r.x1, r.y1, line, colour);
    draw_line(r.x1, r.y1, r.x0, r.y1, line, colour);
    draw_line(r.x0, r.y1, r.x0, r.y0, line, colour);
    return;
  }
  for (int y = r.y0; y <= r.y1; ++y) std::fill_n(back_buffer + y * screen_width + r.x0, r.x1 - r.x0 + 1, colour);
}

// The mask starts with a byte for the width and one for the height, then has one byte per pixel,
// row by row; nonzero bytes are painted and zero bytes leave the buffer as it was.
void draw_mask(int x, int y, uint16_t colour, const uint8_t* mask) {
  if (!mask) return;
  const int w = mask[0], h = mask[1];
  SCREEN_RECT r;
  // An empty mask is turned away before clipping, because its far corner x + w - 1 would fall
  // before x.
  if (w == 0 || h == 0 || !clip_to_screen(x, y, x + w - 1, y + h - 1, &r)) return;
  const uint8_t* bits = mask + 2;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (bits[j * w + i]) put(x + i, y + j, colour);
}

void shade_rect(int x0, int y0, int x1, int y1) {
  static std::vector<uint16_t> table;
  static uint32_t table_green = 0;
  SCREEN_RECT r;
  if (!clip_to_screen(x0, y0, x1, y1, &r)) return;
  // The table holds the 60 percent shade of every possible pixel value and is kept between calls.
  // Shades depend on the pixel layout, so a changed green mask forces a rebuild.
  if (table.empty() || table_green != screen_pixel_format.green_mask()) {
    table.resize(65536);
    for (int v = 0; v < 65536; ++v) table[v] = scale_colour(static_cast<uint16_t>(v), 60);
    table_green = screen_pixel_format.green_mask();
  }
  for (int y = r.y0; y <= r.y1; ++y) {
    uint16_t* row = back_buffer + y * screen_width;
    for (int x = r.x0; x <= r.x1; ++x) row[x] = table[row[x]];
  }
}

// Positive steps fade in from 0 to 100 percent, negative ones fade out to 0, and zero does
// nothing. Both ends are shown, so n steps give n + 1 frames: with steps = 4 the scales are 0, 25,
// 50, 75 and 100. Nothing here waits between frames.
void fade_rect(int x0, int y0, int x1, int y1, int steps) {
  if (steps == 0) return;
  const int n = std::abs(steps);
  PICTURE* target = grab_picture(x0, y0, x1, y1);
  if (!target) return;
  SCREEN_RECT r;
  clip_to_screen(x0, y0, x1, y1, &r);
  const int count = target->width * target->height;
  // One table of n + 1 shades per distinct colour of the image.
  std::vector<int32_t> table_of;
  std::vector<uint16_t> shades;
  std::vector<int32_t> first_shade;  // each pixel's first shade, found once for all the steps
  try {
    // -1 marks a colour not met yet; other entries are the index of its first shade. With n = 4
    // the second distinct colour starts at 5.
    table_of.assign(65536, -1);
    for (int i = 0; i < count; ++i) {
      const uint16_t v = target->pixels[i];
      if (table_of[v] >= 0) continue;
      table_of[v] = static_cast<int32_t>(shades.size());
      for (int k = 0; k <= n; ++k)
        shades.push_back(scale_colour(v, steps > 0 ? 100 * k / n : 100 * (n - k) / n));
    }
    first_shade.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) first_shade[i] = table_of[target->pixels[i]];
  } catch (const std::bad_alloc&) {
    // Nothing has been painted yet, so running out of memory leaves the screen as it was.
    free_picture(target);
    return;
  }
  for (int k = 0; k <= n; ++k) {
    // Moving the base by k makes each pixel's first-shade index land on its shade for step k, so
    // the tables need no recalculation.
    const uint16_t* shade = shades.data() + k;
    const int32_t* first = first_shade.data();
    for (int j = 0; j < target->height; ++j, first += target->width) {
      uint16_t* row = back_buffer + (r.y0 + j) * screen_width + r.x0;
      for (int i = 0; i < target->width; ++i) row[i] = shade[first[i]];
    }
    present(r.x0, r.y0, r.x1, r.y1);
  }
  free_picture(target);
}

void draw_circle(int x0, int y0, int x1, int y1, int style, uint16_t colour) {
  SCREEN_RECT r;
  if (!clip_to_screen(x0, y0, x1, y1, &r)) return;
  x0 = r.x0, y0 = r.y0, x1 = r.x1, y1 = r.y1;
  // The height alone sets the radius: rows 0 to 20 give radius 9 around row 10. A box up to three
  // rows high gives radius 0, and nothing is drawn.
  const int radius = (y1 - y0 - 1) / 2;
  const int cx = x0 + 1 + (x1 - x0 - 1) / 2, cy = y0 + 1 + (y1 - y0 - 1) / 2;
  const bool filled = style & 0x4, dashed = !filled && !(style & 0x2);
  const int rows = y1 - y0 + 1;
  std::vector<int> left, right;
  if (filled) {
    // Left beyond right marks a row without points, which the final loop skips. The starting
    // values serve columns up to 800.
    left.assign(rows, 800);
    right.assign(rows, 0);
  }
  // The box lies wholly on the screen, so every point kept inside it is in the buffer.
  auto plot = [&](int px, int py) {
    if (px < x0 || px > x1 || py < y0 || py > y1) return;
    if (filled) {
      left[py - y0] = std::min(left[py - y0], px);
      right[py - y0] = std::max(right[py - y0], px);
    } else {
      put(px, py, colour);
    }
  };
  auto plot8 = [&](int a, int b) {
    plot(cx + a, cy + b), plot(cx - a, cy + b), plot(cx + a, cy - b), plot(cx - a, cy - b);
    plot(cx + b, cy + a), plot(cx - b, cy + a), plot(cx + b, cy - a), plot(cx - b, cy - a);
  };
  // One eighth of the circle is walked and plot8 mirrors it. For radius 3 the points are (0,3) and
  // (1,3), then (2,2) from the call after the loop.
  int x = 0, y = radius, decision = 3 - 2 * radius, counter = 0;
  while (x < y) {
    if (!dashed || dash_on(counter)) plot8(x, y);
    ++counter;
    if (decision >= 0) {
      // Uses y from before the decrement; swapping the two statements would bend the curve.
      decision += 4 * (x - y) + 10;
      --y;
    } else {
      decision += 4 * x + 6;
    }
    ++x;
  }
  if (y != 0 && (!dashed || dash_on(counter))) plot8(y, y);
  if (filled)
    for (int j = 0; j < rows; ++j)
      if (left[j] <= right[j]) draw_line(left[j], y0 + j, right[j], y0 + j, LINE_SOLID, colour);
}

// Paints in layers: interior, then border, then groove and focus frame. Within the interior, shade
// wins over fill, fill over the gradients; within the border, frame wins over underline, underline
// over line. second_colour is used only for a round frame.
void draw_box(int x0, int y0, int x1, int y1, uint32_t flags, uint16_t colour, uint16_t second_colour) {
  if (graphics_closed || !back_buffer) return;
  // A corner-to-corner line keeps its direction: rising when exactly one pair is swapped.
  const bool rising = (x0 > x1) != (y0 > y1);
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  // The insets rely on the ordered corners to move inwards.
  if (flags & BOX_INSET_END) x1 -= 2, y1 -= 2;
  if (flags & BOX_INSET_START) x0 += 2, y0 += 2;
  if (flags & BOX_SCREEN_COLOUR) {
    SCREEN_RECT p;
    // Sampled before anything is painted, at the corner left after the insets.
    colour = clip_to_screen(x0, y0, x0, y0, &p) ? back_buffer[y0 * screen_width + x0] : 0;
  }
  const int line = (flags & BOX_DASHED) ? LINE_DASHED : LINE_SOLID;
  if (flags & BOX_SHADE) {
    shade_rect(x0, y0, x1, y1);
  } else if (flags & BOX_FILL) {
    if (flags & BOX_ROUND)
      draw_circle(x0, y0, x1, y1, RECT_FILLED, colour);
    else
      fill_rect(x0, y0, x1, y1, RECT_FILLED, colour);
  } else if (flags & BOX_HGRADIENT) {
    SCREEN_RECT r;
    if (clip_to_screen(x0, y0, x1, y1, &r)) {
      // Measured on the unclipped box, so a box partly off the screen keeps its gradient. A span
      // of 4 gives 100, 75, 50, 25 and 0 percent.
      const int span = x1 - x0;
      for (int i = 0; i <= span; ++i)  // one column wide: the colour itself
        draw_line(x0 + i, y0, x0 + i, y1, LINE_SOLID, span ? scale_colour(colour, 100 - 100 * i / span) : colour);
    }
  } else if (flags & BOX_VGRADIENT) {
    SCREEN_RECT r;
    if (clip_to_screen(x0, y0, x1, y1, &r)) {
      const int span = y1 - y0;
      for (int i = 0; i <= span; ++i)
        draw_line(x0, y0 + i, x1, y0 + i, LINE_SOLID, span ? scale_colour(colour, 100 - 100 * i / span) : colour);
    }
  }
  // Only the bevel, underline and groove shades come from base; fills, flat frames and lines keep
  // a zero colour.
  const uint16_t base = colour ? colour : PIXEL_NAVY;
  if (flags & BOX_FRAME) {
    if (flags & BOX_ROUND) {
      draw_circle(x0, y0, x1, y1, line, second_colour);
    } else if (flags & BOX_FLAT_FRAME) {
      fill_rect(x0, y0, x1, y1, line, colour);
    } else {
      const int t = (x1 - x0 >= 50 && y1 - y0 >= 50 && y1 < 100 && (flags & BOX_FILL)) ? 4 : 2;
      // Rings go from the inside out with growing contrast: for t = 2, light is 133 then 166
      // percent and dark 67 then 34.
      for (int i = 0; i < t; ++i) {
        uint16_t light = scale_colour(base, 100 + 66 * (i + 1) / t);
        uint16_t dark = scale_colour(base, 100 - 66 * (i + 1) / t);
        if (flags & BOX_PRESSED) std::swap(light, dark);
        const int d = t - 1 - i;
        draw_line(x0 + d, y0 + d, x1 - d, y0 + d, LINE_SOLID, light);
        draw_line(x0 + d, y0 + d, x0 + d, y1 - d, LINE_SOLID, light);
        // The dark edges stop one pixel short, leaving the shared corners to the light ones.
        draw_line(x1 - d, y1 - d, x0 + d + 1, y1 - d, LINE_SOLID, dark);
        draw_line(x1 - d, y1 - d, x1 - d, y0 + d + 1, LINE_SOLID, dark);
      }
    }
  } else if (flags & BOX_UNDERLINE) {
    draw_line(x0 + 2, y1, x1 - 2, y1, LINE_DASHED, scale_colour(base, 90));
  } else if (flags & BOX_LINE) {
    if (flags & BOX_LINE_HORIZONTAL) {
      const int y = (flags & BOX_LINE_TOP) ? y0 : y0 + (y1 - y0) / 2;
      draw_line(x0, y, x1, y, line, colour);
    } else if (rising) {
      draw_line(x0, y1, x1, y0, line, colour);
    } else {
      draw_line(x0, y0, x1, y1, line, colour);
    }
  }
  if (flags & BOX_GROOVE) {
    const int m = y0 + (y1 - y0) / 2;
    draw_line(x0 + 2, m, x1 - 2, m, LINE_SOLID, scale_colour(base, 66));
    draw_line(x0 + 2, m + 1, x1 - 2, m + 1, LINE_SOLID, scale_colour(base, 133));
  }
  if (flags & BOX_FOCUS) fill_rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, RECT_SOLID, PIXEL_YELLOW);
}

// Here right and bottom are exclusive, so rectangles that merely touch overlap by 0. Spans 0 to 10
// and 5 to 15, both 10 high, give 50.
int rect_overlap_area(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2) {
  const int w = std::min(right1, right2) - std::max(left1, left2);
  const int h = std::min(bottom1, bottom2) - std::max(top1, top2);
  return (w <= 0 || h <= 0) ? 0 : w * h;
}

// Fills each line with as many characters as fit. Each result carries the offset in the text where
// its line starts; null or empty text gives no lines.
std::vector<TEXT_LINE> lay_out_text(const char* text, int width, bool wrap, const TEXT_MEASURE& measure) {
  std::vector<TEXT_LINE> lines;
  if (!text) return lines;
  // Most texts are one line that fits: measured once, not character by character.
  const std::size_t n = std::strlen(text);
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 32; };
  if (n > 0 && n < TEXT_LINE_SIZE && std::none_of(text, text + n, control) && measure(text) <= width) {
    lines.push_back({0, text});
    return lines;
  }
  std::string line;
  std::vector<int> at;  // where each character of the line is in the text
  int start = 0;
  bool open = false, cut = false;
  // A line ended by a break loses its blanks at the end; one ended by the text or '\n' keeps them.
  auto store = [&](std::size_t keep, bool at_break = false) {
    // All of keep leaves the working line, even blanks trimmed from the stored copy; what remains
    // begins the next line.
    std::size_t shown = std::min(keep, line.size());
    while (at_break && shown > 0 && line[shown - 1] == ' ') --shown;
    lines.push_back({start, line.substr(0, shown)});
    line.erase(0, keep);
    at.erase(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(std::min(keep, at.size())));
    cut = false;
  };
  for (int i = 0; text[i];) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!open) start = i, open = true;
    if (c == '\n') {
      store(line.size());
      open = false;
      ++i;
      continue;
    }
    // Control characters are dropped, which is why offsets come from at and not from the line's
    // length. Once an unwrapped line is cut, everything up to the next '\n' is skipped.
    if (c < 32 || cut) {
      ++i;
      continue;
    }
    bool fits = line.size() < TEXT_LINE_SIZE - 1;
    if (fits) {
      line.push_back(static_cast<char>(c));
      // A lone character is accepted however wide it is; otherwise a narrow width would loop
      // forever.
      fits = line.size() == 1 || measure(line.c_str()) <= width;
      if (!fits) line.pop_back();
    }
    if (fits) {
      at.push_back(i++);
      continue;
    }
    if (!wrap) {
      cut = true;
      ++i;
      continue;
    }
    // Break after the line's last blank that follows a word; the rest of the word moves on.
    std::size_t blank = line.find_last_of(' ');
    // An overflowing blank means that the line already ends on a whole word. Otherwise, with room
    // for four characters, "ab cd" stores "ab" and carries "c" over with start 3; i stays on 'd',
    // which is tried again.
    if (c == ' ') blank = line.size();
    const bool at_blank = blank != std::string::npos && line.find_first_not_of(' ') < blank;
    store(at_blank ? blank : line.size(), true);
    if (at_blank) {
      while (!line.empty() && line[0] == ' ') line.erase(0, 1), at.erase(at.begin());
      if (c == ' ')
        while (text[i] == ' ') ++i;
    }
    start = at.empty() ? i : at.front();
  }
  // Blanks skipped at a final break leave start on the terminator, so no empty line is added.
  if (open && (!line.empty() || text[start])) store(line.size());
  return lines;
}

std::vector<TEXT_LINE> lay_out_text(int font, const char* text, int width, bool wrap) {
  return lay_out_text(text, width, wrap, [font](const char* line) { return get_text_width(font, line); });
}

void draw_text_in_rect(int x0, int y0, int x1, int y1, int flags, int font, uint16_t colour, const char* text,
                       int caret) {
  if (font == NO_FONT || !text || graphics_closed || !back_buffer) return;
  const int width = x1 - x0 + 1, height = y1 - y0 + 1;
  std::vector<TEXT_LINE> lines = lay_out_text(font, text, width, (flags & TEXT_WRAP) != 0);
  // Gives an empty text one line, so that draw_text is still called with the caret.
  if (caret >= 0 && lines.empty()) lines.push_back({0, ""});
  const int line_height = get_font_height(font);
  int y = (flags & TEXT_TOP) ? y0 : y0 + (height - line_height * static_cast<int>(lines.size())) / 2;
  uint16_t relief = 0;
  if (flags & TEXT_EMBOSSED) {
    SCREEN_RECT p;
    const int px = x0 + width / 2, py = y0 + height / 2;
    // Read before any text is drawn; embossed text takes its two shades from this pixel and
    // ignores colour.
    relief = clip_to_screen(px, py, px, py, &p) ? back_buffer[py * screen_width + px] : 0;
  }
  for (TEXT_LINE& line : lines) {
    char* stored = line.text.data();
    // Masked after layout: line breaks follow the real characters, alignment the width of the
    // asterisks.
    if (flags & TEXT_PASSWORD)
      for (char* p = stored; *p; ++p) *p = '*';
    const int w = get_text_width(font, stored);
    const int x = (flags & TEXT_LEFT) ? x0 : (flags & TEXT_RIGHT) ? x1 - w + 1 : x0 + (width - w) / 2;
    if (flags & TEXT_EMBOSSED) {
      // The light copy goes first, one pixel down and right, so that the dark one covers it where
      // they overlap.
      draw_text(x + 1, y + 1, font, scale_colour(relief, 166), stored, caret);
      draw_text(x, y, font, scale_colour(relief, 66), stored, caret);
    } else {
      draw_text(x, y, font, colour, stored, caret);
    }
    y += line_height;
  }
}
