// Writes the back buffer as an 8-bit RGB PNG: test cards and screenshots of the game.
#pragma once

// 1 on success; 0 when the file cannot be written or the graphics are closed.
int write_screen_png(const char* path);
