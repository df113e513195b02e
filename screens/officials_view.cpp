/*
 * Draws a competition's referee statistics as a sortable table and answers clicks on its column
 * headers. The first draw takes the rows from the officials manager, sorts them by games and keeps
 * them with the screen; later draws show the kept rows in whatever order the last click left. The
 * sort column, its direction, the table's area and its first visible row live in screen
 * parameters, which is how the draw and the event handler share state. The handler therefore
 * depends on a draw having gone before it and returns 0 while no rows are kept.
 */
#include "screens/officials_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/official.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/comp_screens.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "text/format.h"

namespace {

constexpr int kOfficialsFont = 3;
constexpr int kOfficialsColumns = 7;
using OFFICIAL_ROWS = std::vector<OFFICIAL_SEASON>;

// The length is bounded by the array, so a name that fills it without a terminating zero is still
// read correctly. A null record gives an empty string.
std::string name_text(const NAME_RECORD* n) {
  return n ? std::string(n->text, strnlen(n->text, sizeof n->text)) : std::string();
}

// Serves as the sort key for names and ties. A referee number with no official gives an empty key,
// so the row is still sorted and kept.
std::string surname_of(int32_t referee) {
  const OFFICIAL* o = official_at(referee);
  return o ? name_text(second_name_at(o->second_name)) : std::string();
}

// The header buttons in their columns: text, action, sort column.
struct OFFICIALS_HEADER {
  const char* text;
  int32_t action;
  int column;
};
// ldb-templates
constexpr OFFICIALS_HEADER kOfficialsHeaders[6] = {
    {"  Name", OFFICIALS_BY_NAME, OFFICIALS_SORT_NAME},     {"  Games", OFFICIALS_BY_GAMES, OFFICIALS_SORT_GAMES},
    {"  Red", OFFICIALS_BY_RED, OFFICIALS_SORT_RED},        {"  Yellow", OFFICIALS_BY_YELLOW, OFFICIALS_SORT_YELLOW},
    {"  Harshness", OFFICIALS_BY_HARSHNESS, OFFICIALS_SORT_HARSHNESS},
    {"  Rating", OFFICIALS_BY_RATING, OFFICIALS_SORT_RATING}};

}  // namespace

// Grades 1, 2 and 4 have their own word; every other value, 0 and 3 included, reads as Fair. The
// draw passes the result through format_text before showing it.
const char* harshness_template(int grade) {
  // ldb-templates
  static const char* const kGrades[4] = {"  Harsh", "  Strict", "  Lenient", "  Fair"};
  return grade == 1 ? kGrades[0] : grade == 2 ? kGrades[1] : grade == 4 ? kGrades[2] : kGrades[3];
}

// The length of the first name picks the form: "Ann" and "Smith" give "  Ann Smith", "A" gives "
// A.Smith", and an empty first name gives "  Smith". A null official gives an empty string without
// the two leading spaces.
std::string official_list_name(const OFFICIAL* o) {
  if (!o) return "";
  const std::string first = name_text(first_name_at(o->first_name));
  const std::string surname = name_text(second_name_at(o->second_name));
  char text[GUIO_TEXT_SIZE];
  if (first.size() >= 2) std::snprintf(text, sizeof text, "  %s %s", first.c_str(), surname.c_str());
  else if (first.size() == 1) std::snprintf(text, sizeof text, "  %c.%s", first[0], surname.c_str());
  else std::snprintf(text, sizeof text, "  %s", surname.c_str());
  return text;
}

void sort_official_stats(std::vector<OFFICIAL_SEASON>& rows, int column, bool reverse) {
  // A figure's first order is the highest first; the name's is A to Z.
  auto figure = [column](const OFFICIAL_SEASON& s) -> double {
    // The grades do not run in order of severity, so they are mapped to ranks: grade 1 becomes 4,
    // grade 2 becomes 3, grade 4 becomes 1 and the rest 2. An unknown column number sorts by
    // games.
    switch (column) {
      // The harshest first: harsh, strict, fair, lenient.
      case OFFICIALS_SORT_HARSHNESS: return s.grade == 1 ? 4 : s.grade == 2 ? 3 : s.grade == 4 ? 1 : 2;
      case OFFICIALS_SORT_YELLOW: return s.yellow_cards;
      case OFFICIALS_SORT_RED: return s.red_cards;
      case OFFICIALS_SORT_RATING: return s.average_mark;
      default: return s.matches;
    }
  };
  // Each surname is looked up once and carried beside its row, so the comparisons need no database
  // access.
  std::vector<std::pair<OFFICIAL_SEASON, std::string>> keyed;
  keyed.reserve(rows.size());
  for (const OFFICIAL_SEASON& s : rows) keyed.emplace_back(s, surname_of(s.referee));
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    const int by_name = compare_text(a.second.c_str(), b.second.c_str(), 0, -1);
    if (column == OFFICIALS_SORT_NAME) return reverse ? by_name > 0 : by_name < 0;
    // Only the figure's order is turned round by reverse. Rows with equal figures stay A to Z by
    // surname in both directions, and equal surnames keep their previous order because the sort is
    // stable.
    const double x = figure(a.first), y = figure(b.first);
    if (x != y) return reverse ? x < y : x > y;
    return by_name < 0;
  });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].first;
}

void draw_official_stats_list(const COMP_RECORD* record, int top, int bottom) {
  DISPLAY& d = screen_manager.served_display();
  char text[GUIO_TEXT_SIZE];
  format_text(text, sizeof text, "Official Stats");
  d.add_guio(GUIO_LABEL, 110, top, 780, top + 35, 0, 0, 2, 0, 0, LAYOUT_CENTRED, kOfficialsFont, PIXEL_YELLOW, text, 0, 0,
             0, -1);
  OFFICIAL_ROWS* rows = find_screen_value<OFFICIAL_ROWS>(COMP_SLOT_OFFICIALS);
  // Runs only while nothing is kept for this screen. An empty result is kept too, so the pool is
  // not asked again at each redraw.
  if (!rows) {
    OFFICIAL_ROWS built;
    if (officials_manager && record && officials_manager->get_pool_size(record) > 0)
      officials_manager->get_pool_records(record, &built);
    if (built.size() > static_cast<std::size_t>(OFFICIALS_MOST_ROWS)) built.resize(OFFICIALS_MOST_ROWS);
    sort_official_stats(built, OFFICIALS_SORT_GAMES, false);
    rows = keep_screen_value<OFFICIAL_ROWS>(COMP_SLOT_OFFICIALS, std::move(built));
    screen_manager.set_param(COMP_SLOT_OFFICIAL_COUNT, rows ? static_cast<int32_t>(rows->size()) : 0);
    // The list stands sorted by games: the first click on another column sorts by it.
    screen_manager.set_param(COMP_SLOT_REFEREE_SORT, OFFICIALS_SORT_GAMES);
    screen_manager.set_param(COMP_SLOT_OFFICIAL_REVERSE, 0);
  }
  if (!rows || rows->empty()) {
    format_text(text, sizeof text, "There are no official stats available.");
    // A font height of 0 or less is replaced by 1, since the height is used as a divisor below.
    const int line = get_font_height(kOfficialsFont) > 0 ? get_font_height(kOfficialsFont) : 1;
    add_text_box(110, top + 40, 780, bottom, 2, 0, std::max(1, (bottom - top - 56) / line), kOfficialsFont, PIXEL_WHITE,
                 text, nullptr);
    return;
  }
  const int line = get_font_height(kOfficialsFont) > 0 ? get_font_height(kOfficialsFont) : 1;
  static const uint8_t kWidths[kOfficialsColumns] = {3, 10, 4, 4, 4, 5, 3};
  // The visible row count leaves out 40 pixels above the table and 16 more: with top 100, bottom
  // 500 and a line of 20 it is 344 / 20 = 17. It never falls below 1.
  const int16_t area = d.add_area(110, top + 40, 780, bottom, kOfficialsColumns, kWidths,
                                  std::max(1, (bottom - top - 40 - 16) / line), nullptr, 2, 0, -1);
  const uint16_t light = make_colour(224, 224, 224);
  // Column 0 holds the place number and has no button, so header c goes to column c + 1. The order
  // of kOfficialsHeaders must match the order in which the cells below are filled.
  for (int c = 0; c < 6; ++c) {
    format_text(text, sizeof text, kOfficialsHeaders[c].text);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, c + 1, 0, BOX_FILL | BOX_FRAME, make_colour(128, 128, 128), 0, TEXT_LEFT, 1,
               light, text, 0, kOfficialsHeaders[c].action, 0, area);
  }
  int row = 1;
  for (const OFFICIAL_SEASON& s : *rows) {
    std::snprintf(text, sizeof text, "%s", ordinal_text(row, 0));
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, BOX_FILL | BOX_FRAME, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1, light, text, 0, 0,
               0, area);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, 1, 0, 0, TEXT_LEFT, 2, light, official_list_name(official_at(s.referee)).c_str(),
               0, 0, 0, area);
    const int figures[3] = {s.matches, s.red_cards, s.yellow_cards};
    for (int c = 0; c < 3; ++c) {
      std::snprintf(text, sizeof text, "  %d", figures[c]);
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2 + c, row, 1, 0, 0, TEXT_LEFT, 2, light, text, 0, 0, 0, area);
    }
    format_text(text, sizeof text, harshness_template(s.grade));
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 5, row, 1, 0, 0, TEXT_LEFT, 2, light, text, 0, 0, 0, area);
    // An average of exactly zero is shown as dashes instead of 0.00.
    if (s.average_mark == 0.0f) std::snprintf(text, sizeof text, "  ----");
    else std::snprintf(text, sizeof text, "  %1.2f", static_cast<double>(s.average_mark));
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 6, row, BOX_FILL | BOX_FRAME, make_colour(64, 0, 64), 0, LAYOUT_CENTRED, 1,
               PIXEL_YELLOW, text, 0, 0, 0, area);
    ++row;
  }
  // The area is new on each draw, so the scroll position is put back from its parameter and the
  // new area number is stored for the event handler.
  screen_set_area_scroll(area, screen_manager.get_param(COMP_SLOT_OFFICIAL_FIRST_ROW));
  screen_manager.set_param(COMP_SLOT_OFFICIAL_AREA, area);
}

int official_stats_list_event(int widget) {
  OFFICIAL_ROWS* rows = find_screen_value<OFFICIAL_ROWS>(COMP_SLOT_OFFICIALS);
  if (!rows || rows->empty()) return 0;
  DISPLAY& d = screen_manager.served_display();
  const int16_t area = static_cast<int16_t>(screen_manager.get_param(COMP_SLOT_OFFICIAL_AREA));
  // The scroll position is saved before the click is acted on, because the redraw that follows a
  // sort reads it back.
  if (widget >= 0 && d.valid_area(area))
    screen_manager.set_param(COMP_SLOT_OFFICIAL_FIRST_ROW, screen_manager.get_first_visible_row(area));
  if (!d.valid_guio(widget)) return 0;
  const int32_t action = d.guio_value(widget);
  for (const OFFICIALS_HEADER& h : kOfficialsHeaders) {
    if (h.action != action) continue;
    // A second click on the column in force turns its order round, a third turns it back. After
    // the first draw, clicking Games gives the fewest games first; clicking Red then gives the
    // most red cards first, as a new column starts in its normal order.
    const bool reverse = h.column == screen_manager.get_param(COMP_SLOT_REFEREE_SORT) &&
                         screen_manager.get_param(COMP_SLOT_OFFICIAL_REVERSE) == 0;
    // Sorts the kept rows in place, so the next draw shows the new order without rebuilding the
    // list.
    sort_official_stats(*rows, h.column, reverse);
    screen_manager.set_param(COMP_SLOT_OFFICIAL_REVERSE, reverse ? 1 : 0);
    screen_manager.set_param(COMP_SLOT_REFEREE_SORT, h.column);
    return SCREEN_REDRAW_AGAIN;
  }
  return 0;
}
