// The person screen's History view: his achievements, his playing career season by
// season, his injuries, his bans and his record as a manager, chosen from a View menu.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "club/cash.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/ruling_body.h"
#include "news/record_entries.h"
#include "people/player_stats.h"
#include "people/staff_records.h"
#include "platform/area.h"
#include "platform/collation.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/screen_objects.h"
#include "screens/staff_screens.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

// Draws a person's history as one table under a strip of drop-down menus. The entry point at the
// end reads the person from a screen slot, works out which views apply to him as a set of bits,
// and lets the menu code draw the strip and return the chosen bit, which picks the drawing
// function. Each drawing function lays out its own grid 60 pixels below the top and stores the
// grid's area number in a screen slot. The entry point reads that slot last, to restore the scroll
// position. Choices such as view, filter, page and season live in screen slots, not in this code.
constexpr int kLeft = 110, kRight = 780;
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
constexpr uint32_t kChecked = GUIO_CLICKABLE | GUIO_MARK_LEFT;
constexpr int kCellFont = 2, kBoxFont = 3, kCentred = 12, kLeftLayout = 1;
// A list of exactly 100 entries still scrolls in one area; the 101st turns paging on.
constexpr int kPagedAbove = 100;
constexpr int kTextSize = 300;
constexpr int kFeeCash = 5, kTotalCash = 6;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
// Falls back to 1 because the result is used as a divisor when rows are counted.
int line_height(int font) { return get_font_height(font) > 0 ? get_font_height(font) : 1; }

// Places text by column and row inside an area, so the four pixel coordinates stay 0. The defaults
// give a plain left-aligned cell without a box; headings pass kBox, a face colour and kCentred.
void label(int16_t area, int column, int row, const char* text, uint16_t ink, uint32_t style = 1, uint16_t face = 0,
           int font = kCellFont, int layout = kLeftLayout) {
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, style, face, 0, layout, font, ink, text, 0, 0, 0, area);
}
void button(int16_t area, int column, int row, const char* text, int32_t action, int32_t value, int font = kCellFont,
            uint16_t face = PIXEL_NAVY) {
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, kBox, face, PIXEL_BLUE, kLeftLayout, font, PIXEL_WHITE, text, 0,
               action, value, area);
}
// Reads the club without a check, so a caller must have tested the result of club_at first.
void club_button(int16_t area, int column, int row, const CLUB* club) {
  char text[64];
  std::snprintf(text, sizeof text, "  %s", club->short_name);
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, 1, 0, 0, kLeftLayout, kCellFont, PIXEL_WHITE, text, 0, LINK_CLUB,
               club->id, area);
}
// Gives the unused cells of a grid an empty label. When the list has filled or overrun the grid,
// from is not below rows and nothing is added.
void empty_rows(int16_t area, int columns, int from, int rows) {
  for (int r = from; r < rows; ++r)
    for (int c = 0; c < columns; ++c) label(area, c, r, "", PIXEL_WHITE, 1, 0, kCellFont, kCentred);
}
// Accepts null and empty text. The cast to unsigned char keeps accented letters from reaching
// to_upper as negative numbers.
void upper_first(char* text) {
  if (text && text[0]) text[0] = static_cast<char>(to_upper(static_cast<unsigned char>(text[0])));
}

// One menu line. The bit is at once the value sent when the line is clicked and the value compared
// with the slot to mark the current line, so the two can't drift apart.
struct VIEW_ENTRY {
  const char* text;
  int32_t bit;
};
// ldb-templates
const VIEW_ENTRY kViews[5] = {{" Achievements", 1}, {" Playing Career", 2}, {" Injuries", 4}, {" Bans", 8},
                              {" Manager Stats", 16}};
// ldb-templates
const VIEW_ENTRY kFilters[5] = {{" All Records", 0}, {" Competitions", LOG_HONOURS}, {" Awards", LOG_AWARDS},
                                {" Transfers", LOG_TRANSFERS}, {" Jobs", LOG_JOBS}};

// Adds a button to the strip and hangs a drop-down area on it. The number returned is the
// drop-down's, not the button's, because that is where menu_entry puts its lines.
int16_t menu_button(int16_t strip, int column, const char* text) {
  const int16_t b = d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, 0, kBox, PIXEL_GREY, PIXEL_BLUE, kCentred, 1,
                                 PIXEL_WHITE, text, 0, 0, -1, strip);
  return d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_GREEN, b);
}
void menu_entry(int16_t menu, const char* text, int32_t action, int32_t value, bool current) {
  d().add_guio(current ? kChecked : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, kLeftLayout,
               1, PIXEL_BLACK, text, 0, action, value, menu);
}

// The menu row and the title; the current view's bit.
int32_t draw_menus(const STAFF* s, int top, int32_t offered) {
  // The mask keeps the five view bits, 1 + 2 + 4 + 8 + 16 = 31, and drops anything else held in
  // the slot.
  const int32_t current = slot(PERSON_SLOT_HISTORY_VIEW) & 0x1F;
  const int16_t strip = d().add_area(kLeft, top, 360, top + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[100];
  format_text(text, sizeof text, "View");
  const int16_t views = menu_button(strip, 0, text);
  // Stays empty unless the current bit matches one of the offered views in the loop below.
  char title[100] = "";
  for (const VIEW_ENTRY& v : kViews) {
    if (!(offered & v.bit)) continue;
    format_text(text, sizeof text, v.text);
    menu_entry(views, text, PERSON_HISTORY_VIEW, v.bit, v.bit == current);
    if (v.bit == current) std::snprintf(title, sizeof title, "%s", text);
  }
  // Only the achievements list reads the filter slot, so the other views get no Filter menu.
  if (current == 1) {
    format_text(text, sizeof text, "Filter");
    const int16_t filters = menu_button(strip, 1, text);
    // Either job is enough: a man who manages only a national side gets the Transfers and Jobs
    // filters too.
    const bool manager = s->club_job == JOB_MANAGER || s->club_job == JOB_PLAYER_MANAGER ||
                         s->national_job == JOB_MANAGER || s->national_job == JOB_PLAYER_MANAGER;
    for (const VIEW_ENTRY& f : kFilters) {
      if ((f.bit == LOG_TRANSFERS || f.bit == LOG_JOBS) && !manager) continue;
      format_text(text, sizeof text, f.text);
      menu_entry(filters, text, PERSON_FILTER, f.bit, f.bit == slot(PERSON_SLOT_FILTER));
    }
  }
  d().add_guio(GUIO_LABEL, kLeft, top + 25, kRight, top + 55, 0, 0, 1, 0, 0, kLeftLayout, kBoxFont, PIXEL_YELLOW, title,
               0, 0, 0, -1);
  return current;
}

// Makes the grid for the injuries, bans and manager views and hands back its row count through
// rows. With top 100, bottom 560 and a line height of 16 that is (560 - 100 - 60) / 16 = 25 rows.
// The count is held between 1 and AREA_MAX_CELLS, so a very low panel still gets a row.
int16_t list_area(int top, int bottom, int columns, const uint8_t* widths, int* rows) {
  *rows = std::min(std::max((bottom - top - 60) / line_height(kCellFont), 1), AREA_MAX_CELLS);
  return d().add_area(kLeft, top + 60, kRight, bottom, columns, widths, *rows, nullptr, AREA_NO_MARGIN, 0, -1);
}

// Lists the log from its last entry back to its first. Up to kPagedAbove entries go into one
// scrolling area; a longer log is cut into pages of area_rows entries, so that a single area never
// holds them all.
void draw_achievements(const STAFF* s, int top, int bottom) {
  static const uint8_t kWidths[3] = {3, 5, 15};
  int rows = 0;
  const std::vector<STAFF_LOG_ENTRY> entries =
      staff_records ? staff_records->person_entries(s->id, slot(PERSON_SLOT_FILTER)) : std::vector<STAFF_LOG_ENTRY>{};
  const int n = static_cast<int>(entries.size());
  const int32_t area_rows = std::min(std::max((bottom - top - 60) / line_height(kCellFont), 1), AREA_MAX_CELLS);
  const bool paged = n > kPagedAbove;
  int skip = 0;
  if (paged) {
    // Rounds up so that a part-filled page counts. With 25 rows, 250 entries give 274 / 25 = 10
    // pages and 251 give 275 / 25 = 11.
    const int pages = (n + area_rows - 1) / area_rows;
    set_slot(PERSON_SLOT_PAGES, pages);
    // The slot may hold 0 or a page from a longer list, for example after the filter has changed.
    // Clamping keeps skip within the entries; the slot itself is left as it was.
    const int page = std::clamp(slot(PERSON_SLOT_PAGE), 1, pages);
    add_page_control(kRight, top, page, pages, 0, PERSON_PAGE_BACK, PERSON_PAGE_FORWARD, 0);
    skip = (page - 1) * area_rows;
  } else {
    // The page count is written in this case too, or the slot would keep the number from an
    // earlier, longer list.
    set_slot(PERSON_SLOT_PAGES, 1);
  }
  // The last page may be short: with 251 entries and 25 rows, page 11 skips 250 and shows 1.
  const int shown = paged ? std::min(area_rows, n - skip) : n;
  // The area shows area_rows; the rows past them scroll.
  const int16_t area =
      d().add_area(kLeft, top + 60, kRight, bottom, 3, kWidths, area_rows, nullptr, AREA_NO_MARGIN, 0, -1);
  rows = area_rows;
  // When an unpaged list has more entries than rows the area scrolls, and the text then ends 22
  // pixels short of the right edge.
  const int right = !paged && n > area_rows ? 758 : kRight;
  // The left edge of the third column in pixels, needed because the composed text is drawn by
  // position and not by cell. The widths 3, 5 and 15 add up to 23, of which 8 lie before it: 110 +
  // 670 * 8 / 23 = 343. A change to kWidths must be carried over here.
  const int text_left = kLeft + (right - kLeft) * 8 / 23;
  for (int i = 0; i < shown; ++i) {
    // Counts back from the end. With 251 entries and 25 rows, the first line of page 2 is entry
    // 251 - 1 - 25 - 0 = 225.
    const STAFF_LOG_ENTRY& e = entries[static_cast<std::size_t>(n - 1 - skip - i)];
    char date[DATE_TEXT_SIZE] = "";
    e.date.format_numeric(date, sizeof date, TIME_NONE);
    label(area, 0, i, date, PIXEL_WHITE, kBox, PIXEL_NAVY, kCellFont, kCentred);
    if (const CLUB* club = club_at(e.club)) club_button(area, 1, i, club);
    else label(area, 1, i, "", PIXEL_WHITE);
    // An empty cell that holds the place; the composed text is drawn over it below.
    label(area, 2, i, "", PIXEL_YELLOW);
    COMP_TEXT text;
    // No null test is needed, since without staff_records the list is empty and the loop never
    // runs.
    staff_records->person_history_text(e, text);
    // The draw call gets the address of its row and may change it, so it is given a copy and the
    // loop counter stays intact.
    int at = i;
    text.draw(area, text_left, right, &at, kCellFont, PIXEL_YELLOW, COMP_TEXT_FIRST_LINE, 1);
  }
  empty_rows(area, 3, shown, rows);
  set_slot(PERSON_SLOT_HISTORY_AREA, area);
}

// Adds one season to the running totals. An unrated block gives only appearances, substitute
// appearances and goals. Its rating_sum is negative, and adding that would pull down the sum of
// the rated seasons.
void add_block(STAT_TOTALS& t, const PLAYER_STAT_BLOCK& b, bool rated) {
  t.appearances += b.appearances;
  t.substitute_appearances += b.substitute_appearances;
  t.goals += b.goals;
  if (!rated) return;
  t.goals_conceded += b.goals_conceded;
  t.penalties_first += b.penalties_first;
  t.penalties_second += b.penalties_second;
  t.assists += b.assists;
  t.team_goals += b.team_goals;
  t.team_conceded += b.team_conceded;
  t.won += b.won;
  t.lost += b.lost;
  t.yellow_cards += b.yellow_cards;
  t.red_cards += b.red_cards;
  t.man_of_match += b.man_of_match;
  t.rating_sum += b.rating_sum;
  // The additions from here to shots_on_target are done as int and then cut to 16 bits, so these
  // totals hold correct values only up to 32767.
  t.passes_attempted = static_cast<int16_t>(t.passes_attempted + b.passes_attempted);
  t.passes_completed = static_cast<int16_t>(t.passes_completed + b.passes_completed);
  t.tackles = static_cast<int16_t>(t.tackles + b.tackles);
  t.dribbles = static_cast<int16_t>(t.dribbles + b.dribbles);
  t.shots = static_cast<int16_t>(t.shots + b.shots);
  t.shots_on_target = static_cast<int16_t>(t.shots_on_target + b.shots_on_target);
  t.minutes += b.minutes;
}

// Draws a heading row, one row a season and a total row. The lines come from a list kept with the
// screen; if there is none, the heading and the total are still drawn. The season rows and the
// totals are filled in the same pass, so both rest on the same blocks.
void draw_career(const STAFF* s, int top, int bottom) {
  static const uint8_t kWidths[14] = {15, 30, 13, 5, 5, 8, 8, 8, 8, 8, 8, 8, 8, 8};
  const std::vector<CAREER_ENTRY>* lines = find_screen_value<std::vector<CAREER_ENTRY>>(PERSON_SLOT_CAREER);
  // The list is flat, with STAT_SCOPES entries in a row for each season. The division gives the
  // number of whole seasons and ignores an incomplete group at the end.
  const int seasons = lines ? static_cast<int>(lines->size()) / STAT_SCOPES : 0;
  const int rows = std::min(std::max((bottom - top - 60) / line_height(kCellFont), 1), AREA_MAX_CELLS);
  const int16_t area =
      d().add_area(kLeft, top + 60, kRight, bottom, 14, kWidths, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  const bool symbols = scalable_fonts_on;
  char text[kTextSize];
  for (int c : {0, 1, 2}) label(area, c, 0, "", PIXEL_WHITE);
  // With scalable fonts the arrow is one character, code 42 here and 43 below, drawn in font 0.
  // Otherwise plain text in font 1 is used; that format has no conversion, so the extra argument
  // is ignored.
  std::snprintf(text, sizeof text, symbols ? "%c" : "<<", 42);
  button(area, 3, 0, text, PERSON_CAREER_FIRST, 0, symbols ? 0 : 1);
  std::snprintf(text, sizeof text, symbols ? "%c" : ">>", 43);
  button(area, 4, 0, text, PERSON_CAREER_SECOND, 0, symbols ? 0 : 1);
  // Nine statistic numbers for the set chosen in the slot. Headings, season rows and totals index
  // the same array, which keeps each figure under its own heading.
  const int* columns = person_stat_columns(s, slot(PERSON_SLOT_CAREER_SET));
  for (int c = 0; c < 9; ++c) {
    PLAYER_STATS::column_heading(columns[c], text, sizeof text);
    label(area, 5 + c, 0, text, PIXEL_WHITE, kBox, PIXEL_GREY, 1, kCentred);
  }
  STAT_TOTALS totals{};
  int32_t unrated_apps = 0;
  for (int i = 0; i < seasons; ++i) {
    const int first = i * STAT_SCOPES;
    // The season row shows the last scope of its group: season i starts at i * STAT_SCOPES and
    // this entry is STAT_SCOPES - 1 further on.
    const CAREER_ENTRY& e = (*lines)[static_cast<std::size_t>(first + STAT_SCOPES - 1)];
    // A negative rating_sum marks a season without full figures; zero still counts as rated.
    const bool rated = e.block.rating_sum >= 0;
    const int row = i + 1;
    char season[64] = "";
    format_club_season(e.season, club_at(e.club), season, sizeof season);
    // The button sends the index of the season's first entry in the flat list, not the season
    // number, and the slot is compared in the same unit. The selected season becomes an inverted
    // label that can't be clicked, and an unrated season is plain text.
    if (rated && first != slot(PERSON_SLOT_SEASON)) button(area, 0, row, season, PERSON_SEASON, first);
    else if (rated) label(area, 0, row, season, PIXEL_NAVY, kBox, PIXEL_WHITE);
    else label(area, 0, row, season, PIXEL_WHITE);
    // The unknown-club mark gets words of its own. A club number that leads to no club leaves the
    // cell blank instead.
    if (e.club == CAREER_UNKNOWN_CLUB) {
      format_text(text, sizeof text, "  Unknown Club");
      label(area, 1, row, text, PIXEL_WHITE);
    } else if (const CLUB* club = club_at(e.club)) {
      club_button(area, 1, row, club);
    } else {
      label(area, 1, row, "", PIXEL_WHITE);
    }
    // The line's move: the other club for a transfer, the word for a loan or a release.
    text[0] = 0;
    const CLUB* other = club_at(e.other_club);
    if (e.kind() == CAREER_LOAN) format_text(text, sizeof text, "Loan");
    else if (e.kind() == CAREER_RELEASE) format_text(text, sizeof text, "Free");
    // A transfer whose other club can't be found lands in the else branch with text still empty,
    // so the cell is blank.
    if (e.kind() == CAREER_TRANSFER && other) {
      d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 2, row, 1, 0, 0, kLeftLayout, kCellFont, PIXEL_CYAN, other->short_name, 0,
                   LINK_CLUB, other->id, area);
    } else {
      label(area, 2, row, text, PIXEL_CYAN);
    }
    // Columns 3 and 4 exist for the two arrow buttons in the heading; in the season rows they hold
    // empty cells.
    label(area, 3, row, "", PIXEL_WHITE);
    label(area, 4, row, "", PIXEL_WHITE);
    for (int c = 0; c < 9; ++c) {
      text[0] = 0;
      // An unrated season fills just the first two columns of the set, whatever statistics stand
      // there. For the rest text keeps the terminator set above, so nothing from the previous cell
      // shows through.
      if (rated) PLAYER_STATS::format_cell(&e.block, columns[c], text, sizeof text, 1, 0, 1);
      else if (c < 2) PLAYER_STATS::format_cell(&e.block, columns[c], text, sizeof text, 0, 0, 1);
      const bool rating = columns[c] == 17;
      label(area, 5 + c, row, text, PIXEL_YELLOW, rating ? kBox : 1, rating ? PIXEL_DARK_PURPLE : 0, rating ? 1 : 2,
            kCentred);
    }
    add_block(totals, e.block, rated);
    // Kept apart from the totals because only the rating column has to leave these appearances
    // out.
    if (!rated) unrated_apps += e.block.appearances;
  }
  const int total_row = seasons + 1;
  format_text(text, sizeof text, "  Total");
  for (int c : {0, 2, 3, 4}) label(area, c, total_row, "", PIXEL_WHITE);
  label(area, 1, total_row, text, PIXEL_CYAN);
  for (int c = 0; c < 9; ++c) {
    // A fresh copy for each column, so the correction for the rating doesn't reach the appearances
    // column.
    STAT_TOTALS t = totals;
    // Unrated seasons add appearances but no rating_sum. For column 17 they are taken out again:
    // 300 appearances, 40 of them unrated, leave 260 to go with the sum.
    if (columns[c] == 17) t.appearances -= unrated_apps;
    PLAYER_STATS::format_totals_cell(&t, columns[c], text, sizeof text, 1, 0, 1);
    label(area, 5 + c, total_row, text, PIXEL_CYAN, 1, 0, kCellFont, kCentred);
  }
  empty_rows(area, 14, total_row + 1, rows);
  set_slot(PERSON_SLOT_HISTORY_AREA, area);
}

// Takes over a list made by a manager: copies its rows into a vector, then destroys nodes and
// list, so the caller must not touch the pointer again. Null gives an empty vector. Nodes without
// data or shorter than ROW are skipped. ROW has to be plain data with the same layout as the
// stored bytes, because it is filled by memcpy.
template <class ROW>
std::vector<ROW> take_list(LLIST* list) {
  std::vector<ROW> out;
  if (!list) return out;
  for (LLIST_NODE* n = list->first; n; n = n->next)
    if (n->data && n->length >= static_cast<int16_t>(sizeof(ROW))) {
      ROW r;
      std::memcpy(&r, n->data, sizeof r);
      out.push_back(r);
    }
  list->free_nodes();
  delete list;
  return out;
}

// Filled byte for byte from the injury history nodes by take_list. The order and types of the
// fields are therefore a fixed layout and can't be rearranged for convenience.
struct INJURY_ROW {
  uint8_t type;
  RECORD_MATCH match;
  DATE date;
  int16_t total_days;
};

// Walks the history backwards, so the last stored injury is on top. The heading row is added only
// when there is an injury to list; otherwise the grid stays blank.
void draw_injuries(const STAFF* s, int top, int bottom) {
  static const uint8_t kWidths[4] = {3, 11, 6, 6};
  int rows = 0;
  const int16_t area = list_area(top, bottom, 4, kWidths, &rows);
  const std::vector<INJURY_ROW> injuries =
      take_list<INJURY_ROW>(injury_manager ? injury_manager->get_injury_history(s) : nullptr);
  int row = 0;
  char text[kTextSize];
  if (!injuries.empty()) {
    label(area, 0, row, "", PIXEL_WHITE);
    label(area, 1, row, "", PIXEL_WHITE);
    format_text(text, sizeof text, "Type<%s - COMMENT - injury type>", "");
    label(area, 2, row, text, PIXEL_WHITE, kBox, PIXEL_GREY, 1, kCentred);
    format_text(text, sizeof text, "Period Out");
    label(area, 3, row, text, PIXEL_WHITE, kBox, PIXEL_GREY, 1, kCentred);
    ++row;
  }
  for (auto it = injuries.rbegin(); it != injuries.rend(); ++it, ++row) {
    char date[DATE_TEXT_SIZE] = "", name[kTextSize] = "";
    it->date.format_numeric(date, sizeof date, TIME_NONE);
    label(area, 0, row, date, PIXEL_WHITE);
    get_injury_name(it->type, name, sizeof name, 0);
    // Must come before the two spaces are put in front, since only the first character is raised.
    upper_first(name);
    std::snprintf(text, sizeof text, "  %s", name);
    label(area, 1, row, text, PIXEL_YELLOW);
    // A goals_for of -1 in the match record marks an injury that didn't happen in a match.
    format_text(text, sizeof text, it->match.goals_for == -1 ? "Training" : "Match<%s - COMMENT - match injury>", "");
    label(area, 2, row, text, PIXEL_ORANGE);
    duration_text(it->total_days, text, sizeof text, 0);
    label(area, 3, row, text, PIXEL_ORANGE);
  }
  empty_rows(area, 4, row, rows);
  set_slot(PERSON_SLOT_HISTORY_AREA, area);
}

// Built like the injuries table: last stored ban first, and a heading only when there is a ban.
void draw_bans(const STAFF* s, int top, int bottom) {
  static const uint8_t kWidths[3] = {3, 17, 6};
  int rows = 0;
  const int16_t area = list_area(top, bottom, 3, kWidths, &rows);
  const std::vector<BAN> bans = take_list<BAN>(discipline ? discipline->get_ban_history(s->id) : nullptr);
  int row = 0;
  char text[kTextSize];
  if (!bans.empty()) {
    label(area, 0, row, "", PIXEL_WHITE);
    label(area, 1, row, "", PIXEL_WHITE);
    format_text(text, sizeof text, "Reason");
    label(area, 2, row, text, PIXEL_WHITE, kBox, PIXEL_GREY, 1, kCentred);
    ++row;
  }
  for (auto it = bans.rbegin(); it != bans.rend(); ++it, ++row) {
    char date[DATE_TEXT_SIZE] = "", what[kTextSize] = "";
    it->start.format_numeric(date, sizeof date, TIME_NONE);
    label(area, 0, row, date, PIXEL_WHITE);
    // The pointer needs no test here, because without discipline the vector is empty and the loop
    // is skipped.
    discipline->get_ban_summary(*it, what, sizeof what);
    upper_first(what);
    std::snprintf(text, sizeof text, "  %s", what);
    label(area, 1, row, text, PIXEL_YELLOW);
    DISCIPLINE::reason_text(*it, text, sizeof text);
    label(area, 2, row, text, PIXEL_ORANGE);
  }
  empty_rows(area, 3, row, rows);
  set_slot(PERSON_SLOT_HISTORY_AREA, area);
}

}  // namespace

// Turns a 64-bit amount into the currency on display, by a rate found from one CASH conversion and
// then rounded as the flags ask. With a rate of 1.5, an amount of 10,000,000,000 becomes
// 15,000,000,000. The arithmetic is in double, so very large amounts lose their last digits.
int64_t display_money_64(int64_t amount, int flags) {
  // The rate, read off a large amount so that its digits survive.
  constexpr int32_t kProbe = 1 << 30;
  const double rate = static_cast<double>(CASH(kProbe).display_value(CASH_EXACT)) / kProbe;
  const double shown = static_cast<double>(amount) * rate;
  // The bounds lie just inside the 64-bit range, which ends near 9.22e18. Converting a double
  // beyond that range to an integer is undefined.
  const int64_t v = static_cast<int64_t>(std::clamp(shown, -9.0e18, 9.0e18));
  if (flags & CASH_EXACT) return v;
  const int64_t step = cash_rounding_step(v, flags);
  // Rounds to the nearest step: 1,234,567 with a step of 1,000 becomes 1,235,067 / 1,000 * 1,000 =
  // 1,235,000. A step of 0 leaves the value alone and avoids a division by zero.
  return step > 0 ? (v + step / 2) / step * step : v;
}

// Fills all twelve value texts in the order of kLabels in draw_manager_stats. The two are matched
// by index alone, so a line added or moved in one must be changed in the other.
void manager_stats_lines(const MANAGER_STATS& m, const STAFF* s, char values[12][kTextSize]) {
  const CLUB* club = club_of(s);
  const NATION* nation = club ? nation_at(club->nation) : nullptr;
  // Points count only in the nation where they were earned. If his present club plays elsewhere,
  // or he has no club, the line shows 0.
  const int32_t points = nation && m.club_points_nation == nation->id ? m.club_points : 0;
  const int32_t plain[10] = {m.league_titles, m.cup_wins, m.awards, points, m.matches,
                             m.wins, m.draws, m.losses, m.goals_for, m.goals_against};
  for (int i = 0; i < 10; ++i) std::snprintf(values[i], kTextSize, "  %d", plain[i]);
  char money[64] = "";
  // Without a purchase the line is a bare 0 with no total value; the sales below follow the same
  // rule.
  if (m.bought) {
    format_cash(money, sizeof money, display_money_64(m.total_spent, kTotalCash), kTotalCash);
    format_text(values[10], kTextSize, "  <%d - players bought> (total value <%s - total value>)", m.bought, money);
  } else {
    std::snprintf(values[10], kTextSize, "  %d", 0);
  }
  if (m.sold) {
    format_cash(money, sizeof money, display_money_64(m.total_received, kTotalCash), kTotalCash);
    format_text(values[11], kTextSize, "  <%d - players sold> (total value <%s - total value>)", m.sold, money);
  } else {
    std::snprintf(values[11], kTextSize, "  %d", 0);
  }
}

namespace {

// Pairs the twelve labels with the texts from manager_stats_lines. A person without a record gets
// a grid of empty rows.
void draw_manager_stats(const STAFF* s, int top, int bottom) {
  static const uint8_t kWidths[2] = {1, 3};
  int rows = 0;
  const int16_t area = list_area(top, bottom, 2, kWidths, &rows);
  // Read without creating: drawing writes nothing of the world.
  const MANAGER_STATS* m = staff_records ? staff_records->find_manager_stats(s->id) : nullptr;
  // ldb-templates
  static const char* const kLabels[12] = {"  Leagues won",   "  Cups won",      "  Awards won",    "  Manager points",
                                          "  Games played",  "  Games won",     "  Games drawn",   "  Games lost",
                                          "  Goals scored",  "  Goals conceded", "  Players bought", "  Players sold"};
  int row = 0;
  if (m) {
    char values[12][kTextSize];
    manager_stats_lines(*m, s, values);
    char text[kTextSize];
    // Stops at the grid's last row as well as at the twelfth line, so a grid of 9 rows ends with
    // the goals scored.
    for (; row < 12 && row < rows; ++row) {
      format_text(text, sizeof text, kLabels[row]);
      label(area, 0, row, text, PIXEL_WHITE);
      label(area, 1, row, values[row], PIXEL_YELLOW);
    }
  }
  empty_rows(area, 2, row, rows);
  set_slot(PERSON_SLOT_HISTORY_AREA, area);
}

}  // namespace

// Does nothing if the slot leads to no person. Chairmen, managing directors and people who aren't
// loaded get a single message and no menus, and the area and scroll slots are left alone.
void draw_person_history_view(int top, int bottom) {
  const STAFF* s = staff_at(slot(PERSON_SLOT_PERSON));
  if (!s) return;
  if (is_chairman(s) || is_managing_director(s) || !is_loaded_person(s)) {
    char text[100];
    format_text(text, sizeof text, "There is no history information available.");
    const int rows = std::max((bottom - top) / line_height(kBoxFont), 1);
    add_text_box(kLeft, top, kRight, bottom, 2, 0, rows, kBoxFont, PIXEL_WHITE, text, nullptr);
    return;
  }
  // Achievements are open to everyone who gets this far. A player adds 2, 4 and 8, and a manager
  // record adds 16, so a player with such a record has 31 and a coach without one has 1.
  int32_t offered = 1;
  if (player_data_of(s)) offered |= 2 | 4 | 8;
  if (staff_records && staff_records->find_manager_stats(s->id)) offered |= 16;
  switch (draw_menus(s, top, offered)) {
    case 2:
      draw_career(s, top, bottom);
      break;
    case 4:
      draw_injuries(s, top, bottom);
      break;
    case 8:
      draw_bans(s, top, bottom);
      break;
    case 16:
      draw_manager_stats(s, top, bottom);
      break;
    // Takes 1, and also values that name no single view, such as 0 in a slot not yet set or 6 from
    // two bits together.
    default:
      draw_achievements(s, top, bottom);
      break;
  }
  // Has to follow the switch, since the drawing function has only just stored the number of its
  // new area.
  screen_set_area_scroll(static_cast<int16_t>(slot(PERSON_SLOT_HISTORY_AREA)), slot(PERSON_SLOT_HISTORY_FIRST_ROW));
}
