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

// A screen's list settings and the slots that keep them.
struct LIST_SETTINGS {
  uint32_t view = LIST_VIEW_TRADITIONAL | LIST_GROUP_PHYSICAL;
  uint32_t sort = LIST_SORT_POSITION;
  uint32_t filter = 0;
  uint8_t scope = LIST_SCOPE_SENIOR_CLUB;
  uint8_t statistic = LIST_NONE_CHOSEN, attribute = LIST_NONE_CHOSEN;
};
struct LIST_SLOTS {
  int view, sort, scope, statistic, attribute;
  int filter = -1;  // none: the screen has no filter
};
// The settings in the current entry's slots: a view word without a view shows the
// Traditional view, the Attributes view without a group the physical one; a scope,
// statistic or attribute out of range is none chosen; an empty filter the default.
LIST_SETTINGS read_list_settings(const LIST_SLOTS& slots, uint32_t default_filter);
void store_list_settings(const LIST_SLOTS& slots, const LIST_SETTINGS& settings);
// A View, Sort By, Competitions or Attributes entry, a heading, or (filter_action) a
// Filter entry: -1 when the action is none of them, else 1 when it changed the settings
// and 0 when it did not.
int apply_list_action(const LIST_VIEW_ACTIONS& actions, int32_t filter_action, int32_t action, int32_t value,
                      LIST_SETTINGS* settings);

// The foot of a list screen, (100,555)-(790,590) in two columns 3:1: "Back" with its action
// and a second button (translated text) with its, a greyed label when not enabled.
void add_list_screen_foot(int32_t back_action, const char* second, int32_t second_action, bool second_enabled);
