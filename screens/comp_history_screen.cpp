/*
 * Draws the competition history screen and answers its clicks, with what it shows held in the
 * screen's numbered slots. open_competition_history_screen fills those slots, and each draw reads
 * the competition, view, scope and record kind back from them. A click first stores the scroll row
 * of the shown list, then changes slots and asks for another draw. The sorted winners and the
 * season books are costly to gather, so they are built on first need, kept as screen objects and
 * released by free_competition_history_data.
 */
#include "screens/comp_history_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_history.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/comp_screens.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/written_history_screen.h"
#include "text/format.h"

namespace {

constexpr const char* kHistorySource = "comp_screens";
constexpr int kLeft = 110, kRight = 780;
constexpr int kTitleFont = 7;
constexpr int kTextSize = 300;
constexpr int kKinds = 22;
constexpr uint32_t kFrameBox = BOX_FILL | BOX_FRAME;
// The two scopes the Records view offers; competition_history_event refuses any other value.
constexpr int32_t kScopeAllTime = 1, kScopeCurrent = 2;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
// Falls back to 1 when the font reports no height, because callers divide an area's height by the
// result.
int line_of(int font) { return get_font_height(font) > 0 ? get_font_height(font) : 1; }

// A record view's values.
struct RECORD_VIEW {
  int32_t view;
  const char* tab;
  // Both ends are inclusive. Across the table the ranges cover kinds 2 to 22 without gap or
  // overlap, so record_kind_view finds exactly one view for each of them.
  int first_kind, last_kind;
  // First of three consecutive slots: the chosen kind, then the first visible row, then the list's
  // area. For Attendances these are 11, 12 and 13. Code here reaches the other two as kind_slot +
  // 1 and kind_slot + 2, so the three must stay adjacent.
  int kind_slot;
  // The kind chosen when the screen opens afresh. It need not be the first of the range: Teams
  // covers 2 to 5 and starts on 3.
  int32_t default_kind;
  // The action of the view's own kind menu. The values run from COMP_HISTORY_KIND_FIRST in table
  // order, and the event handler accepts one only while its view is shown.
  int32_t action;
};
// ldb-templates
constexpr RECORD_VIEW kRecordViews[] = {
    {COMP_HISTORY_ATTENDANCES, "Attendances", 6, 8, 11, 6, 5},
    {COMP_HISTORY_RESULTS, "Results", 9, 10, 14, 9, 6},
    {COMP_HISTORY_SEQUENCES, "Sequences", 11, 14, 17, 11, 7},
    {COMP_HISTORY_TEAMS, "Teams", 2, 5, 20, 3, 8},
    {COMP_HISTORY_PLAYERS, "Players", 15, 22, 23, 15, 9},
};
// Returns null for the Winners and Records views, which have no row in the table, so callers test
// those two first or check the result.
const RECORD_VIEW* record_view_of(int32_t view) {
  for (const RECORD_VIEW& v : kRecordViews)
    if (v.view == view) return &v;
  return nullptr;
}

const COMP_RECORD* shown_record() { return comp_at(slot(COMP_HISTORY_SLOT_COMP)); }
// Null when there is no record or no live competition object behind it. The record views must then
// draw without statistics.
COMP_STATS* stats_of(const COMP_RECORD* record) {
  COMP* comp = record ? comp_object(record->id) : nullptr;
  return comp ? comp->stats : nullptr;
}

std::string kind_name(int kind) {
  char text[kTextSize] = "";
  COMP_STATS::record_name(kind, text, sizeof text);
  return text;
}

// ---- Winners ----

const std::vector<COMP_HISTORY>& kept_winners(const COMP_RECORD* record) {
  // A later draw reuses the kept list, so the history table is scanned and sorted once until the
  // object is freed.
  if (const auto* kept = find_screen_value<std::vector<COMP_HISTORY>>(COMP_HISTORY_SLOT_WINNERS)) return *kept;
  const auto* kept = keep_screen_value(COMP_HISTORY_SLOT_WINNERS, competition_winners(record));
  set_slot(COMP_HISTORY_SLOT_WINNERS_COUNT, kept ? static_cast<int32_t>(kept->size()) : 0);
  // Stands in when the list could not be kept, so the returned reference is valid in either case.
  static const std::vector<COMP_HISTORY> none;
  return kept ? *kept : none;
}

// Draws one row a season under a heading row. The column set depends on the competition: season,
// winners and runners-up, then third place if it records at least three places, then hosts if it
// has a host nation.
void draw_winners(const COMP_RECORD* record, int top, int bottom) {
  COMP* comp = comp_object(record->id);
  const int places = comp && comp->history_places() >= 3 ? 3 : 2;
  const bool hosts = comp && comp->has_host_nation();
  struct LAYOUT {
    uint8_t widths[5];
    int font;
  };
  // Each layout must supply as many widths as there are columns: 3 for kTwo, 4 for kTwoHosts and
  // kThree, 5 for kThreeHosts. The five-column one drops to font 2, as its team columns are
  // narrower.
  static const LAYOUT kTwoHosts = {{3, 8, 8, 8}, 3}, kTwo = {{1, 4, 4}, 3}, kThreeHosts = {{2, 4, 4, 4, 4}, 2},
                      kThree = {{3, 8, 8, 8}, 3};
  const LAYOUT& layout = places == 2 ? (hosts ? kTwoHosts : kTwo) : (hosts ? kThreeHosts : kThree);
  // The season column, the places and perhaps the hosts. Three places with hosts give 1 + 3 + 1 =
  // 5, the size of the widths array.
  const int columns = 1 + places + (hosts ? 1 : 0);
  // At least one row, even if the space left is less than a line.
  const int rows = std::max((bottom - top - 16) / line_of(3), 1);
  const int16_t area = d().add_area(kLeft, top, kRight, bottom, columns, layout.widths, rows, nullptr, BOX_SHADE, 0, -1);
  char text[kTextSize];
  auto heading = [&](int column, const char* tmpl) {
    format_text(text, sizeof text, tmpl, "");
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, column, 0, BOX_FILL, PIXEL_GREY, 0, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text, 0,
                 0, -1, area);
  };
  // ldb-templates
  if (record->id == idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES) {
    heading(1, "Gold<%s - COMMENT - Gold medal at Olympics>");
    heading(2, "Silver<%s - COMMENT - Silver medal at Olympics>");
    if (places == 3) heading(3, "Bronze<%s - COMMENT - Bronze medal at Olympics>");
  } else {
    heading(1, "Winners");
    heading(2, "Runners-up");
    if (places == 3) heading(3, record->id == idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE ? "Minor Premiers" : "Third Place");
  }
  if (hosts) heading(columns - 1, "Hosts");
  // Row 0 holds the headings.
  int row = 1;
  for (const COMP_HISTORY& h : kept_winners(record)) {
    std::snprintf(text, sizeof text, "%d", +h.season);
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, BOX_FILL, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text, 0, 0,
                 -1, area);
    for (int c = 1; c < columns; ++c) {
      const bool host_column = hosts && c == columns - 1;
      // The host entry sits at index 3 however many places are shown. With two places and hosts
      // the host column is 3, where c - 1 would wrongly pick index 2, the third place.
      const CLUB* team = club_at(h.clubs[host_column ? 3 : c - 1]);
      // A missing team leaves its cell empty, while the season keeps its row and its other teams.
      if (!team) continue;
      char name[kTextSize] = "";
      club_name(team, 0, name, sizeof name, 1, 0);
      std::snprintf(text, sizeof text, "  %s", name);
      const NATION* nation = nation_at(team->nation);
      // A team whose nation is missing or has no continent is drawn as a plain label with no club
      // link.
      const bool linked = nation && continent_of(nation);
      const uint16_t ink = host_column ? PIXEL_ORANGE
                           : is_human_managed_club(team, 1, 0, nullptr, nullptr) ? PIXEL_YELLOW
                                                                                  : PIXEL_LIGHT_GREY;
      d().add_guio(linked ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, c, row, 0, 0, 0, TEXT_LEFT, layout.font, ink, text,
                   0, linked ? LINK_CLUB : 0, linked ? team->id : -1, area);
    }
    ++row;
  }
  // The row saved by keep_view_row puts the list back where it was before the redraw. The new area
  // is then stored, because the next click asks that area for its first visible row.
  screen_set_area_scroll(area, slot(COMP_HISTORY_SLOT_WINNERS_ROW));
  set_slot(COMP_HISTORY_SLOT_WINNERS_AREA, area);
}

// ---- Records ----

void draw_records(const COMP_RECORD* record, int top, int bottom) {
  // May be null. The scope menu is still drawn then, and the loop below adds no records.
  COMP_STATS* stats = stats_of(record);
  const int32_t scope = slot(COMP_HISTORY_SLOT_SCOPE);
  char name[kTextSize] = "";
  COMP_STATS::record_scope_name(scope, name, sizeof name);
  const int16_t menu = add_view_menu(top, name);
  for (const int32_t s : {kScopeCurrent, kScopeAllTime}) {
    char entry[kTextSize] = "";
    COMP_STATS::record_scope_name(s, entry, sizeof entry);
    add_view_menu_entry(menu, entry, s == scope, true, COMP_HISTORY_SCOPE, s);
  }
  static const uint8_t kWidths[2] = {1, 2};
  const int rows = std::max((bottom - top - 65) / line_of(2), 1);
  const int16_t area = d().add_area(kLeft, top + 65, kRight, bottom, 2, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  // Goes through all kinds, including kind 1, which belongs to no record view.
  for (int kind = 1; stats && kind <= kKinds; ++kind) {
    if (!stats->is_record_kept(kind)) continue;
    const std::string label = "  " + kind_name(kind);
    // The cell carries its kind as value, so a click opens the record view that covers this kind.
    d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, row, 0, 0, 0, TEXT_LEFT, 2, PIXEL_LIGHT_GREY, label.c_str(), 0,
                 COMP_HISTORY_RECORD, kind, area);
    COMP_TEXT text;
    stats->get_record_text(scope, kind, &text);
    int at = row;
    text.draw(area, 334, 750, &at, 2, PIXEL_YELLOW, 0, COMP_TEXT_MAX_LINES);
    // The text may take several lines, and draw moves at past them. Taking at least row + 1 stops
    // a record with no text from sharing its row with the next one.
    row = std::max(at, row + 1);
  }
  screen_set_area_scroll(area, slot(COMP_HISTORY_SLOT_RECORDS_ROW));
  set_slot(COMP_HISTORY_SLOT_RECORDS_AREA, area);
}

// ---- record views ----

const std::vector<RECORD_BOOK_NODE>* kept_books(COMP_STATS* stats) {
  // One set of books serves all five record views, since it is not tied to a kind. Changing the
  // view or kind therefore leaves it in place.
  if (const auto* kept = find_screen_value<std::vector<RECORD_BOOK_NODE>>(COMP_HISTORY_SLOT_BOOKS)) return kept;
  if (!stats) return nullptr;
  const auto* kept = keep_screen_value(COMP_HISTORY_SLOT_BOOKS, stats->get_records_history());
  set_slot(COMP_HISTORY_SLOT_BOOKS_COUNT, kept ? static_cast<int32_t>(kept->size()) : 0);
  return kept;
}

// Draws one record kind season by season, with a menu of the view's kinds above the list. The five
// record views share this code and differ in their RECORD_VIEW values alone.
void draw_history_record_view(const COMP_RECORD* record, const RECORD_VIEW& v, int top, int bottom) {
  COMP_STATS* stats = stats_of(record);
  const int32_t chosen = slot(v.kind_slot);
  const int16_t menu = add_view_menu(top, kind_name(chosen).c_str());
  // Every kind of the range is listed; the flag passed with it tells whether the competition's
  // statistics keep that kind.
  for (int kind = v.first_kind; kind <= v.last_kind; ++kind)
    add_view_menu_entry(menu, kind_name(kind).c_str(), kind == chosen, stats && stats->is_record_kept(kind), v.action, kind);
  static const uint8_t kWidths[2] = {1, 8};
  const int rows = std::max((bottom - top - 65) / line_of(2), 1);
  const int16_t area = d().add_area(kLeft, top + 65, kRight, bottom, 2, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  const std::vector<RECORD_BOOK_NODE>* books = kept_books(stats);
  for (std::size_t i = 0; books && i < books->size(); ++i) {
    const RECORD_BOOK_NODE& node = (*books)[i];
    const int year = node.year;
    // A node with year 0 has no season to name and takes no row.
    if (!year) continue;
    char label[32] = "";
    format_comp_season(year, record, label, sizeof label);
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, BOX_FILL, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, label, 0,
                 0, -1, area);
    COMP_TEXT text;
    // record_text receives a pointer to this copy, so the kept books stay as they are whatever it
    // does.
    const RECORD_BOOK book = node.book;
    stats->record_text(&book, chosen, &text);
    int at = row;
    text.draw(area, 190, 750, &at, 2, PIXEL_YELLOW, 0, COMP_TEXT_MAX_LINES);
    row = std::max(at, row + 1);
  }
  // The view's row and area slots follow its kind slot: for Players, kind 23, row 24 and area 25.
  screen_set_area_scroll(area, slot(v.kind_slot + 1));
  set_slot(v.kind_slot + 2, area);
}

void draw_tabs(const COMP_RECORD* record, int* top, int* bottom) {
  COMP* comp = comp_object(record->id);
  // Room for the largest set: Winners, Records and the five record views. A new view needs a
  // larger array, as the lambda does not check its bound.
  CHOICE_ITEM items[7] = {};
  int n = 0;
  auto tab = [&](int32_t view, const char* text) {
    CHOICE_ITEM& item = items[n++];
    item.font = -1;
    format_text(item.text, sizeof item.text, text, "");
    item.action = COMP_HISTORY_VIEW_TAB;
    item.value = view;
  };
  // ldb-templates
  if (comp && comp->history_places() > 0) tab(COMP_HISTORY_WINNERS, "Winners");
  tab(COMP_HISTORY_RECORDS, "Records");
  for (const RECORD_VIEW& v : kRecordViews) tab(v.view, v.tab);
  add_screen_tab_rows(items, n, slot(COMP_HISTORY_SLOT_VIEW), top, bottom, 0);
}

// The first visible row of the shown view's list goes back to its slot.
void keep_view_row() {
  // Must run before the view slot changes, because that slot decides which list's row is saved.
  const int32_t view = slot(COMP_HISTORY_SLOT_VIEW);
  int row_slot = 0;
  if (view == COMP_HISTORY_WINNERS) row_slot = COMP_HISTORY_SLOT_WINNERS_ROW;
  else if (view == COMP_HISTORY_RECORDS) row_slot = COMP_HISTORY_SLOT_RECORDS_ROW;
  else if (const RECORD_VIEW* v = record_view_of(view)) row_slot = v->kind_slot + 1;
  // Relies on the area slot coming right after the row slot, as it does for Winners (4, 5),
  // Records (7, 8) and each record view. Zero means no list is known for the view, and nothing is
  // saved.
  if (row_slot)
    set_slot(row_slot, screen_manager.get_first_visible_row(static_cast<int16_t>(slot(row_slot + 1))));
}

}  // namespace

// Copies the matching entries, so sorting does not disturb the shared table. A null record gives
// an empty list.
std::vector<COMP_HISTORY> competition_winners(const COMP_RECORD* record) {
  std::vector<COMP_HISTORY> out;
  for (int32_t i = 0; record && i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == record->id) out.push_back(db_comp_history[i]);
  // The stable sort keeps entries of the same season in their table order.
  std::stable_sort(out.begin(), out.end(),
                   [](const COMP_HISTORY& a, const COMP_HISTORY& b) { return a.season > b.season; });
  return out;
}

// Kind 12, for example, lies in 11 to 14 and gives the Sequences view, 5, with slot 17. On a 0
// result kind_slot is left untouched, so the caller must test the view before using it.
int record_kind_view(int kind, int* kind_slot) {
  if (kind == 1) return 0;
  for (const RECORD_VIEW& v : kRecordViews)
    if (kind >= v.first_kind && kind <= v.last_kind) {
      if (kind_slot) *kind_slot = v.kind_slot;
      return v.view;
    }
  report_failure(kHistorySource, __LINE__);
  return 0;
}

int open_competition_history_screen(const COMP_RECORD* record, int keep) {
  if (!record) {
    report_failure(kHistorySource, __LINE__);
    return 0;
  }
  int32_t kept[SCREEN_PARAM_COUNT] = {};
  // Slots can be carried over only if a screen is already current.
  const bool keeping = keep && screen_manager.front_seat().current;
  // They are read before open_screen, since afterwards the same slot numbers serve the new screen.
  for (int s = 0; keeping && s < SCREEN_PARAM_COUNT; ++s) kept[s] = slot(s);
  if (!screen_manager.open_screen(draw_competition_history_screen, competition_history_event, 0,
                                  free_competition_history_data))
    return 0;
  // Clears slots 0 to 25, all that this screen uses. Scroll rows thus start at the top, and zeroed
  // handles make the first draw gather its own lists.
  for (int s = 0; s < 26; ++s) set_slot(s, 0);
  set_slot(COMP_HISTORY_SLOT_COMP, record->id);
  set_slot(COMP_HISTORY_SLOT_VIEW, COMP_HISTORY_WINNERS);
  set_slot(COMP_HISTORY_SLOT_SCOPE, kScopeCurrent);
  for (const RECORD_VIEW& v : kRecordViews) set_slot(v.kind_slot, v.default_kind);
  if (keeping) {
    // Just the view, scope and chosen kinds come across. Rows and list handles belong to the
    // previous competition and are left out.
    set_slot(COMP_HISTORY_SLOT_VIEW, kept[COMP_HISTORY_SLOT_VIEW]);
    set_slot(COMP_HISTORY_SLOT_SCOPE, kept[COMP_HISTORY_SLOT_SCOPE]);
    for (const RECORD_VIEW& v : kRecordViews) set_slot(v.kind_slot, kept[v.kind_slot]);
  }
  return 1;
}

void draw_competition_history_screen() {
  const COMP_RECORD* record = shown_record();
  if (!record) {
    report_failure(kHistorySource, __LINE__);
    return;
  }
  uint16_t text = 0, background = 0;
  comp_colours(record, &text, &background);
  // A random background is the fallback when the competition sets none.
  if (!set_comp_background(record, 0, 0)) set_random_background();
  // The extra byte holds the terminator. The precision in the next call stops reading at the
  // field's size, so a name that fills the whole field is still copied correctly.
  char name[sizeof record->short_name + 1];
  std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof record->short_name), record->short_name);
  char title[kTextSize];
  format_text(title, sizeof title, "{}<%s - competition>{} History", record->short_name_class, record->short_name_class,
              name);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kFrameBox, background, 0, LAYOUT_CENTRED, kTitleFont, text, title, 0,
               0, 0, -1);
  draw_menubar(4, 0);
  draw_competition_title_links(record, background, text, COMP_HISTORY_OPEN, COMP_HISTORY_WRITTEN);
  int top = 80, bottom = 545;
  // Gets the addresses of top and bottom so the tab rows can take their share. The view must be
  // drawn afterwards, in what is left.
  draw_tabs(record, &top, &bottom);
  const int32_t view = slot(COMP_HISTORY_SLOT_VIEW);
  if (view == COMP_HISTORY_WINNERS) draw_winners(record, top, bottom);
  else if (view == COMP_HISTORY_RECORDS) draw_records(record, top, bottom);
  else if (const RECORD_VIEW* v = record_view_of(view)) draw_history_record_view(record, *v, top, bottom);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

int competition_history_event(int hit) {
  DISPLAY& display = d();
  const COMP_RECORD* record = shown_record();
  const bool widget = display.valid_guio(hit);
  // A widget's own action comes first. Without a widget, or with one whose action is 0, the screen
  // manager's pending action is used.
  const int32_t action = widget && display.guio_value(hit) ? display.guio_value(hit) : screen_manager.pending_action;
  const int32_t value = widget ? display.guio_object(hit) : 0;
  // Saved before any action is handled, so both a redraw and a return to this screen find the list
  // at the same row.
  if (widget) keep_view_row();
  const int32_t view = slot(COMP_HISTORY_SLOT_VIEW);
  if (record) switch (action) {
      case COMP_HISTORY_SCOPE:
        if (view == COMP_HISTORY_RECORDS && (value == kScopeAllTime || value == kScopeCurrent) &&
            value != slot(COMP_HISTORY_SLOT_SCOPE))
          set_slot(COMP_HISTORY_SLOT_SCOPE, value);
        return SCREEN_REDRAW_AGAIN;
      case COMP_HISTORY_RECORD: {
        int kind_slot = 0;
        // The range is checked first, because record_kind_view reports a failure for an unknown
        // kind. Kind 1 gives 0 and the screen stays on Records.
        const int to = value >= 1 && value <= kKinds ? record_kind_view(value, &kind_slot) : 0;
        if (to) {
          set_slot(COMP_HISTORY_SLOT_VIEW, to);
          set_slot(kind_slot, value);
          // The target list starts at its top, because the old row belonged to a different kind.
          set_slot(kind_slot + 1, 0);
        }
        return SCREEN_REDRAW_AGAIN;
      }
      case COMP_HISTORY_VIEW_TAB:
        if (value >= COMP_HISTORY_WINNERS && value <= COMP_HISTORY_PLAYERS && value != view)
          set_slot(COMP_HISTORY_SLOT_VIEW, value);
        return SCREEN_REDRAW_AGAIN;
      case COMP_HISTORY_OPEN:
        // The other competition opens with this screen's view, scope and kinds.
        if (const COMP_RECORD* other = comp_at(value)) open_competition_history_screen(other, 1);
        return SCREEN_REDRAW;
      case COMP_HISTORY_WRITTEN:
        open_written_history_screen(record->name);
        return SCREEN_REDRAW;
      default:
        // Actions 5 to 9 count only for the view that is showing: action 6 works on Results, while
        // on Teams it falls through to the menubar.
        if (const RECORD_VIEW* v = record_view_of(view); v && action == v->action) {
          if (value >= v->first_kind && value <= v->last_kind) set_slot(v->kind_slot, value);
          return SCREEN_REDRAW_AGAIN;
        }
        break;
    }
  // Whatever no case above took goes to the menubar.
  return menubar_handles(hit);
}

// Given to open_screen as the screen's release routine. The counts are cleared together with the
// lists they describe.
void free_competition_history_data() {
  free_screen_object(COMP_HISTORY_SLOT_WINNERS);
  free_screen_object(COMP_HISTORY_SLOT_BOOKS);
  set_slot(COMP_HISTORY_SLOT_WINNERS_COUNT, 0);
  set_slot(COMP_HISTORY_SLOT_BOOKS_COUNT, 0);
}
