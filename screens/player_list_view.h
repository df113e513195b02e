// The drawn player lists every squad screen shares: the View button with the menu its view
// offers beside it (Sort By, Competitions or Attributes), and the rows of one view with
// their headings, two players a row in the Traditional view. A screen gives its own action
// numbers, the first cell of each player and what his cells do; the settings and the people
// are player_list.h's.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "screens/player_list.h"

struct STAFF;

// Widget kinds and box styles of the lists' cells.
constexpr uint32_t LIST_DRAG_CELL = 0x46;   // clickable, flat, draggable
constexpr uint32_t LIST_EMPTY_CELL = 0x6;   // clickable, flat
constexpr uint32_t LIST_BOX = 0x30;         // filled and framed (48)
constexpr uint32_t LIST_BOX_PRESSED = 0x70; // pressed in (112)
constexpr int LIST_CENTRED = 12;

// The action numbers a screen gives the menus' entries and the headings.
struct LIST_VIEW_ACTIONS {
  int32_t view = 0;       // View and Attributes entries: the bit
  int32_t sort = 0;       // Sort By entries and key headings: the key
  int32_t scope = 0;      // Competitions entries: the scope
  int32_t statistic = 0;  // statistic headings: the statistic
  int32_t attribute = 0;  // attribute headings: the attribute
};

// A menu button in the column of a one-row area; its drop-down menu.
int16_t add_list_menu_button(int16_t area, int column, const char* text);
void add_list_menu_entry(int16_t menu, const char* text, int32_t action, int32_t value, bool checked);
void add_list_menu_separator(int16_t menu);
// The entries (templates) of the table; keyed: ticked when the key is the word's, else
// when the entry's bit is set in it.
void add_list_menu_entries(int16_t menu, const std::vector<LIST_MENU_ENTRY>& entries, int32_t action, uint32_t current,
                           bool keyed);
// "View" in column 0 of the area and, in column 1, the view's own menu: Sort By
// (Traditional), Competitions (Stats, More Stats) or Attributes. The View menu, for a
// screen's own entries.
int16_t add_list_menus(int16_t area, uint32_t view, uint32_t sort, int scope, const LIST_VIEW_ACTIONS& actions);

// Where a cell goes: the rows' area, its column and row, the font of the view.
struct LIST_CELL_PLACE {
  int16_t area = -1;
  int column = 0, row = 0, font = 3;
};
void add_list_cell(const LIST_CELL_PLACE& at, uint32_t kind, uint32_t style, uint16_t colour, int layout, uint16_t ink,
                   const char* text, int32_t action, int32_t value);
uint16_t list_colour(uint32_t rgb);

struct LIST_ROWS {
  LIST_CONTEXT list;
  bool national = false;  // a national or all-star team's columns
  LIST_VIEW_ACTIONS actions;
  const char* first_heading = "";  // the first column's heading (formatted), and its key
  uint32_t first_key = 0;
  // The first cell of the player's row, the screen's own.
  std::function<void(const LIST_CELL_PLACE&, const STAFF*)> first_cell;
  // The screen's action for a cell (its LIST_ACTION_* or link action); may change the cell.
  std::function<int32_t(const LIST_COLUMN&, LIST_CELL_VALUE*, const STAFF*)> cell_action;
};
// The players' rows between the tops and bottom, x 110 to 780: those with a playing
// record, their training brought up to date, in the order given. The rows' area.
int16_t draw_player_list_rows(const LIST_ROWS& rows, int top, int bottom, const std::vector<int32_t>& people);
