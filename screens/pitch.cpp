/*
 * Draws a football pitch out of plain widgets on the served display, and turns a formation
 * position code into a point on an upright one. draw_pitch works in along and across coordinates
 * so that the same steps serve both orientations, and TS_PITCH_PEN turns them back into screen
 * coordinates. The widgets are added from back to front: ground, stripes, outline, centre
 * markings, then each end. pitch_position_point shares no state with the drawing.
 */
#include "screens/pitch.h"

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"

namespace {

constexpr const char* kTsPitchSource = "tactics_screens";
constexpr uint32_t kTsPanelRaised = BOX_FILL | BOX_FRAME;                  // 48
constexpr uint32_t kTsPanelSunken = BOX_FILL | BOX_FRAME | BOX_PRESSED;    // 112
constexpr uint32_t kTsOutline = BOX_FRAME | BOX_FLAT_FRAME;                // 544
constexpr uint32_t kTsEllipse = BOX_ROUND | BOX_FRAME;                     // 65568

// Yards of the markings.
constexpr double kTsBorder = 2, kTsCircle = 10, kTsGoalDepth = 6, kTsGoalHalfWidth = 10, kTsAreaDepth = 18,
                 kTsAreaHalfWidth = 22, kTsSpot = 12, kTsArcRadius = 10;

// The cut is toward zero, after the sum. Offsets to the two sides can therefore differ by a pixel:
// base 100 with 2 yards at scale 1.25 gives 102, with -2 yards 97.
int ts_trunc_at(int base, double yards, float scale) { return static_cast<int>(base + yards * scale); }

struct TS_PITCH_PEN {
  DISPLAY& d;
  int parent;
  bool lying;
  // A box given in along (goal to goal) and across coordinates.
  void box(int a0, int c0, int a1, int c1, uint32_t style, uint16_t colour) const {
    // box(10, 20, 30, 40) becomes left 10, top 20, right 30, bottom 40 when lying, and left 20,
    // top 10, right 40, bottom 30 when upright.
    if (lying)
      d.add_guio(GUIO_LABEL, a0, c0, a1, c1, 0, 0, style, colour, 0, 0, 0, colour, nullptr, 0, 0, 0,
                 static_cast<int16_t>(parent));
    else
      d.add_guio(GUIO_LABEL, c0, a0, c1, a1, 0, 0, style, colour, 0, 0, 0, colour, nullptr, 0, 0, 0,
                 static_cast<int16_t>(parent));
  }
};

}  // namespace

int draw_pitch(int left, int top, int right, int bottom, int* inner_left, int* inner_top, int* inner_right,
               int* inner_bottom, int orientation, int parent, float s) {
  static const uint16_t base = make_colour(0, 64, 0);
  static const uint16_t stripe = make_colour(0, 56, 0);
  const uint16_t line = parent == -1 ? make_colour(0, 128, 0) : make_colour(0, 80, 0);
  const bool lying = orientation != 0;
  const TS_PITCH_PEN pen{screen_manager.served_display(), parent, lying};
  // Along runs goal to goal, across between the touchlines.
  const int a0 = lying ? left : top, a1 = lying ? right : bottom;
  const int c0 = lying ? top : left, c1 = lying ? bottom : right;

  pen.box(a0, c0, a1, c1, parent == -1 ? kTsPanelRaised : kTsPanelSunken, base);
  const int depth = c1 - c0;
  // Edges of seven equal bands across the pitch. Multiplying before dividing spreads the
  // remainder: a depth of 72 puts edges 1 to 4 at 10, 20, 30 and 41, and edge 7 exactly at 72.
  auto band = [&](int k) { return c0 + depth * k / 7; };
  for (int k = 1; k <= 5; k += 2) pen.box(a0 + 1, band(k), a1 - 1, band(k + 1), BOX_FILL, stripe);

  const int L = ts_trunc_at(left, kTsBorder, s), T = ts_trunc_at(top, kTsBorder, s);
  const int R = ts_trunc_at(right, -kTsBorder, s), B = ts_trunc_at(bottom, -kTsBorder, s);
  if (inner_left) *inner_left = L;
  if (inner_top) *inner_top = T;
  if (inner_right) *inner_right = R;
  if (inner_bottom) *inner_bottom = B;
  pen.d.add_guio(GUIO_LABEL, L, T, R, B, 0, 0, kTsOutline, line, 0, 0, 0, line, nullptr, 0, 0, 0,
                 static_cast<int16_t>(parent));

  const int cx = L + (R - L + 1) / 2, cy = T + (B - T + 1) / 2;
  const int ia0 = lying ? L : T, ia1 = lying ? R : B;
  const int mid_along = lying ? cx : cy, mid_across = lying ? cy : cx;
  const int ic0 = lying ? T : L, ic1 = lying ? B : R;
  pen.box(mid_along, ic0, mid_along, ic1, BOX_LINE, line);
  // The circle reaches equally far on both axes, so it needs no swap by the pen.
  pen.d.add_guio(GUIO_LABEL, ts_trunc_at(cx, -kTsCircle, s), ts_trunc_at(cy, -kTsCircle, s), ts_trunc_at(cx, kTsCircle, s),
                 ts_trunc_at(cy, kTsCircle, s), 0, 0, kTsEllipse, line, 0, 0, 0, line, nullptr, 0, 0, 0,
                 static_cast<int16_t>(parent));

  // Each end; dir +1 from the near goal line, -1 from the far one. The mask hides the arc
  // inside the penalty area and the repair gives back the middle stripe it covered.
  for (const int dir : {1, -1}) {
    const int g = dir > 0 ? ia0 : ia1;
    auto at = [&](double yards) { return ts_trunc_at(g, dir * yards, s); };
    // For the far end, at() runs toward smaller coordinates, so the two ends must be put in order
    // before they make a box.
    auto span = [&](int p, int q, int* lo, int* hi) {
      *lo = p < q ? p : q;
      *hi = p < q ? q : p;
    };
    int lo = 0, hi = 0;
    const int wide0 = ts_trunc_at(mid_across, -kTsArcRadius, s), wide1 = ts_trunc_at(mid_across, kTsArcRadius, s);
    // The ellipse runs from 2 to 22 yards, so its middle is the spot at 12. The border constant
    // serves here only because it equals kTsSpot minus kTsArcRadius; changing one of the three
    // shifts the arc off the spot.
    span(at(kTsBorder), at(kTsBorder + 2 * kTsArcRadius), &lo, &hi);
    pen.box(lo, wide0, hi, wide1, kTsEllipse, line);
    if (dir > 0)
      lo = at(kTsBorder), hi = at(kTsAreaDepth) - 1;
    else
      lo = at(kTsAreaDepth) + 1, hi = at(kTsBorder);
    pen.box(lo, wide0, hi, wide1, BOX_FILL, base);
    pen.box(lo, band(3), hi, band(4), BOX_FILL, stripe);
    // The spot, goal area and penalty area lie partly or wholly under the mask, so they have to be
    // added after it.
    const int spot = at(kTsSpot);
    pen.box(spot, mid_across, spot, mid_across, BOX_LINE, line);
    span(g, at(kTsGoalDepth), &lo, &hi);
    pen.box(lo, ts_trunc_at(mid_across, -kTsGoalHalfWidth, s), hi, ts_trunc_at(mid_across, kTsGoalHalfWidth, s), kTsOutline,
            line);
    span(g, at(kTsAreaDepth), &lo, &hi);
    pen.box(lo, ts_trunc_at(mid_across, -kTsAreaHalfWidth, s), hi, ts_trunc_at(mid_across, kTsAreaHalfWidth, s), kTsOutline,
            line);
  }
  return 1;
}

int pitch_position_point(uint16_t code, int left, int top, int right, int bottom, int* x, int* y, int spread) {
  const int H = bottom - top, W = right - left;
  int py = 0;
  if (code & 0x1) {
    if (y) *y = bottom - 10;
    if (x) *x = left + W / 2;
    return 1;
  }
  // The lowest row bit set decides. With a height of 360 and bottom 360, 0x2 gives 315 and 0x40
  // gives 60.
  if (code & 0x2)
    py = bottom - H / 12 - 15;
  else if (code & 0x4)
    py = bottom - H / 6 - 20;
  else if (code & 0x8)
    py = bottom - (2 * H) / 6 - 10;
  else if (code & 0x10)
    py = bottom - (3 * H) / 6;
  else if (code & 0x20)
    py = bottom - (4 * H) / 6;
  else if (code & 0x40)
    py = bottom - (5 * H) / 6;
  else {
    report_failure(kTsPitchSource, __LINE__);
    return 0;
  }
  if (y) *y = py;
  int px = 0;
  // Spread lanes sit at odd tenths of the width, the others at odd eighths, with 0x200 in the
  // middle either way. A width of 240 gives 24, 72, 120, 168, 216 or 30, 90, 120, 150, 210.
  if (code & 0x80)
    px = left + (spread ? W / 10 : W / 8);
  else if (code & 0x100)
    px = left + (spread ? 3 * W / 10 : 3 * W / 8);
  else if (code & 0x200)
    px = left + 5 * W / 10;
  else if (code & 0x400)
    px = left + (spread ? 7 * W / 10 : 5 * W / 8);
  else if (code & 0x800)
    px = left + (spread ? 9 * W / 10 : 7 * W / 8);
  else {
    report_failure(kTsPitchSource, __LINE__);
    return 0;
  }
  if (x) *x = px;
  return 1;
}
