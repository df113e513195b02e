// The test cards, drawn into the back buffer: the tool writes them as PNGs, the game shows
// the first in its window with "-testcard".
#pragma once

// The folder the cards' pictures are read from (the game's "QM_DATA" folder).
void set_card_data_folder(const char* folder);
void draw_main_card();
void draw_plot_card();
void draw_display_card();
void clear_display_card();
