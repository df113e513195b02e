/*
 * Builds the nation drop-down and the shared frame and paging of the world lists on the display
 * being served. A screen fills a drop-down by passing the area returned by add_choice_drop_down to
 * the entry functions. For its rows it asks list_rows_per_page and list_paging what to draw, then
 * ends with finish_world_list, which leaves the area in a parameter slot. read_world_list_event
 * later reads that slot to save the scroll position, so both must be given the same area_slot.
 * Actions a screen does not use go on to world_list_menubar_result.
 */
#include "screens/list_nation_menu.h"

#include <algorithm>
#include <cstdio>

#include "comp/key_nation.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/staff.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "platform/area.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/screen_frame.h"
#include "text/format.h"

namespace {

constexpr uint32_t kSeparatorStyle = 0x1000010;
// Tested with & against zero, so either flag alone is enough.
constexpr uint8_t kActive = NATION_SELECTED | NATION_BACKGROUND;

DISPLAY& d() { return screen_manager.served_display(); }

// The entry added to the menu becomes the opener of the new area, which unfolds to its right;
// callers add their entries to the returned area.
int16_t add_sub_list(int16_t menu, const char* title) {
  const int16_t entry = d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, TEXT_LEFT,
                                     1, PIXEL_BLACK, title, 0, 0, -1, menu);
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_RIGHT | BOX_FILL | BOX_FRAME, PIXEL_GREEN, entry);
}

}  // namespace

// The selected flag is tested for the nationality only: a club's or national side's nation is
// returned whatever its activity.
int32_t list_nation_of_manager(const STAFF* manager) {
  if (!manager) return -1;
  if (const CLUB* club = club_of(manager)) return club->nation;
  if (const CLUB* team = national_team_of(manager)) return team->nation;
  const NATION* nation = nationality_of(manager);
  return nation && (nation->activity & NATION_SELECTED) ? nation->id : -1;
}

// Applies the same two conditions as add_nation_menu_entries, so the two must change together.
bool nation_menu_lists(int32_t nation) {
  const NATION* n = nation_at(nation);
  if (!n || !(n->activity & kActive)) return false;
  for (int i = 0; i < KEY_NATION_GROUPS; ++i)
    if (key_nations[i].nation_record() == n) return true;
  return false;
}

int16_t add_choice_drop_down(int x0, int y0, int x1, int y1, const char* label) {
  char text[64] = "";
  if (label) format_text(text, sizeof text, label);
  const int16_t opener = d().add_guio(GUIO_CLICKABLE, x0, y0, x1, y1, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY,
                                      PIXEL_BLUE, LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, -1);
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | BOX_FILL | BOX_FRAME, PIXEL_GREEN, opener);
}

// The ticked entry gets action 0 and value -1, so choosing it again starts nothing of its own.
void add_choice_entry(int16_t menu, const char* text, bool current, int32_t action, int32_t value) {
  d().add_guio(current ? GUIO_CLICKABLE | GUIO_MARK_LEFT : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN,
               PIXEL_YELLOW, TEXT_LEFT, 1, PIXEL_BLACK, text, 0, current ? 0 : action, current ? -1 : value, menu);
}

void add_choice_separator(int16_t menu) {
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, kSeparatorStyle, PIXEL_GREEN, 0, TEXT_LEFT, 1, PIXEL_BLACK, "", 0, 0, -1,
               menu);
}

void add_nation_menu_entries(int16_t menu, const char* first_entry, int32_t action, int32_t current) {
  char text[80];
  format_text(text, sizeof text, first_entry, "");
  add_choice_entry(menu, text, current == -1, action, -1);
  add_choice_separator(menu);
  const int8_t* order = sort_key_nations_for_menu(0);
  const NATION_MENU pages(0, order, 0);
  // With one page both places point at the menu itself; only a split replaces them with sub-lists.
  int16_t page_menus[2] = {menu, menu};
  if (pages.page_count() == 2)
    for (int p = 0; p < 2; ++p) {
      char title[40] = "";
      pages.page_title(title, sizeof title, p);
      page_menus[p] = add_sub_list(menu, title);
    }
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    const NATION* n = key_nations[order[i]].nation_record();
    if (!n || !(n->activity & kActive)) continue;
    // The precision stops the copy at the size of the name field, even if a name fills it without
    // a terminator.
    std::snprintf(text, sizeof text, " %.*s", static_cast<int>(sizeof n->name), n->name);
    // The clamp keeps the index inside page_menus whatever page_of_nation returns.
    const int16_t to = page_menus[pages.page_count() == 2 ? std::clamp(pages.page_of_nation(n), 0, 1) : 0];
    add_choice_entry(to, text, n->id == current, action, n->id);
  }
}

// Up to 100 rows, or without a usable page size, the defaults stand: page 1 from row 0 with all
// rows, whatever page was asked.
LIST_PAGING list_paging(int32_t count, int32_t rows_per_page, int32_t asked_page) {
  LIST_PAGING p;
  if (count <= LIST_ONE_PAGE_ROWS || rows_per_page <= 0) {
    p.rows = std::max(count, 0);
    return p;
  }
  // Rounds up, so a part-filled last page counts: 250 rows at 30 give 279 / 30 = 9 pages, and page
  // 9 starts at row 240 with 10 rows.
  p.pages = (count + rows_per_page - 1) / rows_per_page;
  p.page = std::clamp(asked_page, 1, p.pages);
  p.first = (p.page - 1) * rows_per_page;
  p.rows = std::min(rows_per_page, count - p.first);
  return p;
}

// Pages count from 1: row 45 at 20 a page is on page 3. A short list still shows as one page,
// because list_paging ignores the page asked there.
int32_t list_page_of(int32_t row, int32_t rows_per_page) {
  return rows_per_page > 0 ? std::max(row, 0) / rows_per_page + 1 : 1;
}

// A page count of 0 is raised to 1, since std::clamp needs its upper bound not below its lower.
int32_t step_list_page(int32_t page, int32_t pages, int32_t delta) {
  return std::clamp(page + delta, 1, std::max(pages, 1));
}

// At least 1, so callers can divide by it: a line height of 16 gives 21 rows, a height of 0 or
// above 349 gives 1.
int32_t list_rows_per_page(int font) {
  const int line = get_font_height(font);
  return line > 0 && 349 / line > 0 ? 349 / line : 1;
}

void draw_world_list_title(const char* title) {
  char text[64];
  format_text(text, sizeof text, title);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_NAVY, 0, LAYOUT_CENTRED, 7, PIXEL_WHITE,
               text, 0, 0, 0, -1);
  draw_menubar(4, 0);
}

void add_world_list_heading(const char* text) {
  d().add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, text, 0, 0, 0,
               -1);
}

void draw_empty_world_list(const char* sentence) {
  char text[100];
  format_text(text, sizeof text, sentence);
  d().add_guio(GUIO_LABEL, 110, 170, 780, 535, 0, 0, 0, 0, 0, TEXT_LEFT, 3, PIXEL_WHITE, text, 0, 0, 0, -1);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

void finish_world_list(int16_t area, int32_t first_row, int area_slot) {
  screen_set_area_scroll(area, first_row);
  screen_manager.set_param(area_slot, area);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

WORLD_LIST_EVENT read_world_list_event(int widget, bool list_kept, int row_slot, int area_slot) {
  const DISPLAY& display = d();
  const bool clicked = display.valid_guio(widget);
  WORLD_LIST_EVENT e;
  // A widget whose own action is 0 falls back to the pending action, while the value below still
  // comes from the widget.
  e.action = clicked && display.guio_value(widget) ? display.guio_value(widget) : screen_manager.pending_action;
  e.value = clicked ? display.guio_object(widget) : 0;
  if (clicked && list_kept)
    screen_manager.set_param(row_slot,
                             screen_manager.get_first_visible_row(static_cast<int16_t>(screen_manager.get_param(area_slot))));
  return e;
}

// The menu bar's own handling goes first; only a result of 0 passes the widget on to
// open_menubar_screen.
int world_list_menubar_result(int widget) {
  if (const int r = handle_menubar_event(static_cast<int16_t>(widget))) return r;
  return open_menubar_screen(widget);
}
