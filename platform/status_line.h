// The one-line status strip, with an optional progress bar, that long operations
// (loading, saving, building a new game, the day's progress) show at the bottom of the
// screen, in the strip the Back and Next buttons otherwise use.
#pragma once

constexpr int STATUS_X0 = 100, STATUS_Y0 = 555, STATUS_X1 = 790, STATUS_Y1 = 590;

// 1, or 0 when the graphics are closed or the text is missing. A current of 0 dims the
// screen first (once per screen); a total above 0 with current not above it adds a bar.
int show_status_line(const char* text, int current, int total);

// What the status line needs of the display list: DISPLAY::shade_screen of the current
// seat's display, which shades and presents the whole screen once per screen. Until the
// display list installs it (or after nullptr), a built-in one does the same with its own
// mark, which installing any dimmer clears.
using STATUS_DIMMER = void (*)();
void set_status_line_dimmer(STATUS_DIMMER dim);
