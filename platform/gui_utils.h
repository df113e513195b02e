// Ready-made pieces of a screen's display list: a text box with links, a grid of choice
// buttons, the rows of screen tabs, the Back and Next buttons and the page control, and
// the short operations that add to the display of the machine being served.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/screen_manager.h"  // SCREEN_BACK and SCREEN_FORWARD, Back's and Next's values

class COMP_TEXT;
class DISPLAY;

constexpr int CHOICE_TEXT_SIZE = 200;
constexpr int TAB_ROW_MAX_ITEMS = 12;

struct CHOICE_ITEM {
  int16_t font;         // -1: the default
  int16_t text_colour;  // 0: the default
  char text[CHOICE_TEXT_SIZE];
  int32_t action;  // the widget's action value
  int32_t value;   // the widget's second user value; the tab rows find the current tab by it
};

struct TEXT_BOX_DESC {
  int32_t x0, y0, x1, y1, flags, colour, rows, font, text_colour;
  COMP_TEXT* text;
};

// Then any number of triples (const char* link text, int link kind, int link target),
// ended by a null link text. Gives 1.
int add_text_box(int x0, int y0, int x1, int y1, uint32_t flags, uint16_t colour, int rows, int font,
                 uint16_t text_colour, const char* text, ...);
int add_text_box_from_record(const TEXT_BOX_DESC& description);
// selected: bit i marks item i (modulo 32). 0 without items.
int add_button_grid(int x0, int y0, int x1, int y1, int per_row, int rows, int default_font, int count,
                    const CHOICE_ITEM* items, uint32_t selected, int sort);
// *top and *bottom move past the rows drawn. 0 on bad arguments.
int add_screen_tab_rows(const CHOICE_ITEM* items, int count, int32_t current_value, int* top, int* bottom,
                        int round_up);
int add_back_next_buttons(int back_enabled, int next_enabled);
// Gives the control's left x.
int add_page_control(int right_x, int y0, int page, int last_page, int32_t first_action, int32_t previous_action,
                     int32_t next_action, int32_t last_action);

// On the display of the machine being served.
int16_t screen_add_area(int x0, int y0, int x1, int y1, int columns, const uint8_t* column_weights, int rows,
                        const uint8_t* row_weights, uint32_t flags, uint16_t colour, int16_t owner);
int16_t screen_add_area_plain(int16_t owner);
int16_t screen_add_box(int16_t area, int column, int row, uint32_t style, uint16_t colour, int layout, int font,
                       uint16_t text_colour, const char* text);
int16_t screen_add_item(int16_t area, int column, int row, uint32_t style, uint16_t colour, int layout, int font,
                        uint16_t text_colour, const char* text, int32_t action, int32_t user_value2);
int16_t screen_add_item_at(int x0, int y0, int x1, int y1, uint32_t style, uint16_t colour, int layout, int font,
                           uint16_t text_colour, const char* text, int32_t action, int32_t user_value2);
int16_t screen_add_button(int16_t area, const char* text, int32_t action, int32_t user_value2);
// The same entry checked (the current choice of a list or menu).
int16_t screen_add_checked_item(int16_t area, const char* text, int32_t action, int32_t user_value2);
int16_t screen_add_guio(uint32_t kind, int x0, int y0, int x1, int y1, int column, int row, uint32_t style,
                        uint16_t colour1, uint16_t colour2, int layout, int font, uint16_t colour3, const char* text,
                        int32_t user_value, int32_t action, int32_t user_value2, int16_t parent);
void screen_set_area_scroll(int16_t area, int row);
// The same on a given display (a seat's that is not the one being served); nothing for an
// area the display does not hold.
void screen_set_area_scroll_of(DISPLAY& display, int16_t area, int row);
