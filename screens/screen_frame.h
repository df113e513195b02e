// The frame of the plain information screens: their background, the game's title, the
// menu bar and the screen's heading, and the heading rows of their long lists.
#pragma once
#include <cstdint>

#include "platform/screen_manager.h"

constexpr int LAYOUT_CENTRED = 12;
constexpr int LAYOUT_GREYED = 44;  // centred and greyed out: a button that cannot be used
constexpr int LIST_FONT = 3;       // the rows of the long lists

// A random background (unless the screen has one), the title box with the game's title,
// the menu bar, and the heading (translated) in the box below the title.
// ldb-wrapper: draw_information_frame 0
void draw_information_frame(const char* heading_template);
// The game's title box alone, then the menu bar, over whatever background the caller set.
void draw_title_and_menubar();
// The heading box under the title, with the text as given.
void add_screen_heading(const char* text);
// A list's heading row at row, yellow and as wide as its text from x 130, and its underline
// in the next row.
void add_list_heading(int16_t list, int row, const char* text);
// A light-grey text in the list's row from x0 to x1 (an empty text: a blank row).
void add_list_text(int16_t list, int row, int x0, int x1, const char* text, uint16_t colour);

// The "View" button of a view (110, top)-(235, top + 20) with its green drop-down, and the
// chosen entry's name in the title box below it, a link when title_action is set; the
// drop-down's area.
int16_t add_view_menu(int top, const char* title, int32_t title_action = 0, int32_t title_value = -1);
// An entry " name" of that drop-down: ticked when checked; greyed, without its action,
// when not enabled.
void add_view_menu_entry(int16_t menu, const char* name, bool checked, bool enabled, int32_t action, int32_t value);

// A screen of one long fixed list keeps the list's first visible row in slot 0 and the
// list's area in slot 1. Opens one with both at 0; 1 when it opened.
int open_list_screen(ScreenDraw draw, ScreenEvent event);
// The list's area, one column, as many rows as the height holds lines of the list's font.
int16_t add_long_list(int x0, int y0, int x1, int y1, int height);
// The draw's end: the list at slot 0's row, its area into slot 1, then Back and Next.
void finish_list_screen(int16_t list);
