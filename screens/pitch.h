// A football pitch drawn into the display of the machine being served, as the match and
// tactics screens show it. Until those screens come, the least form: the grass, the
// touch lines, the halfway line and the two penalty areas.
#pragma once
#include "platform/area.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"

struct PITCH_BOUNDS {
  int x0, y0, x1, y1;
};

// inner (none: not wanted) receives the lines' rectangle.
inline void draw_pitch(int x0, int y0, int x1, int y1, PITCH_BOUNDS* inner) {
  DISPLAY& d = screen_manager.served_display();
  const uint16_t grass = make_colour(0, 120, 0);
  // Panels, not widgets: the display draws its panels first, so whatever is laid over the
  // pitch stays on top.
  const auto box = [&](int a, int b, int c, int e, uint32_t style, uint16_t colour) {
    d.add_area(a, b, c, e, 1, nullptr, 1, nullptr, style | AREA_NO_MARGIN, colour, -1);
  };
  box(x0, y0, x1, y1, BOX_FILL, grass);
  const int ix0 = x0 + 8, iy0 = y0 + 8, ix1 = x1 - 8, iy1 = y1 - 8;
  const int mid = (ix0 + ix1) / 2, area_h = (iy1 - iy0) / 2, area_w = (ix1 - ix0) / 7;
  const int ay0 = iy0 + (iy1 - iy0 - area_h) / 2;
  box(ix0, iy0, mid, iy1, BOX_FRAME | BOX_FLAT_FRAME, PIXEL_WHITE);
  box(mid, iy0, ix1, iy1, BOX_FRAME | BOX_FLAT_FRAME, PIXEL_WHITE);
  box(ix0, ay0, ix0 + area_w, ay0 + area_h, BOX_FRAME | BOX_FLAT_FRAME, PIXEL_WHITE);
  box(ix1 - area_w, ay0, ix1, ay0 + area_h, BOX_FRAME | BOX_FLAT_FRAME, PIXEL_WHITE);
  if (inner) *inner = {ix0, iy0, ix1, iy1};
}
