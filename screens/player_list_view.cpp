/*
 * Turns the list of person indexes and the settings words into screen objects: menus, a heading
 * row and one set of cells per player. A screen reads its settings from its slots, adds the menus,
 * draws the rows, and later hands a clicked action and value to the apply step, then stores the
 * result back. The values put into menu entries and headings are the very bits or numbers that
 * step expects. Everything is added to the display being served at that moment, and a screen can
 * redirect cell actions and supply the first cell through the hooks in its rows record.
 */
#include "screens/player_list_view.h"

#include <algorithm>
#include <cstdio>

#include "database/database.h"
#include "database/index_globals.h"
#include "people/player_stats.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/guio.h"
#include "platform/gui_utils.h"
#include "platform/screen_manager.h"
#include "tactics/training_manager.h"
#include "text/format.h"

namespace {

constexpr int kLeft = 110, kRight = 780;
constexpr int kScrollingRight = 758;  // the headings' right end beside a scroll bar
constexpr uint32_t kMenuArea = AREA_DROP_DOWN | BOX_FILL | BOX_FRAME;  // 304
constexpr uint32_t kMenuEntryStyle = 0x10;
constexpr uint32_t kSeparatorStyle = 0x1000010;
constexpr uint32_t kChecked = GUIO_CLICKABLE | GUIO_MARK_LEFT;  // 0x2002
constexpr uint32_t kLinkCell = GUIO_CLICKABLE | GUIO_NO_DROP;  // 514
constexpr uint32_t kPlainLinkCell = GUIO_LABEL | GUIO_NO_DROP;  // 513
constexpr int kLeftLayout = TEXT_LEFT;

// Asked for on each use and not kept, so objects always go to the display served now.
DISPLAY& d() { return screen_manager.served_display(); }

// Draws the slice of columns from first to first + count - 1 for one player. The place is taken by
// value, so moving its column here leaves the caller's copy alone.
void add_player_cells(const LIST_ROWS& rows, const LIST_VIEW_COLUMNS& columns, const STAFF* person, LIST_CELL_PLACE at,
                      int first, int count, bool traditional) {
  for (int k = 0; k < count; ++k) {
    const LIST_COLUMN& column = columns.columns[first + k];
    at.column = first + k;
    if (!column.width && !traditional) continue;
    // k counts within the slice, so in the Traditional view an empty column 4, where the
    // right-hand player starts, goes to the hook just as column 0 does. Without a hook nothing is
    // added.
    if (column.cell == LIST_CELL::marker || (k == 0 && column.cell == LIST_CELL::none)) {
      if (rows.first_cell) rows.first_cell(at, person);
      continue;
    }
    LIST_CELL_VALUE v = player_list_cell(rows.list, column, person);
    if (!v.present) continue;
    // The hook runs before the face, ink, text and value are read, so a change it makes to the
    // cell is what gets drawn.
    const int32_t action = rows.cell_action ? rows.cell_action(column, &v, person) : v.action;
    const bool face = v.face != 0xFFFFFFFFu;
    // Action 0 gives a label and a link number a link cell. A negative action that no hook has
    // mapped, such as LIST_ACTION_VALUE, still makes a clickable cell, but it fails the action > 0
    // test below and so gets no box.
    const uint32_t kind = !action ? (column.cell == LIST_CELL::status ? kPlainLinkCell : GUIO_LABEL)
                          : action >= LINK_FIRST ? kLinkCell
                                                 : GUIO_CLICKABLE;
    // A screen's own button (not a link) is boxed.
    const uint32_t style = action > 0 && action < LINK_FIRST && column.cell != LIST_CELL::name ? LIST_BOX
                           : face                                                            ? BOX_FILL
                                                                                             : 1;
    const int layout = v.left_aligned || column.cell == LIST_CELL::name ? kLeftLayout : LIST_CENTRED;
    add_list_cell(at, kind, style, face ? list_colour(v.face) : PIXEL_DARK_NAVY, layout, list_colour(v.ink), v.text,
                  action, v.value);
  }
}

// The heading keeps the column's own number even when zero-width columns before it are skipped,
// which keeps it above the cells of the same column.
void add_headers(const LIST_ROWS& rows, const LIST_VIEW_COLUMNS& columns, int16_t area) {
  for (int c = 0; c < columns.count; ++c) {
    const LIST_COLUMN& column = columns.columns[c];
    if (!column.width) continue;
    char text[64] = "";
    int32_t action = 0, value = -1;
    if (column.cell == LIST_CELL::marker) {
      std::snprintf(text, sizeof text, "%s", rows.first_heading);
      // A first key of 0 leaves the action at 0, and the marker heading then becomes a plain
      // label.
      if (rows.first_key) action = rows.actions.sort, value = static_cast<int32_t>(rows.first_key);
    } else {
      player_list_heading(column, text, sizeof text);
    }
    switch (column.sorts) {
      case LIST_HEADING::key: action = rows.actions.sort, value = static_cast<int32_t>(column.key); break;
      case LIST_HEADING::statistic: action = rows.actions.statistic, value = column.number; break;
      case LIST_HEADING::attribute: action = rows.actions.attribute, value = column.number; break;
      case LIST_HEADING::none: break;
    }
    const bool name_like = column.cell == LIST_CELL::name || column.cell == LIST_CELL::squad_status ||
                           column.cell == LIST_CELL::wage || column.cell == LIST_CELL::expiry ||
                           column.cell == LIST_CELL::releases || column.cell == LIST_CELL::position;
    d().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, c, 0, LIST_BOX, PIXEL_NAVY, PIXEL_BLUE,
                 name_like ? kLeftLayout : LIST_CENTRED, 2, PIXEL_LIGHT_GREY, text, 0, action, value, area);
  }
}

}  // namespace

// Splits 0xRRGGBB into its three bytes for the display's pixel format: 0x102030 becomes red 16,
// green 32, blue 48.
uint16_t list_colour(uint32_t rgb) {
  return make_colour(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                     static_cast<int>(rgb & 0xFF));
}

// Returns the drop-down area attached to the button, not the button itself; entries must be added
// to that area.
int16_t add_list_menu_button(int16_t area, int column, const char* text) {
  const int16_t button = d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, 0, LIST_BOX, PIXEL_NAVY, PIXEL_BLUE,
                                      LIST_CENTRED, 1, PIXEL_LIGHT_GREY, text, 0, 0, -1, area);
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, kMenuArea, PIXEL_NAVY, button);
}

void add_list_menu_entry(int16_t menu, const char* text, int32_t action, int32_t value, bool checked) {
  d().add_guio(checked ? kChecked : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, kMenuEntryStyle, PIXEL_NAVY, PIXEL_BLUE,
               kLeftLayout, 1, PIXEL_LIGHT_GREY, text, 0, action, value, menu);
}

void add_list_menu_separator(int16_t menu) {
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, kSeparatorStyle, PIXEL_NAVY, 0, kLeftLayout, 1, PIXEL_LIGHT_GREY, "", 0, 0,
               -1, menu);
}

void add_list_menu_entries(int16_t menu, const std::vector<LIST_MENU_ENTRY>& entries, int32_t action, uint32_t current,
                           bool keyed) {
  for (const LIST_MENU_ENTRY& e : entries) {
    if (!e.text) {
      add_list_menu_separator(menu);
      continue;
    }
    char text[CHOICE_TEXT_SIZE];
    format_text(text, sizeof text, e.text, "");
    // A keyed menu ignores the reverse and carried bits and wants an exact match: sort 0x1000004
    // (name, reversed) masks to 0x4 and ticks the name entry. The other menus tick an entry when
    // its bit is set among the others.
    const bool checked = keyed ? (current & LIST_SORT_KEYS) == e.bit : (current & e.bit) != 0;
    add_list_menu_entry(menu, text, action, static_cast<int32_t>(e.bit), checked);
  }
}

// The second button depends on the view, with Traditional tested first; Contract, Selection and
// Other get none. The View menu is returned so that the caller can add entries of its own.
int16_t add_list_menus(int16_t area, uint32_t view, uint32_t sort, int scope, const LIST_VIEW_ACTIONS& actions) {
  char text[CHOICE_TEXT_SIZE];
  format_text(text, sizeof text, "View");
  const int16_t views = add_list_menu_button(area, 0, text);
  add_list_menu_entries(views, list_view_entries(), actions.view, view & LIST_VIEW_BITS, false);
  if (view & LIST_VIEW_TRADITIONAL) {
    format_text(text, sizeof text, "Sort By");
    add_list_menu_entries(add_list_menu_button(area, 1, text), list_sort_entries(), actions.sort, sort, true);
  } else if (view & (LIST_VIEW_STATS | LIST_VIEW_MORE_STATS)) {
    format_text(text, sizeof text, "Competitions");
    const int16_t scopes = add_list_menu_button(area, 1, text);
    // The same range that read_list_settings accepts. The entry carries the scope number itself,
    // not a bit.
    for (int s = 1; s <= 6; ++s) {
      char name[CHOICE_TEXT_SIZE] = "";
      PLAYER_STATS::scope_name(s, name, sizeof name);
      std::snprintf(text, sizeof text, " %s", name);
      add_list_menu_entry(scopes, text, actions.scope, s, s == scope);
    }
  } else if (view & LIST_VIEW_ATTRIBUTES) {
    format_text(text, sizeof text, "Attributes");
    // Group entries share the view action, since choose_list_view handles both view bits and group
    // bits.
    add_list_menu_entries(add_list_menu_button(area, 1, text), list_group_entries(), actions.view,
                          view & LIST_GROUP_BITS, false);
  }
  return views;
}

void add_list_cell(const LIST_CELL_PLACE& at, uint32_t kind, uint32_t style, uint16_t colour, int layout, uint16_t ink,
                   const char* text, int32_t action, int32_t value) {
  d().add_guio(kind, 0, 0, 0, 0, at.column, at.row, style, colour, PIXEL_BLUE, layout, at.font, ink, text, 0, action,
               value, at.area);
}

// Returns the area that holds the player cells, in either layout. The headings and the frame exist
// only outside the Traditional view.
int16_t draw_player_list_rows(const LIST_ROWS& rows, int top, int bottom, const std::vector<int32_t>& people) {
  const bool traditional = (rows.list.view & LIST_VIEW_TRADITIONAL) != 0;
  const LIST_VIEW_COLUMNS columns = player_list_columns(rows.list.view, rows.national);
  // A copy, because the name column may be narrowed below while the shared column table must stay
  // as it is.
  uint8_t widths[LIST_COLUMNS] = {};
  for (int c = 0; c < columns.count; ++c) widths[c] = columns.columns[c].width;

  std::vector<const STAFF*> players;
  for (const int32_t id : people) {
    const STAFF* person = staff_at(id);
    // People without player data are dropped before rows are numbered, so they leave no gap.
    // Training is brought up to date here, ahead of the cells that are built from the person.
    if (!player_data_of(person)) continue;
    if (training_manager) training_manager->update_player_training(person);
    players.push_back(person);
  }

  LIST_CELL_PLACE at;
  if (traditional) {
    at.font = 3;
    const int line = std::max(get_font_height(3), 1);
    const int lines = std::max((bottom - top - 16) / line, 1);
    // No box: the names stand on the background, shaded so that a light picture leaves them
    // readable.
    at.area = d().add_area(kLeft, top, kRight, bottom, columns.count, widths, lines, nullptr,
                           AREA_NO_MARGIN | BOX_SHADE, 0, -1);
    const int half = columns.count / 2;
    for (std::size_t i = 0; i < players.size(); ++i) {
      // Two players share a line: with 8 columns, player 5 lands in row 2, columns 4 to 7.
      at.row = static_cast<int>(i / 2);
      add_player_cells(rows, columns, players[i], at, static_cast<int>(i % 2) * half, half, true);
    }
    return at.area;
  }
  at.font = 2;
  const int line = std::max(get_font_height(2), 1);
  // The 16 pixels are the margins of 8 above and below. At least two lines are needed, because one
  // goes to the headings and lines - 1 must leave room for a player.
  const int lines = std::max((bottom - top - 16) / line, 2);
  // Height divided by lines, rounded to the nearest pixel. With 100 usable pixels and a font
  // height of 15 there are 6 lines; 200 / 6 is 33, and (33 + 1) / 2 gives 17 for the exact 16.67.
  const int row_height = ((bottom - top - 16) * 2 / lines + 1) / 2;
  d().add_area(kLeft, top, kRight, bottom, 1, nullptr, 1, nullptr, LIST_BOX, PIXEL_DARK_NAVY, -1);
  // One line belongs to the headings, so with 6 lines five players fit and the sixth makes the
  // headings stop at 758.
  const int x1 = static_cast<int>(players.size()) > lines - 1 ? kScrollingRight : kRight;
  // The scroll bar's room comes off the name column alone: the narrow data columns keep
  // the width their headings need.
  if (x1 == kScrollingRight) {
    int total = 0;
    for (int c = 0; c < columns.count; ++c) total += widths[c];
    // The share of the 22 lost pixels in width units, rounded up: a total of 100 gives (2200 +
    // 669) / 670 = 4, so a name width of 25 becomes 21. It never drops below 1, and headings and
    // rows use the same widths, so they stay in line.
    const int shrink = (total * (kRight - kScrollingRight) + kRight - kLeft - 1) / (kRight - kLeft);
    for (int c = 0; c < columns.count; ++c)
      if (columns.columns[c].cell == LIST_CELL::name) widths[c] = static_cast<uint8_t>(std::max(widths[c] - shrink, 1));
  }
  const int16_t header = d().add_area(kLeft, top + 8, x1, top + 7 + row_height, columns.count, widths, 1, nullptr,
                                      AREA_NO_MARGIN, 0, -1);
  add_headers(rows, columns, header);
  // Starts one pixel below the heading area. It keeps the full right edge even when the headings
  // are shortened.
  at.area = d().add_area(kLeft, top + 8 + row_height, kRight, bottom - 8, columns.count, widths, lines - 1, nullptr,
                         AREA_NO_MARGIN, 0, -1);
  for (std::size_t i = 0; i < players.size(); ++i) {
    at.row = static_cast<int>(i);
    add_player_cells(rows, columns, players[i], at, 0, columns.count, false);
  }
  return at.area;
}

// Brings raw slot values into range so that the drawing code gets a usable view, scope, statistic
// and attribute. The sort word is passed on unchecked.
LIST_SETTINGS read_list_settings(const LIST_SLOTS& slots, uint32_t default_filter) {
  LIST_SETTINGS s;
  s.view = static_cast<uint32_t>(screen_manager.get_param(slots.view));
  if (!(s.view & LIST_VIEW_BITS)) s.view |= LIST_VIEW_TRADITIONAL;
  if ((s.view & LIST_VIEW_ATTRIBUTES) && !(s.view & LIST_GROUP_BITS)) s.view |= LIST_GROUP_PHYSICAL;
  s.sort = static_cast<uint32_t>(screen_manager.get_param(slots.sort));
  // A negative slot number means the screen keeps no filter. A stored 0 counts as not set and also
  // yields the default.
  const auto filter = slots.filter >= 0 ? static_cast<uint32_t>(screen_manager.get_param(slots.filter)) : 0u;
  s.filter = filter ? filter : default_filter;
  const int32_t scope = screen_manager.get_param(slots.scope);
  s.scope = static_cast<uint8_t>(scope >= 1 && scope <= 6 ? scope : LIST_SCOPE_SENIOR_CLUB);
  const int32_t statistic = screen_manager.get_param(slots.statistic);
  const int32_t attribute = screen_manager.get_param(slots.attribute);
  // Out-of-range values, 0 included, become LIST_NONE_CHOSEN. That value is itself out of range,
  // so a stored 255 reads back as 255.
  s.statistic = statistic >= 1 && statistic <= 17 ? static_cast<uint8_t>(statistic) : LIST_NONE_CHOSEN;
  s.attribute = attribute >= 1 && attribute <= 31 ? static_cast<uint8_t>(attribute) : LIST_NONE_CHOSEN;
  return s;
}

// Without a filter slot the filter is not kept, and the next read gives the default again.
void store_list_settings(const LIST_SLOTS& slots, const LIST_SETTINGS& s) {
  screen_manager.set_param(slots.view, static_cast<int32_t>(s.view));
  screen_manager.set_param(slots.sort, static_cast<int32_t>(s.sort));
  if (slots.filter >= 0) screen_manager.set_param(slots.filter, static_cast<int32_t>(s.filter));
  screen_manager.set_param(slots.scope, s.scope);
  screen_manager.set_param(slots.statistic, s.statistic);
  screen_manager.set_param(slots.attribute, s.attribute);
}

// Gives 1 when a setting changed, 0 when the action was the list's but changed nothing, and -1
// when it belongs to something else, so the caller must tell 0 from -1. The first matching action
// wins, so a screen's action numbers must differ. The value is a bit for view, sort and filter,
// and a plain number for scope, statistic and attribute.
int apply_list_action(const LIST_VIEW_ACTIONS& actions, int32_t filter_action, int32_t action, int32_t value,
                      LIST_SETTINGS* s) {
  const auto bit = static_cast<uint32_t>(value);
  if (action == actions.view) return choose_list_view(&s->view, bit);
  if (action == actions.scope) return choose_list_scope(&s->scope, value);
  if (action == actions.sort) return choose_list_sort(&s->sort, bit);
  if (action == actions.statistic) return choose_list_statistic(&s->sort, &s->statistic, value);
  if (action == actions.attribute) return choose_list_attribute(&s->sort, &s->attribute, value);
  // A filter action of 0 means the screen offers no filter, and action 0 must not match it.
  if (filter_action && action == filter_action) return choose_list_filter(&s->filter, bit);
  return -1;
}

void add_list_screen_foot(int32_t back_action, const char* second, int32_t second_action, bool enabled) {
  static const uint8_t kWidths[2] = {3, 1};
  const int16_t area = d().add_area(100, 555, 790, 590, 2, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[CHOICE_TEXT_SIZE];
  format_text(text, sizeof text, "Back");
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0, LIST_CENTRED, 3, PIXEL_WHITE,
               text, 0, back_action, 0, area);
  // When disabled the button stays visible as a label with action 0. Its text is used as given, so
  // the caller formats it beforehand, unlike "Back".
  d().add_guio(enabled ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0,
               enabled ? LIST_CENTRED : 44, 3, PIXEL_WHITE, second, 0, enabled ? second_action : 0, 0, area);
}
