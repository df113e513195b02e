// The one football pitch of every screen: plain boxes, lines and ellipses added to the
// display of the machine being served, measured in yards times a pixels-per-yard scale;
// and the point of a formation position on an upright pitch.
#pragma once
#include <cstdint>

// Orientation 0 upright (goals at top and bottom), else lying. Parent: the area the
// widgets join, -1 top-level. The touchlines' and goal lines' rectangle goes to the four
// outputs; 1.
int draw_pitch(int left, int top, int right, int bottom, int* inner_left, int* inner_top, int* inner_right,
               int* inner_bottom, int orientation, int parent, float scale);

// The point of a position code inside the rectangle (an upright pitch's inner bounds, own
// goal at the bottom); spread widens the centre lanes for a row with a central slot. 1, or
// 0 after the error line for a code without a role (nothing written) or without a side
// (y written).
int pitch_position_point(uint16_t code, int left, int top, int right, int bottom, int* x, int* y, int spread);
