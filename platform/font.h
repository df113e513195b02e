// Bitmap fonts and text drawing. Every text of the game is drawn in one of eight font
// slots; each slot exists as a bitmap font (".fnt", 16 grey levels) and as a size of a
// scalable font, and the scalable-fonts flag chooses which set every call uses.
#pragma once
#include <cstdint>

#include "platform/fnt_file.h"

constexpr int FONT_SLOTS = 8;
constexpr int NO_FONT = -1;

extern BITMAP_FONT bitmap_fonts[FONT_SLOTS];
// 1: the scalable fonts serve every call; 0: the bitmap fonts.
extern int scalable_fonts_on;

int load_all_fonts();
int load_font(int slot, const char* path);
// Frees the glyph images of every slot (the graphics are closing).
void free_bitmap_fonts();

void draw_text(int x, int y, int font, uint16_t colour, const char* text, int caret = -1);
int get_text_width(int font, const char* text);
int get_font_height(int font);
int get_kerning(int font, const char* text, int position);
// The slot a one-line text is drawn in to fit a width: its own, or the largest smaller text
// slot in which it fits (the smallest when none does). The font setting changes the widths
// a screen's labels take; this keeps each inside its widget in either set.
int fitting_font(int font, const char* text, int width);
