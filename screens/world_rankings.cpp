// The world rankings page by page and the European coefficients with each nation's places.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/fifa_rankings.h"
#include "comp/uefa_seeding.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "platform/date.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/comp_screens.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "comp_screens";
constexpr uint32_t kTitleBox = BOX_FILL | BOX_FRAME;
constexpr int kRankingHeight = 349;       // the page's rows: this over the list font's line height
constexpr int kCoefficientHeight = 374;
// The copied ranking is an object owned by its slot and released by free_fifa_rankings_list; the
// other three are plain numbers. Count and pages are written while drawing, so the event handler
// can step without counting again.
constexpr int kSlotRanking = 0, kSlotCount = 1, kSlotPage = 2, kSlotPages = 3;

DISPLAY& rankings_display() { return screen_manager.served_display(); }

// The rows are copied: the ranking may be stepped or loaded again while the screen is open.
using RANKING_LIST = std::vector<FIFA_RANKING_ROW>;

// ldb-wrapper: draw_title 2
void draw_title(const COMP_RECORD* record, const char* subtitle, const char* title_template) {
  // White on navy stands when there is no competition record; otherwise comp_colours may replace
  // both.
  uint16_t text = PIXEL_WHITE, background = PIXEL_NAVY;
  if (record) comp_colours(record, &text, &background);
  char title[100];
  format_text(title, sizeof title, title_template);
  DISPLAY& d = rankings_display();
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kTitleBox, background, 0, LAYOUT_CENTRED, 7, text, title, 0, 0, 0, -1);
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 6, PIXEL_YELLOW, subtitle, 0, 0, 0,
             -1);
  // The menu bar is drawn here, so both screens have it even when they stop early for want of
  // data.
  draw_menubar(4, 0);
}

// Whole rows that fit the height: with a line height of 14, 349 / 14 gives 24. A height of zero,
// or one larger than the space, gives 1, so the paging arithmetic has a positive row count to
// divide by.
int list_rows(int height) {
  const int line = get_font_height(LIST_FONT);
  return line > 0 && height / line > 0 ? height / line : 1;
}

// The nation's name cell, a link to its first national team when it has one.
void nation_cell(int16_t area, int column, int row, const NATION* nation, const char* name, int font) {
  char text[GUIO_TEXT_SIZE];
  std::snprintf(text, sizeof text, "  %s", name);
  const CLUB* team = nation_national_team(nation);
  // Link kind and id are set together: without a team the cell is a plain label and both are 0.
  rankings_display().add_guio(team ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, TEXT_LEFT, font,
                              PIXEL_WHITE, text, 0, team ? LINK_CLUB : 0, team ? team->id : 0, area);
}

void ordinal_cell(int16_t area, int row, int rank) {
  rankings_display().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, BOX_FILL, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE,
                              ordinal_text(rank, 0), 0, 0, 0, area);
}

void value_cell(int16_t area, int column, int row, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%4.2f", value);
  rankings_display().add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, BOX_FILL, PIXEL_DARK_PURPLE, 0, LAYOUT_CENTRED, 1,
                              PIXEL_WHITE, text, 0, 0, 0, area);
}

// Null until the national teams exist, so callers test the result before using it.
FIFA_RANKINGS* world_ranking() { return national_teams ? national_teams->ranking() : nullptr; }

// Returns the copy kept in the screen's slot, making it on the first call. Null means there is no
// ranking or it has no rows; nothing is kept then, so the next draw tries again. The pointer is
// good until the slot is freed.
const RANKING_LIST* shown_ranking() {
  if (const RANKING_LIST* kept = find_screen_value<RANKING_LIST>(kSlotRanking)) return kept;
  FIFA_RANKINGS* ranking = world_ranking();
  if (!ranking) return nullptr;
  RANKING_LIST rows;
  for (const FIFA_RANKING_ROW* row : ranking->get_sorted_nations())
    if (row) rows.push_back(*row);
  if (rows.empty()) return nullptr;
  // Counted before the move below, which leaves rows without dependable contents.
  const int32_t count = static_cast<int32_t>(rows.size());
  const RANKING_LIST* kept = keep_screen_value(kSlotRanking, std::move(rows));
  if (kept) screen_manager.set_param(kSlotCount, count);
  return kept;
}

// The menu bar's own handler gets the widget first. A result other than 0 is final;
// open_menubar_screen is asked only when the handler returned 0.
int menubar_result(int widget) {
  if (const int r = handle_menubar_event(static_cast<int16_t>(widget))) return r;
  return open_menubar_screen(widget);
}

}  // namespace

// Rounds up, so a part-filled last page counts: 205 nations at 24 rows give (205 + 23) / 24 = 9
// pages. An empty list still has one page, which keeps the clamp in the draw valid.
int ranking_page_count(int32_t count, int rows) { return rows > 0 && count > 0 ? (count + rows - 1) / rows : 1; }

// Pages count from 1 and steps stop at either end instead of wrapping. Ten back from page 12 is 2,
// and from 11 or lower it is 1; ten on from page 5 of 9 is 9. The caller must pass at least one
// page, or a forward step could return 0. An unknown action leaves the page as it was.
int32_t step_ranking_page(int32_t page, int32_t pages, int32_t action) {
  switch (action) {
    case FIFA_PAGE_BACK_TEN: return page > 11 ? page - 10 : 1;
    case FIFA_PAGE_BACK: return page > 2 ? page - 1 : 1;
    case FIFA_PAGE_NEXT: return std::min(page + 1, pages);
    case FIFA_PAGE_NEXT_TEN: return std::min(page + 10, pages);
    default: return page;
  }
}

int open_fifa_rankings_screen() {
  // The clean-up function goes in with the draw and event functions, as the copied list must be
  // released through its slot.
  if (!screen_manager.open_screen(draw_fifa_rankings_screen, fifa_rankings_event, 0, nullptr, free_fifa_rankings_list))
    return 0;
  // No copy is held yet; shown_ranking makes it during the first draw.
  screen_manager.set_param(kSlotRanking, 0);
  screen_manager.set_param(kSlotCount, 0);
  screen_manager.set_param(kSlotPage, 1);
  screen_manager.set_param(kSlotPages, 1);
  return 1;
}

void draw_fifa_rankings_screen() {
  const COMP_RECORD* record = comp_at(idx::FIFA_WORLD_CUP);
  // No nation is given here, so a random background stands in when the call reports that it set
  // none.
  if (!set_nation_background(nullptr, 0, 0)) set_random_background();
  const FIFA_RANKINGS* ranking = world_ranking();
  char subtitle[100] = "";
  if (ranking)
    format_text(subtitle, sizeof subtitle, "<%s - month> <%d - year>", get_month_name(ranking->last_update.get_month()),
                ranking->last_update.get_year());
  draw_title(record, subtitle, "FIFA World Rankings");
  const int rows = list_rows(kRankingHeight);
  const RANKING_LIST* list = shown_ranking();
  // The title and menu bar are already on screen; the page control, table and back and next
  // buttons are left out.
  if (!list) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int32_t count = static_cast<int32_t>(list->size());
  const int32_t pages = ranking_page_count(count, rows);
  screen_manager.set_param(kSlotPages, pages);
  // The number of rows depends on the font, so the kept page may lie past the end: page 9 of a
  // list that now fills 8 becomes 8. It is stored back so that the next step starts from the page
  // actually shown.
  const int32_t page = std::clamp(screen_manager.get_param(kSlotPage), 1, pages);
  screen_manager.set_param(kSlotPage, page);
  add_page_control(780, 145, page, pages, FIFA_PAGE_BACK_TEN, FIFA_PAGE_BACK, FIFA_PAGE_NEXT, FIFA_PAGE_NEXT_TEN);
  // One width for each column: rank, nation, continent, points.
  static const uint8_t kWidths[4] = {4, 22, 19, 5};
  DISPLAY& d = rankings_display();
  const int16_t area = d.add_area(110, 170, 780, 535, 4, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  // Index of the page's first entry: page 3 with 24 rows starts at 48, whose rank is shown as 49.
  const int32_t first = (page - 1) * rows;
  // The second test ends a short last page at the end of the list.
  for (int r = 0; r < rows && first + r < count; ++r) {
    const FIFA_RANKING_ROW& row = (*list)[first + r];
    const NATION* nation = nation_at(row.nation_id);
    // An unknown nation leaves its row blank. Those after it keep their rows and ranks, since both
    // come from the position in the list.
    if (!nation) continue;
    ordinal_cell(area, r, first + r + 1);
    nation_cell(area, 1, r, nation, nation->name, 3);
    const CONTINENT* continent = continent_of(nation);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2, r, 0, 0, 0, TEXT_LEFT, 2, PIXEL_YELLOW, continent ? continent->name : "", 0,
               0, 0, area);
    // Points are shown tenfold with two decimals: 6.125 appears as 61.25.
    value_cell(area, 3, r, static_cast<double>(row.points) * 10.0);
  }
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

// Handles the four page buttons, told apart by the widget's value, and hands everything else to
// the menu bar.
int fifa_rankings_event(int widget) {
  const DISPLAY& d = rankings_display();
  const int32_t action = d.valid_guio(widget) && d.guio_value(widget) ? d.guio_value(widget) : 0;
  // A range test, so the four page actions must stay consecutive, with these two as the lowest and
  // highest.
  if (action >= FIFA_PAGE_BACK_TEN && action <= FIFA_PAGE_NEXT_TEN) {
    const int32_t pages = std::max(screen_manager.get_param(kSlotPages), 1);
    screen_manager.set_param(kSlotPage, step_ranking_page(screen_manager.get_param(kSlotPage), pages, action));
    return SCREEN_REDRAW_AGAIN;
  }
  return menubar_result(widget);
}

// Releases the copy and clears its count. The page slot is left alone, so a later draw copies the
// ranking afresh and opens at the same page.
void free_fifa_rankings_list() {
  free_screen_object(kSlotRanking);
  screen_manager.set_param(kSlotCount, 0);
}

// Names the season after the stored one: 1997 gives 1998 and 99, shown as 1998/99.
void uefa_coefficients_subtitle(int32_t season_year, char* out, int size) {
  format_text(out, static_cast<std::size_t>(size), "<%d - year 1>/<%d - year 2>", season_year + 1,
              (season_year + 2) % 100);
}

int open_uefa_coefficients_screen() { return open_list_screen(draw_uefa_coefficients_screen, uefa_coefficients_event); }

void draw_uefa_coefficients_screen() {
  const COMP_RECORD* record = comp_at(idx::EUROPEAN_CHAMPIONS_CUP);
  if (!set_comp_background(record, 0, 0)) set_random_background();
  char subtitle[40] = "";
  if (uefa_seeding) uefa_coefficients_subtitle(uefa_seeding->season_year, subtitle, sizeof subtitle);
  draw_title(record, subtitle, "UEFA Coefficients");
  const COEFFICIENT_ENTRY* table = nullptr;
  // Count is 0 without seeding data, and the test below then ends the draw before the table is
  // read.
  const int count = uefa_seeding ? uefa_seeding->get_table(&table) : 0;
  if (!table || count <= 0) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Rank, nation, three columns of places and the coefficient.
  static const uint8_t kWidths[6] = {4, 21, 6, 6, 6, 7};
  DISPLAY& d = rankings_display();
  const int16_t area = d.add_area(110, 145, 780, 535, 6, kWidths, list_rows(kCoefficientHeight), nullptr, BOX_SHADE,
                                  0, -1);
  // ldb-templates
  static constexpr const char* kHeadings[4] = {"ECC", "UEFA", "INTER<%s - COMMENT - Intertoto Cup abbreviation>",
                                               "Coef."};
  // In the order of the first three headings and of the places below; a change to one order needs
  // the same change in the others.
  const int32_t links[3] = {idx::EUROPEAN_CHAMPIONS_CUP, idx::UEFA_CUP, idx::INTER_TOTO_CUP};
  char text[GUIO_TEXT_SIZE];
  for (int c = 0; c < 4; ++c) {
    format_text(text, sizeof text, kHeadings[c], "");
    // The test of c comes first because the fourth heading, the coefficient, has no entry in
    // links.
    const bool link = c < 3 && comp_at(links[c]);
    d.add_guio(link ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 2 + c, 0, BOX_FILL, PIXEL_GREY, 0, LAYOUT_CENTRED, 1,
               PIXEL_WHITE, text, 0, link ? LINK_COMPETITION : 0, link ? links[c] : 0, area);
  }
  for (int i = 0; i < count; ++i) {
    const COEFFICIENT_ENTRY& e = table[i];
    const NATION* nation = nation_at(e.nation_id);
    if (!nation) continue;
    // Row 0 holds the headings, so entry i goes to row i + 1, which is also its rank. All entries
    // are added to the one area; there are no pages here.
    const int row = i + 1;
    ordinal_cell(area, row, row);
    nation_cell(area, 1, row, nation, nation->short_name, 3);
    const int places[3] = {e.champions_places, e.uefa_places, e.intertoto_places};
    for (int c = 0; c < 3; ++c) {
      std::snprintf(text, sizeof text, "%d", places[c]);
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2 + c, row, 0, 0, 0, LAYOUT_CENTRED, 2, PIXEL_YELLOW, text, 0, 0, 0, area);
    }
    const float coefficient = e.coefficient;
    value_cell(area, 5, row, static_cast<double>(coefficient));
  }
  finish_list_screen(area);
}
