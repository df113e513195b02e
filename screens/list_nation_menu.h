// What the world's lists (manager stats, job information, transfers) share: the nation
// drop-down, the nation a list opens on, their drop-down entries and the scrolling rows
// of a list that pages only when long.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/screen_manager.h"
#include "screens/screen_objects.h"

struct STAFF;

// The nation the seat's manager's lists open on: his club's nation, else his national
// side's, else his first nationality when that nation is selected; -1 without.
int32_t list_nation_of_manager(const STAFF* manager);
// Whether the nation drop-down would list the nation now: an active nation heading a
// key-nation group. A report naming any other nation is not acted on.
bool nation_menu_lists(int32_t nation);

// A green drop-down's opener (x0, y0)-(x1, y1) with the label (none: a small button
// without text); the drop-down's area.
int16_t add_choice_drop_down(int x0, int y0, int x1, int y1, const char* label);
// An entry of such a drop-down: the current choice is ticked and carries no action.
void add_choice_entry(int16_t menu, const char* text, bool current, int32_t action, int32_t value);
void add_choice_separator(int16_t menu);
// The nation drop-down's entries: the first entry (value -1), a separator, then the
// active nations of the key-nation groups in menu order as " name", split under two
// lettered titles when more than 16 are active. Every entry but the current one carries
// the action and its nation.
void add_nation_menu_entries(int16_t menu, const char* first_entry, int32_t action, int32_t current);

// The page a list of count rows shows: one page while it holds at most 100 rows, else
// pages of rows_per_page. The page asked is kept within them.
struct LIST_PAGING {
  int32_t pages = 1;
  int32_t page = 1;
  int32_t first = 0;  // the first row drawn
  int32_t rows = 0;   // rows drawn
};
constexpr int32_t LIST_ONE_PAGE_ROWS = 100;
LIST_PAGING list_paging(int32_t count, int32_t rows_per_page, int32_t asked_page);
// The page holding the row (-1: none counts as 0).
int32_t list_page_of(int32_t row, int32_t rows_per_page);
// The page moved by delta, kept within 1..pages.
int32_t step_list_page(int32_t page, int32_t pages, int32_t delta);
// The rows a page of the lists holds: 349 over the line height of the font.
int32_t list_rows_per_page(int font);

// The frame: a random background unless one is set, the title box "title" in font 7 and
// the menu bar; the heading (100, 80)-(790, 125) in font 6, yellow.
void draw_world_list_title(const char* title);
void add_world_list_heading(const char* text);
// An empty list's sentence in the list's place, then Back and Next.
void draw_empty_world_list(const char* sentence);
// The draw's end: the list scrolled to the row, its area into the slot, Back and Next.
void finish_world_list(int16_t area, int32_t first_row, int area_slot);

// What an event reports: the widget's action (else the pending one) and value. A click
// on a screen whose list is kept first saves the list's first visible row.
struct WORLD_LIST_EVENT {
  int32_t action = 0;
  int32_t value = 0;
};
WORLD_LIST_EVENT read_world_list_event(int widget, bool list_kept, int row_slot, int area_slot);
// What the menu bar makes of an action the screen does not handle.
int world_list_menubar_result(int widget);

// Keeps a newly collected list for the screen's entry (an empty one is not kept, so that
// the next draw collects again) with its count in count_slot. The kept list; null when it
// is empty or could not be kept (failed then set).
template <class T>
const std::vector<T>* keep_world_list(int list_slot, int count_slot, std::vector<T> collected, bool* failed) {
  *failed = false;
  if (collected.empty()) return nullptr;
  const int32_t count = static_cast<int32_t>(collected.size());
  const std::vector<T>* kept = keep_screen_value(list_slot, std::move(collected));
  if (!kept) *failed = true;
  else screen_manager.set_param(count_slot, count);
  return kept;
}
