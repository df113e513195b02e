/*
 * Draws a club's history in nine tabbed views and keeps the state of the visit in the screen
 * manager's numbered slots. open_club_history_screen fills the slots, draw_club_history_screen
 * reads them and hands the space under the tabs to the current view, and club_history_event
 * changes them and asks for a redraw. Views 4 to 9 share one drawing function and differ through a
 * table. Season lists and record pages are built at first need, kept as screen values and freed by
 * club_history_cleanup. A click first saves the scroll row of the current list, which the next
 * draw of that view restores.
 */
#include "screens/club_history_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "club/club_history.h"
#include "club/club_records.h"
#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_history.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "people/staff_records.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/club_actions.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/written_history_screen.h"
#include "text/format.h"

namespace {

constexpr const char* kHistorySource = "club_screens";
constexpr int kLeft = 110, kRight = 780;
constexpr int kTextSize = 300;
constexpr int kNameSize = 100;
constexpr int kYearsARow = 8;
constexpr int kPagedAbove = 100;
constexpr uint32_t kFrameBox = BOX_FILL | BOX_FRAME;
// Choices that are not competitions. Competition ids are tested as 0 or above, so these negative
// values can share the choice slot with them.
constexpr int32_t kHonours = -1, kDomesticLeagues = -2;
constexpr int32_t kAllTime = 1, kThisSeason = 2;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
// The result is used as a divisor, so a font without a positive height counts as one pixel.
int line_of(int font) { return get_font_height(font) > 0 ? get_font_height(font) : 1; }

// A record history view's values.
struct HISTORY_VIEW {
  int32_t view;
  // Slot of the record kind the view shows.
  int kind_slot;
  int check_set;  // 0: the records view's set
  // Used when the kind in the slot does not apply to the club: a positive number is the kind shown
  // instead, 0 keeps the kind from the slot, -1 shows none.
  int fallback;   // 0 none, -1 no kind at all
  // Action of the view's menu entries; club_history_event accepts it while this view is the
  // current one.
  int32_t command;
  // Slot of the first visible row; the slot after it holds the list's area number.
  int row_slot;
};
// Each view owns three slots in a row: kind, first visible row and area. View 5 keeps its kind in
// slot 10, its row in 11 and its area in 12, tests kinds against the all-time set, falls back to
// kind 3 and answers command 7. An added view needs three slots that no other view uses.
constexpr HISTORY_VIEW kHistoryViews[] = {
    {4, 7, 0, 0, 6, 8},  {5, 10, kAllTime, 3, 7, 11},   {6, 13, kAllTime, 7, 8, 14},
    {7, 16, kAllTime, 0, 9, 17}, {8, 19, kThisSeason, -1, 10, 20}, {9, 22, kAllTime, 0, 11, 23},
};
const HISTORY_VIEW* history_view_of(int32_t view) {
  for (const HISTORY_VIEW& v : kHistoryViews)
    if (v.view == view) return &v;
  return nullptr;
}

// The league and cup seasons and their competitions, read once a visit.
struct HISTORY_LISTS {
  std::vector<CLUB_LEAGUE_HISTORY_ENTRY> leagues;
  std::vector<int32_t> league_comps;
  std::vector<CLUB_CUP_HISTORY_ENTRY> cups;
  std::vector<int32_t> cup_comps;
};

// Takes over the list: the entries are copied out, then the list is cleared and deleted, so the
// caller must not use the pointer again. A node without data, or whose length is not the size of
// T, is passed over, which keeps an entry of another layout from being read as a T. A null list
// gives an empty vector.
template <class T>
std::vector<T> take_list(LLIST* list) {
  std::vector<T> out;
  if (!list) return out;
  for (LLIST_NODE* n = list->first; n; n = n->next)
    if (n->data && n->length == static_cast<int16_t>(sizeof(T))) out.push_back(*static_cast<const T*>(n->data));
  list->clear();
  delete list;
  return out;
}

// Sorting comes first because unique drops only neighbouring duplicates: 7, 3, 7 becomes 3, 7, 7
// and then 3, 7. The ascending ids are also the order of the menu entries.
template <class T>
std::vector<int32_t> distinct_comps(const std::vector<T>& entries) {
  std::vector<int32_t> out;
  for (const T& e : entries) out.push_back(+e.comp);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The reference points into the screen's kept value, so it must not outlive club_history_cleanup.
// If the value could not be kept, it refers to an empty static instead, and callers need no null
// test.
const HISTORY_LISTS& kept_lists(const CLUB* club) {
  if (const auto* kept = find_screen_value<HISTORY_LISTS>(CLUB_HISTORY_SLOT_LISTS)) return *kept;
  HISTORY_LISTS lists;
  if (club_history) {
    lists.leagues = take_list<CLUB_LEAGUE_HISTORY_ENTRY>(club_history->get_league_history(club));
    lists.cups = take_list<CLUB_CUP_HISTORY_ENTRY>(club_history->get_cup_history(club));
  }
  // The competition lists are made from the entries here, before the whole structure is moved into
  // the screen value.
  lists.league_comps = distinct_comps(lists.leagues);
  lists.cup_comps = distinct_comps(lists.cups);
  static const HISTORY_LISTS none;
  const auto* kept = keep_screen_value(CLUB_HISTORY_SLOT_LISTS, std::move(lists));
  return kept ? *kept : none;
}

// One set of pages serves views 4 to 9: a page carries a year's whole record set, and the kind is
// picked when its text is made. Changing the kind or the view therefore rebuilds nothing. The page
// count slot is written when the pages are built.
const std::vector<CLUB_RECORD_PAGE>& kept_pages(const CLUB* club) {
  if (const auto* kept = find_screen_value<std::vector<CLUB_RECORD_PAGE>>(CLUB_HISTORY_SLOT_PAGES)) return *kept;
  static const std::vector<CLUB_RECORD_PAGE> none;
  const auto* kept = keep_screen_value(CLUB_HISTORY_SLOT_PAGES,
                                       club_records ? club_records->build_record_history(club) : none);
  set_slot(CLUB_HISTORY_SLOT_PAGE_COUNT, kept ? static_cast<int32_t>(kept->size()) : 0);
  return kept ? *kept : none;
}

std::string comp_name(int32_t id) {
  const COMP_RECORD* r = comp_at(id);
  if (!r) return "";
  // One byte longer than the field, so a name that fills it without a terminator still gets its
  // zero.
  char name[sizeof r->name + 1];
  std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof r->name), r->name);
  return name;
}

// The row count follows from the height: 400 pixels at a line of 16 give 25 rows. A space lower
// than one line still gets one row, never zero.
int16_t list_area(int top, int bottom, int columns, const uint8_t* widths) {
  const int rows = std::max((bottom - top) / line_of(2), 1);
  return d().add_area(kLeft, top, kRight, bottom, columns, widths, rows, nullptr, BOX_SHADE, 0, -1);
}

// With action 0 the cell is a label and its value is replaced by -1, so a caller can pass a
// competition's id even when that competition cannot be opened.
void cell(int16_t area, int column, int row, const std::string& text, int32_t action = 0, int32_t value = -1,
          uint16_t ink = PIXEL_LIGHT_GREY) {
  d().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, TEXT_LEFT, 2, ink, text.c_str(), 0,
               action, action ? value : -1, area);
}

// Called once the list is drawn. Besides scrolling to the kept row it stores the area number in
// the next slot, where club_history_event finds the area whose first visible row it has to save.
void restore_scroll(int16_t area, int row_slot) {
  screen_set_area_scroll(area, slot(row_slot));
  set_slot(row_slot + 1, area);
}

// ---- view 1 ----

void draw_honours(const CLUB* club, int16_t area) {
  // Germany's national team is also credited with West Germany's honours; for other clubs second
  // stays null.
  const CLUB* second = nullptr;
  const NATION* germany = nation_at(idx::GERMANY);
  if (germany && nation_national_team(germany) == club) second = nation_national_team(nation_at(idx::WEST_GERMANY));
  std::vector<COMP_HISTORY> honours;
  collect_club_honours(club, second, honours);
  // ldb-templates
  static const char* const kPlaces[3] = {"  Winners", "  Runners Up", "  Third Placed"};
  // row starts at -1 so that the first honour opens row 0 and the flush before it writes nothing.
  // line gathers the years of the open row and reaches its cell when the next row opens or the
  // loop ends.
  int row = -1, years = 0, last_comp = -1, last_place = -1;
  std::string line;
  auto flush = [&] {
    if (row >= 0) cell(area, 2, row, line);
  };
  for (const COMP_HISTORY& h : honours) {
    int place = 0;
    // The place is the first of the three positions held by this club or by second; it stays 0,
    // winners, if neither is found.
    for (int p = 0; p < 3; ++p) {
      const int32_t id = h.clubs[p];
      if (id == club->id || (second && id == second->id)) {
        place = p;
        break;
      }
    }
    const int32_t comp = h.comp;
    char text[kTextSize];
    // A new row opens when the competition or the place changes, or after eight years. Ten wins in
    // one competition take two rows, eight years and then two, and the second row repeats neither
    // name nor place. This relies on the honours coming grouped by competition and place.
    if (comp != last_comp || place != last_place || years == kYearsARow) {
      flush();
      ++row;
      if (comp != last_comp) {
        const bool runs = comp_object(comp) != nullptr;
        cell(area, 0, row, "  " + comp_name(comp), runs ? LINK_COMPETITION : 0, comp);
      }
      if (comp != last_comp || place != last_place) {
        format_text(text, sizeof text, kPlaces[place]);
        cell(area, 1, row, text);
      }
      line.clear();
      years = 0;
      std::snprintf(text, sizeof text, "  %d", +h.season);
    } else {
      std::snprintf(text, sizeof text, ", %d", +h.season);
    }
    line += text;
    ++years;
    last_comp = comp;
    last_place = place;
  }
  // No later honour follows to write out the last row, so it is done here.
  flush();
}

void draw_leagues(const HISTORY_LISTS& lists, int32_t choice, const CLUB* club, int16_t area) {
  // Without league seasons the headings are left out as well.
  if (lists.leagues.empty()) return;
  // ldb-templates
  static const char* const kHeadings[7] = {"Pld", "Won<%s - COMMENT - games won>", "Drn", "Lst<%s - COMMENT - games lost>",
                                           "For", "Ag", "Pts"};
  char text[kTextSize];
  for (int c = 0; c < 7; ++c) {
    format_text(text, sizeof text, kHeadings[c], "");
    cell(area, 3 + c, 0, text, 0, -1, PIXEL_YELLOW);
  }
  int row = 1;
  for (const CLUB_LEAGUE_HISTORY_ENTRY& e : lists.leagues) {
    const int32_t comp = e.comp;
    // The domestic leagues choice lets every season through, any other choice one competition. row
    // moves on only for a season that is drawn, so skipped ones leave no gaps.
    if (choice != kDomesticLeagues && comp != choice) continue;
    char label[32] = "";
    format_club_season(e.year, club, label, sizeof label);
    cell(area, 0, row, label);
    // Positions are stored from 0, so a stored 0 is shown as first.
    cell(area, 1, row, ordinal_text(e.position + 1, 0));
    cell(area, 2, row, "  " + comp_name(comp), comp_object(comp) ? LINK_COMPETITION : 0, comp);
    const STAT_BLOCK s = e.stats;
    const int values[7] = {s.played, s.won, s.drawn, s.lost, s.goals_for, s.goals_against, s.points};
    for (int c = 0; c < 7; ++c) cell(area, 3 + c, row, std::to_string(values[c]));
    ++row;
  }
}

void draw_cups(const HISTORY_LISTS& lists, int32_t choice, const CLUB* club, int16_t area) {
  int row = 0;
  COMP* comp = comp_object(choice);
  for (const CLUB_CUP_HISTORY_ENTRY& e : lists.cups) {
    if (e.comp != choice) continue;
    char label[32] = "", place[kTextSize] = "";
    format_club_season(cup_season_label_year(choice, e.year), club, label, sizeof label);
    // The wording of the place comes from the competition object. Without one, or when it gives no
    // text, the season keeps its row and shows a dash.
    if (comp) comp->place_text(place, sizeof place, e.stage_code, e.round_code, static_cast<int8_t>(e.outcome), comp_at(choice));
    cell(area, 0, row, label);
    cell(area, 1, row, place[0] ? std::string("  ") + place : "-");
    ++row;
  }
}

void draw_competitions(const CLUB* club, int top, int bottom) {
  const HISTORY_LISTS& lists = kept_lists(club);
  const int32_t choice = slot(CLUB_HISTORY_SLOT_CHOICE);
  char text[kTextSize];
  std::string title;
  int32_t title_link = -1;
  // The comma operator formats into text and then yields it, so the translated words can be used
  // in the same expression; the menu entries below do the same.
  if (choice == kHonours) title = (format_text(text, sizeof text, "Honours"), text);
  else if (choice == kDomesticLeagues) title = (format_text(text, sizeof text, "Domestic Leagues"), text);
  else {
    title = comp_name(choice);
    if (comp_object(choice)) title_link = choice;
  }
  const int16_t menu = add_view_menu(top, title.c_str(), title_link >= 0 ? LINK_COMPETITION : 0, title_link);
  add_view_menu_entry(menu, (format_text(text, sizeof text, "Honours"), text), choice == kHonours, true, CLUB_HISTORY_CHOOSE, kHonours);
  if (!lists.leagues.empty()) {
    add_view_menu_entry(menu, (format_text(text, sizeof text, "Domestic Leagues"), text), choice == kDomesticLeagues, true,
               CLUB_HISTORY_CHOOSE, kDomesticLeagues);
    for (const int32_t c : lists.league_comps) add_view_menu_entry(menu, comp_name(c).c_str(), choice == c, true, CLUB_HISTORY_CHOOSE, c);
  }
  for (const int32_t c : lists.cup_comps) add_view_menu_entry(menu, comp_name(c).c_str(), choice == c, true, CLUB_HISTORY_CHOOSE, c);
  // Testing for 0 or above keeps the negative choices away from is_domestic_division.
  const bool league = choice == kDomesticLeagues || (choice >= 0 && is_domestic_division(choice));
  static const uint8_t kHonourWidths[3] = {4, 3, 8};
  static const uint8_t kLeagueWidths[10] = {4, 2, 9, 3, 3, 3, 3, 3, 3, 3};
  static const uint8_t kCupWidths[2] = {1, 8};
  // The area's columns must match the drawing function picked by the same tests just below:
  // draw_leagues writes up to column 9, draw_honours up to 2 and draw_cups up to 1.
  const int16_t area = choice == kHonours ? list_area(top + 65, bottom, 3, kHonourWidths)
                       : league            ? list_area(top + 65, bottom, 10, kLeagueWidths)
                                           : list_area(top + 65, bottom, 2, kCupWidths);
  if (choice == kHonours) draw_honours(club, area);
  else if (league) draw_leagues(lists, choice, club, area);
  else draw_cups(lists, choice, club, area);
  // Slot 30 holds the row and 31 the area; row_slot_of must give the same number for this view.
  restore_scroll(area, 30);
}

// ---- view 2 ----

void draw_landmarks(const CLUB* club, int top, int bottom) {
  // Without staff_records the list is empty, which is why the loop below can use staff_records
  // without a test.
  std::vector<CLUB_LOG_ENTRY> entries =
      take_list<CLUB_LOG_ENTRY>(staff_records ? staff_records->club_history_entries(club, 0) : nullptr);
  // Newest first; the stable sort leaves entries of the same date in the order they were read.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const CLUB_LOG_ENTRY& a, const CLUB_LOG_ENTRY& b) { return b.date.is_before(a.date); });
  const int line = line_of(2);
  const int count = static_cast<int>(entries.size());
  const bool paged = count > kPagedAbove;
  std::size_t first = 0, last = entries.size();
  int list_top = top;
  if (paged) {
    const int per_page = std::max((bottom - top - 25) / line, 1);
    // Rounded up: 130 entries at 24 a page give (130 + 23) / 24 = 6 pages, the last one holding
    // entries 120 to 129. The 25 pixels taken off the height above are the room of the page
    // control.
    const int pages = (count + per_page - 1) / per_page;
    set_slot(CLUB_HISTORY_SLOT_LANDMARK_PAGES, pages);
    // A stored page outside the range is pulled in and written back, so the arrows count on from
    // the page that is really shown.
    const int page = std::clamp(slot(CLUB_HISTORY_SLOT_LANDMARK_PAGE), 1, pages);
    set_slot(CLUB_HISTORY_SLOT_LANDMARK_PAGE, page);
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d", page, pages);
    const int16_t control = d().add_area(kRight - 150, top, kRight, top + 20, 3, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, kFrameBox, PIXEL_GREY, PIXEL_BLUE, LAYOUT_CENTRED, 1, PIXEL_WHITE, "<<", 0,
                 CLUB_HISTORY_PAGE_BACK, 0, control);
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, 0, 0, 0, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, control);
    d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 2, 0, kFrameBox, PIXEL_GREY, PIXEL_BLUE, LAYOUT_CENTRED, 1, PIXEL_WHITE, ">>", 0,
                 CLUB_HISTORY_PAGE_ON, 0, control);
    first = static_cast<std::size_t>((page - 1) * per_page);
    last = std::min(entries.size(), first + static_cast<std::size_t>(per_page));
    list_top = top + 25;
  } else {
    set_slot(CLUB_HISTORY_SLOT_LANDMARK_PAGES, 1);
  }
  static const uint8_t kWidths[2] = {3, 20};
  const int rows = std::max((bottom - list_top) / line, 1);
  const int16_t area = d().add_area(kLeft, list_top, kRight, bottom, 2, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  // An unpaged list with more entries than rows ends its text 22 pixels earlier.
  const int right = !paged && count > rows ? 758 : kRight;
  // Start of the text column: widths 3 and 20 give the date 3/23 of the space right of 110. With
  // right at 780 this is (2340 - 330) / 23 + 110 = 197, and with 758 it is 194. A change of
  // kWidths or kLeft has to be repeated in this formula.
  const int text_left = (right * 3 - 330) / 23 + kLeft;
  int row = 0;
  for (std::size_t i = first; i < last; ++i) {
    char date[DATE_NUMERIC_TEXT_MIN + 8] = "";
    entries[i].date.format_numeric(date, sizeof date, TIME_NONE);
    cell(area, 0, row, date);
    COMP_TEXT text;
    staff_records->club_history_text(entries[i], text);
    int at = row;
    text.draw(area, text_left, right, &at, 2, PIXEL_LIGHT_GREY, 0, COMP_TEXT_MAX_LINES);
    // A text can take several rows, so the next entry starts where the drawing left off. The
    // minimum of one row keeps an empty text from putting two dates on the same row.
    row = std::max(at, row + 1);
  }
  restore_scroll(area, 33);
}

// ---- views 3 to 9 ----

std::string kind_name(int kind) {
  char text[kTextSize] = "";
  CLUB_RECORDS::record_name(kind, text, sizeof text);
  return text;
}

void draw_records(const CLUB* club, int top, int bottom) {
  const int32_t set = slot(CLUB_HISTORY_SLOT_SET);
  char name[kTextSize] = "";
  CLUB_RECORDS::set_name(set, name, sizeof name);
  const int16_t menu = add_view_menu(top, name);
  for (const int32_t s : {kThisSeason, kAllTime}) {
    char entry[kTextSize] = "";
    CLUB_RECORDS::set_name(s, entry, sizeof entry);
    add_view_menu_entry(menu, entry, s == set, true, CLUB_HISTORY_SET, s);
  }
  static const uint8_t kWidths[2] = {1, 2};
  const int16_t area = list_area(top + 65, bottom, 2, kWidths);
  int row = 0;
  for (int kind = 1; club_records && kind <= 32; ++kind) {
    // Kinds that do not apply to this club in this set take no row, so row and kind run
    // separately. The name cell carries the kind itself as its value, which club_history_event
    // needs to open the right history.
    if (!CLUB_RECORDS::record_applies(kind, club, set)) continue;
    cell(area, 0, row, "  " + kind_name(kind), CLUB_HISTORY_RECORD, kind);
    COMP_TEXT text;
    club_records->record_text_current(club, set, kind, &text);
    int at = row;
    text.draw(area, 334, 750, &at, 2, PIXEL_YELLOW, 0, COMP_TEXT_MAX_LINES);
    row = std::max(at, row + 1);
  }
  restore_scroll(area, 3);
}

void draw_record_history(const CLUB* club, const HISTORY_VIEW& v, int top, int bottom) {
  // View 4 has no set of its own and follows the one chosen in the records view.
  const int check = v.check_set ? v.check_set : slot(CLUB_HISTORY_SLOT_SET);
  int shown = slot(v.kind_slot);
  std::vector<int> kinds;
  for (int kind = 1; kind <= 32; ++kind)
    if (club_record_group(kind, nullptr) == v.view) kinds.push_back(kind);
  // When the kept kind does not apply, view 5 shows kind 3, view 8 shows none, and a view with
  // fallback 0 stays with its kind. The slot is not changed by this.
  if (!CLUB_RECORDS::record_applies(shown, club, check)) shown = v.fallback > 0 ? v.fallback : v.fallback < 0 ? 0 : shown;
  const int16_t menu = add_view_menu(top, shown ? kind_name(shown).c_str() : "");
  for (const int kind : kinds)
    add_view_menu_entry(menu, kind_name(kind).c_str(), kind == slot(v.kind_slot), CLUB_RECORDS::record_applies(kind, club, check),
               v.command, kind);
  static const uint8_t kWidths[2] = {1, 8};
  const int16_t area = list_area(top + 65, bottom, 2, kWidths);
  int row = 0;
  static const std::vector<CLUB_RECORD_PAGE> none;
  // With no kind to show, the pages are not built and the list stays empty.
  const std::vector<CLUB_RECORD_PAGE>& pages = shown && club_records ? kept_pages(club) : none;
  for (const CLUB_RECORD_PAGE& page : pages) {
    const int year = page.year;
    // A page with year 0 takes no row.
    if (!year) continue;
    char label[32] = "";
    format_club_season(year, club, label, sizeof label);
    cell(area, 0, row, label);
    COMP_TEXT text;
    const CLUB_RECORD_SET set = page.set;
    club_records->record_text(club, &set, shown, &text);
    int at = row;
    text.draw(area, 190, 750, &at, 2, PIXEL_YELLOW, 0, COMP_TEXT_MAX_LINES);
    row = std::max(at, row + 1);
  }
  restore_scroll(area, v.row_slot);
}

void draw_tabs(const CLUB* club, int* top, int* bottom) {
  const bool national = is_national_team(club);
  // Positions and Transfers are closed to national teams. A slot that names one of them is moved
  // to Competitions before the tabs are made, so that the current view is one that can be chosen.
  if (national && (slot(CLUB_HISTORY_SLOT_VIEW) == CLUB_HISTORY_POSITIONS ||
                   slot(CLUB_HISTORY_SLOT_VIEW) == CLUB_HISTORY_TRANSFERS))
    set_slot(CLUB_HISTORY_SLOT_VIEW, CLUB_HISTORY_COMPETITIONS);
  // ldb-templates
  static const char* const kTabs[9] = {"Competitions", "Landmarks",  "Records", "Positions", "Attendances",
                                       "Results",      "Sequences", "Players", "Transfers"};
  CHOICE_ITEM items[9] = {};
  for (int i = 0; i < 9; ++i) {
    const int32_t view = i + 1;
    const bool enabled = !(national && (view == CLUB_HISTORY_POSITIONS || view == CLUB_HISTORY_TRANSFERS));
    items[i].font = -1;
    format_text(items[i].text, sizeof items[i].text, kTabs[i]);
    // A closed tab keeps its place in the row but loses its action and value and is greyed. The
    // values are the view numbers 1 to 9, in the order of kTabs.
    items[i].action = enabled ? CLUB_HISTORY_VIEW_TAB : 0;
    items[i].value = enabled ? view : -1;
    if (!enabled) items[i].text_colour = static_cast<int16_t>(greyed_text_colour(make_colour(32, 0, 96)));
  }
  add_screen_tab_rows(items, 9, slot(CLUB_HISTORY_SLOT_VIEW), top, bottom, 1);
}

// Gives 0 for a view without a scroll slot, which club_history_event takes as nothing to save. The
// numbers must agree with those passed to restore_scroll.
int row_slot_of(int32_t view) {
  if (view == CLUB_HISTORY_COMPETITIONS) return 30;
  if (view == CLUB_HISTORY_LANDMARKS) return 33;
  if (view == CLUB_HISTORY_RECORDS) return 3;
  const HISTORY_VIEW* v = history_view_of(view);
  return v ? v->row_slot : 0;
}

}  // namespace

// The listed qualifying competitions are labelled two years on: a season stored under 1996 is
// labelled as 1998. Other competitions keep their year. The test q >= 0 stops a negative index
// from matching a negative comp.
int cup_season_label_year(int32_t comp, int year) {
  for (const int32_t q : {idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION,
                          idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION, idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION,
                          idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION, idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION,
                          idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING})
    if (q >= 0 && comp == q) return year + 2;
  return year;
}

// keep copies settings by slot number from the screen in front, so it suits a caller that is
// itself a club history screen. players opens view 8 on record kind 32 instead of the records
// view. The result is 0 when the club is null or the screen does not open.
int open_club_history_screen(const CLUB* club, int keep, int players) {
  if (!club) {
    report_failure(kHistorySource, __LINE__);
    return 0;
  }
  int32_t kept[SCREEN_PARAM_COUNT] = {};
  const bool keeping = keep && screen_manager.front_seat().current;
  // The old values are read before open_screen, because after it the slots are those of the new
  // screen.
  for (int s = 0; keeping && s < SCREEN_PARAM_COUNT; ++s) kept[s] = slot(s);
  if (!screen_manager.open_screen(draw_club_history_screen, club_history_event, 0, club_history_cleanup)) return 0;
  for (int s = 0; s < 36; ++s) set_slot(s, 0);
  set_slot(CLUB_HISTORY_SLOT_CLUB, club->id);
  set_slot(CLUB_HISTORY_SLOT_VIEW, players ? 8 : CLUB_HISTORY_RECORDS);
  set_slot(CLUB_HISTORY_SLOT_SET, kThisSeason);
  for (const HISTORY_VIEW& v : kHistoryViews) set_slot(v.kind_slot, 0);
  // Starting kinds of views 4 to 9, one for each kind_slot in kHistoryViews; 3 and 7 are also the
  // fallbacks of views 5 and 6.
  set_slot(7, 1);
  set_slot(10, 3);
  set_slot(13, 7);
  set_slot(16, 12);
  set_slot(19, players ? 32 : 16);
  set_slot(22, 28);
  set_slot(CLUB_HISTORY_SLOT_CHOICE, kHonours);
  set_slot(CLUB_HISTORY_SLOT_LANDMARK_PAGE, 1);
  set_slot(CLUB_HISTORY_SLOT_LANDMARK_PAGES, 1);
  // Done last, so the kept values replace the defaults above, kind 32 of players included. The six
  // kind slots carry over; the scroll rows do not, as they belong to the other club's lists.
  if (keeping)
    for (const int s : {1, 2, 7, 10, 13, 16, 19, 22}) set_slot(s, kept[s]);
  return 1;
}

void draw_club_history_screen() {
  const CLUB* club = club_at(slot(CLUB_HISTORY_SLOT_CLUB));
  if (!club) {
    report_failure(kHistorySource, __LINE__);
    return;
  }
  if (!set_club_background(club, 0, 0)) set_random_background();
  uint16_t first = 0, second = 0;
  club_kit_colours(club, 1, &first, &second);
  char name[kNameSize] = "", title[kTextSize];
  club_name(club, 0, name, sizeof name, 1, 0);
  format_text(title, sizeof title, "{}<%s - club name>{} History", club->short_name_class, club->short_name_class, name);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kFrameBox, second, 0, LAYOUT_CENTRED, 7, first, title, 0, 0, 0, -1);
  draw_menubar(4, 0);
  add_related_teams_menu(club, first, second, CLUB_HISTORY_OPEN_CLUB, CLUB_HISTORY_WRITTEN, CLUB_HISTORY_OTHER_SQUAD, 0, 0);
  add_club_action_button(club, first, second);
  int top = 80, bottom = 545;
  // draw_tabs can change the view slot as well as top and bottom, so it has to run before the view
  // is read and drawn.
  draw_tabs(club, &top, &bottom);
  const int32_t view = slot(CLUB_HISTORY_SLOT_VIEW);
  if (view == CLUB_HISTORY_COMPETITIONS) draw_competitions(club, top, bottom);
  else if (view == CLUB_HISTORY_LANDMARKS) draw_landmarks(club, top, bottom);
  else if (view == CLUB_HISTORY_RECORDS) draw_records(club, top, bottom);
  else if (const HISTORY_VIEW* v = history_view_of(view)) draw_record_history(club, *v, top, bottom);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

// Offers a click or a pending action first to this screen's own actions, then to the club action
// button and last to the menu bar. Most cases just change slots and leave the work to the redraw
// they ask for.
int club_history_event(int hit) {
  DISPLAY& display = d();
  const CLUB* club = club_at(slot(CLUB_HISTORY_SLOT_CLUB));
  const bool widget = display.valid_guio(hit);
  // guio_value holds a widget's action and guio_object its value. No widget, or one with action 0,
  // falls back to the pending action.
  const int32_t action = widget && display.guio_value(hit) ? display.guio_value(hit) : screen_manager.pending_action;
  const int32_t value = widget ? display.guio_object(hit) : 0;
  const int32_t view = slot(CLUB_HISTORY_SLOT_VIEW);
  // Saved before the action runs, while view still names the list on the display. The cases below
  // may then change the view or set the row back to 0.
  if (widget)
    if (const int s = row_slot_of(view))
      set_slot(s, screen_manager.get_first_visible_row(static_cast<int16_t>(slot(s + 1))));
  if (club) switch (action) {
      case CLUB_HISTORY_CHOOSE:
        // A new choice starts at the top of its list; choosing the current one again keeps the row
        // just saved.
        if (view == CLUB_HISTORY_COMPETITIONS && value != slot(CLUB_HISTORY_SLOT_CHOICE)) {
          set_slot(CLUB_HISTORY_SLOT_CHOICE, value);
          set_slot(30, 0);
        }
        return SCREEN_REDRAW_AGAIN;
      case CLUB_HISTORY_PAGE_BACK:
        // The page stays between 1 and the count stored by draw_landmarks, so the arrows stop at
        // both ends.
        set_slot(CLUB_HISTORY_SLOT_LANDMARK_PAGE, std::max(slot(CLUB_HISTORY_SLOT_LANDMARK_PAGE) - 1, 1));
        return SCREEN_REDRAW_AGAIN;
      case CLUB_HISTORY_PAGE_ON:
        set_slot(CLUB_HISTORY_SLOT_LANDMARK_PAGE,
                 std::min(slot(CLUB_HISTORY_SLOT_LANDMARK_PAGE) + 1, slot(CLUB_HISTORY_SLOT_LANDMARK_PAGES)));
        return SCREEN_REDRAW_AGAIN;
      case CLUB_HISTORY_SET:
        if (value == kAllTime || value == kThisSeason) set_slot(CLUB_HISTORY_SLOT_SET, value);
        return SCREEN_REDRAW_AGAIN;
      case CLUB_HISTORY_RECORD:
        if (value >= 1 && value <= 32) {
          int32_t kind_slot = 0;
          const int to = club_record_group(value, &kind_slot);
          if (const HISTORY_VIEW* v = history_view_of(to)) {
            set_slot(CLUB_HISTORY_SLOT_VIEW, to);
            set_slot(kind_slot, value);
            // The row kept from an earlier look at this view may belong to another record, so the
            // list starts at the top.
            set_slot(v->row_slot, 0);
          }
        }
        return SCREEN_REDRAW_AGAIN;
      case CLUB_HISTORY_OPEN_CLUB:
        // Opened with keep set, so the other club's screen takes over the current record kinds. If
        // the club is not found nothing opens, but the redraw is still asked for.
        if (const CLUB* other = club_at(value)) open_club_history_screen(other, 1, 0);
        return SCREEN_REDRAW;
      case CLUB_HISTORY_OTHER_SQUAD:
        if (const CLUB* other = club_at(value)) open_club_history_screen(other, 1, 0);
        return SCREEN_REDRAW;
      case CLUB_HISTORY_WRITTEN:
        open_written_history_screen(club->long_name);
        return SCREEN_REDRAW;
      case CLUB_HISTORY_VIEW_TAB:
        if (value >= CLUB_HISTORY_COMPETITIONS && value <= CLUB_HISTORY_TRANSFERS && value != view)
          set_slot(CLUB_HISTORY_SLOT_VIEW, value);
        return SCREEN_REDRAW_AGAIN;
      default:
        // The menu commands of views 4 to 9 come from the table, and just the current view's
        // command is accepted. A kind from another group is refused, so the slot holds a kind that
        // the view's own menu lists.
        if (const HISTORY_VIEW* v = history_view_of(view); v && action == v->command) {
          if (value >= 1 && value <= 32 && club_record_group(value, nullptr) == v->view) set_slot(v->kind_slot, value);
          return SCREEN_REDRAW_AGAIN;
        }
        break;
    }
  // Also reached when the club is not found, so the menu bar still answers on a screen that could
  // not be drawn.
  if (const int r = handle_club_action(hit)) return r;
  return menubar_handles(hit);
}

// Releases what kept_lists and kept_pages stored. The page count is cleared with the pages it
// counts.
void club_history_cleanup() {
  free_screen_object(CLUB_HISTORY_SLOT_LISTS);
  free_screen_object(CLUB_HISTORY_SLOT_PAGES);
  set_slot(CLUB_HISTORY_SLOT_PAGE_COUNT, 0);
}
