// The message box the game draws itself once it is running: a caption bar, the text and
// an "Ok" button over the middle of the screen, answered by "Ok" or Enter.
#pragma once

// Installs game_message_box as the game's box (set_game_message_box).
void install_game_message_box();
// Shows the box and returns once it is dismissed; the screen under it is put back. Shows
// nothing while another such box is open. Without graphics, or when a quit button is
// asked for, the system's box is shown instead.
void game_message_box(const char* caption, const char* text, bool quit);

// Called once per turn of the box's input loop, before the window's messages are
// pumped (scripted input in tests); none by default.
using GAME_BOX_STEP = void (*)();
void set_game_box_step(GAME_BOX_STEP step);

// Where the box goes for a text (the last shown, for tests and redraws).
struct GAME_BOX_GEOMETRY {
  int left, right, top, bottom;
  int message_top, message_bottom;
  int button_left, button_top;  // 75 x 25
};
GAME_BOX_GEOMETRY game_box_geometry(const char* text);
