/*
 * Shows a paged list of completed moves for one month or year, optionally limited to one nation's
 * clubs. The screen's state lives in its numbered slots: the open call fills them, the event
 * handler changes them, and the draw reads them back. The draw gathers and sorts the moves only
 * when no list is kept, so turning a page reuses the kept list. Whatever changes the period or the
 * nation must therefore also discard the list, or the next draw would show the old moves under the
 * new heading.
 */
#include "screens/transfers_list_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/club_transfers_view.h"
#include "screens/list_nation_menu.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "transfer_screens";
// Sets how many rows fit on a page. draw_row passes a literal 2 for most of its cells, so change
// the two together.
constexpr int kRowFont = 2;
constexpr int kFeeFlags = 5;

using TRANSFER_LIST = std::vector<PAST_TRANSFER>;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

// Counts months on one scale so that periods compare and step across a year's end. Months are
// 0-based: month 0 of 2002 is 24024, and one less, 24023, splits back by % 12 and / 12 into month
// 11 of 2001.
int32_t month_number(int32_t month, int32_t year) { return year * 12 + month; }
int32_t month_number(const DATE& date) { return month_number(date.get_month(), date.get_year()); }

// A club that can't be found belongs to no nation, so a move with one club missing is judged by
// its other club alone.
bool of_nation(int32_t club, int32_t nation) {
  const CLUB* c = club_at(club);
  return c && c->nation == nation;
}

// The month is clamped because it indexes month names and enters month_number, where 12 would
// spill into the next year. The year is taken as stored.
TRANSFERS_PERIOD shown_period() {
  return {std::clamp(slot(TRANSFERS_SLOT_MONTH), 0, 11), slot(TRANSFERS_SLOT_YEAR), slot(TRANSFERS_SLOT_BY_MONTH) != 0};
}

void show_period(const TRANSFERS_PERIOD& p) {
  set_slot(TRANSFERS_SLOT_MONTH, p.month);
  set_slot(TRANSFERS_SLOT_YEAR, p.year);
  set_slot(TRANSFERS_SLOT_BY_MONTH, p.by_month ? 1 : 0);
}

// Null means that no list is kept, which is the draw's signal to gather one.
const TRANSFER_LIST* kept_list() { return find_screen_value<TRANSFER_LIST>(TRANSFERS_SLOT_LIST); }

// Goes back to page 1 as well, since a page number of the old list means nothing in the new one.
// Pointers from kept_list are dead after this call.
void discard_list() {
  free_transfers_list();
  set_slot(TRANSFERS_SLOT_PAGE, 1);
}

// Formats one of two templates: `with` when there is a club, `without` when there is none. A
// `with` template must take two {} values and then the name, in that order.
std::string club_cell(const CLUB* club, const char* with, const char* without) {
  char text[GUIO_TEXT_SIZE];
  if (!club) {
    format_text(text, sizeof text, without);
    return text;
  }
  char name[100] = "";
  club_name(club, 0, name, sizeof name, 1, 0);
  const int cls = club->short_name_class;
  // The name's class is passed twice because the templates have a {} on each side of the club's
  // name.
  format_text(text, sizeof text, with, cls, cls, name);
  return text;
}

void draw_period_bar(const TRANSFERS_PERIOD& p) {
  char heading[80];
  if (p.by_month) format_text(heading, sizeof heading, "<%s - month> <%d - year>", get_month_name(p.month), p.year);
  else format_text(heading, sizeof heading, "<%d - year>", p.year);
  add_world_list_heading(heading);
  const int16_t menu = add_choice_drop_down(105, 85, 120, 105, nullptr);
  char text[40];
  format_text(text, sizeof text, " Month");
  // The two entries share one action and differ in value, 1 or 0, which the event handler reads as
  // the mode. The third argument marks the current one.
  add_choice_entry(menu, text, p.by_month, TRANSFERS_PERIOD_MODE, 1);
  format_text(text, sizeof text, " Year");
  add_choice_entry(menu, text, !p.by_month, TRANSFERS_PERIOD_MODE, 0);
  const bool glyphs = scalable_fonts_on != 0;
  // One-character strings for the arrow buttons, used only when scalable fonts are on; otherwise
  // the buttons show plain < and >.
  const char back[2] = {static_cast<char>(42), 0}, on[2] = {static_cast<char>(43), 0};
  d().add_guio(GUIO_CLICKABLE, 743, 85, 763, 105, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_NAVY, PIXEL_BLUE, LAYOUT_CENTRED,
               glyphs ? 0 : 1, PIXEL_WHITE, glyphs ? back : "<", 0, TRANSFERS_PREVIOUS, -1, -1);
  d().add_guio(GUIO_CLICKABLE, 765, 85, 785, 105, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_NAVY, PIXEL_BLUE, LAYOUT_CENTRED,
               glyphs ? 0 : 1, PIXEL_WHITE, glyphs ? on : ">", 0, TRANSFERS_NEXT, -1, -1);
}

// Adds the five cells of one row: date, person, seller, buyer and fee. `row` counts from the top
// of the page, not of the list.
void draw_row(int16_t area, int row, const PAST_TRANSFER& r) {
  const int32_t person = r.person, first = r.names[0], second = r.names[1], common = r.names[2];
  const int32_t fee = r.fee;
  const DATE date = r.date;
  const CLUB* seller = club_at(r.seller);
  const CLUB* buyer = club_at(r.buyer);
  char text[GUIO_TEXT_SIZE] = "";
  date.format_short_weekday_date(text, sizeof text, TIME_NONE);
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, 0, 0, 0, TEXT_LEFT, 1, PIXEL_WHITE, text, 0, 0, -1, area);
  char name[PERSON_NAME_CAPACITY + 1] = "";
  staff_name_from_indexes(first, second, common, name, sizeof name, 1, person);
  std::snprintf(text, sizeof text, "  %s", name);
  // A person renamed since (a reused record) is listed under the old name, unlinked.
  const bool same = staff_matches_names(staff_at(person), first, second, common) != 0;
  // The name is yellow when either club has a human manager; a missing club is skipped before the
  // test.
  const bool human = (seller && is_human_managed_club(seller, 0, 1, nullptr, nullptr)) ||
                     (buyer && is_human_managed_club(buyer, 0, 1, nullptr, nullptr));
  d().add_guio(same ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, row, 0, 0, 0, TEXT_LEFT, 2,
               human ? PIXEL_YELLOW : PIXEL_WHITE, text, 0, same ? LINK_PERSON : 0, same ? person : -1, area);
  // ldb-templates
  const std::string from = club_cell(seller, "{}<%s - club>{}", "Free Transfer");
  const std::string to = club_cell(buyer, "to {}<%s - club>{}", "Released");
  // Only a club that exists becomes a link. Without one the cell is a plain label with action 0
  // and value -1, so a click can't lead to a club.
  d().add_guio(seller ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 2, row, 0, 0, 0, TEXT_LEFT, 2, PIXEL_WHITE,
               from.c_str(), 0, seller ? LINK_CLUB : 0, seller ? seller->id : -1, area);
  d().add_guio(buyer ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 3, row, 0, 0, 0, TEXT_LEFT, 2, PIXEL_WHITE, to.c_str(),
               0, buyer ? LINK_CLUB : 0, buyer ? buyer->id : -1, area);
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 4, row, 0, 0, 0, TEXT_LEFT, 2, PIXEL_WHITE,
               transfer_fee_text(fee, r.kind, true, kFeeFlags).c_str(), 0, 0, -1, area);
}

}  // namespace

// Only the sign of `step` counts, and 0 steps forward. By year the month is left alone, so it may
// fall outside the game's months until transfers_period_mode clamps it.
TRANSFERS_PERIOD step_transfers_period(const TRANSFERS_PERIOD& p, int step, const DATE& start, const DATE& today) {
  TRANSFERS_PERIOD q = p;
  if (p.by_month) {
    const int32_t shown = month_number(p.month, p.year) + (step < 0 ? -1 : 1);
    // Returning `p` itself at either end lets the caller see that nothing changed and keep its
    // list and page.
    if (shown < month_number(start) || shown > month_number(today)) return p;
    q.month = shown % 12;
    q.year = shown / 12;
  } else {
    const int32_t year = p.year + (step < 0 ? -1 : 1);
    if (year < start.get_year() || year > today.get_year()) return p;
    q.year = year;
  }
  return q;
}

TRANSFERS_PERIOD transfers_period_mode(const TRANSFERS_PERIOD& p, bool by_month, const DATE& start,
                                       const DATE& today) {
  TRANSFERS_PERIOD q = p;
  q.by_month = by_month;
  if (by_month) {
    // With today in month 2 of 2003 (24038), a year view holding month 10 of 2003 (24046) is
    // clamped to 24038, giving month 2 of 2003. Going to the year view needs no clamp, as only the
    // year is used there.
    const int32_t shown = std::clamp(month_number(p.month, p.year), month_number(start), month_number(today));
    q.month = shown % 12;
    q.year = shown / 12;
  }
  return q;
}

// A negative nation means every nation. Without a transfer manager the result is empty, which the
// draw reports as no transfers.
std::vector<PAST_TRANSFER> gather_transfers(const TRANSFERS_PERIOD& p, int32_t nation) {
  TRANSFER_LIST list;
  if (!transfer_manager) return list;
  // Both modes become a range of months within one year: a single month is first == last, a year
  // is 0 to 11.
  const int first = p.by_month ? p.month : 0, last = p.by_month ? p.month : 11;
  list = transfer_manager->get_past_transfers(first, p.year, last, p.year);
  // The market may answer a wider list it holds: only the period's moves are shown.
  const int32_t from = month_number(first, p.year), to = month_number(last, p.year);
  std::erase_if(list, [&](const PAST_TRANSFER& r) {
    const DATE date = r.date;
    const int32_t m = month_number(date);
    return m < from || m > to || (nation >= 0 && !of_nation(r.buyer, nation) && !of_nation(r.seller, nation));
  });
  // A move and a loan of equal fee put the move first even when the loan is earlier, because the
  // kind is compared before the date. The person's number settles moves of the same day, which
  // keeps rows from changing places between gatherings.
  std::stable_sort(list.begin(), list.end(), [](const PAST_TRANSFER& a, const PAST_TRANSFER& b) {
    const int32_t fa = a.fee, fb = b.fee;
    if (fa != fb) return fa > fb;
    const bool la = a.kind == PAST_TRANSFER_LOAN, lb = b.kind == PAST_TRANSFER_LOAN;
    if (la != lb) return lb;
    const DATE da = a.date, db = b.date;
    if (!da.same_day_as(db)) return da.is_before(db);
    const int32_t pa = a.person, pb = b.person;
    return pa < pb;
  });
  return list;
}

// Returns 0 with no slot touched if the screen can't open. free_transfers_list is handed over so
// that the kept list can be released with the screen.
int open_transfers_list_screen() {
  if (!screen_manager.open_screen(draw_transfers_list_screen, transfers_list_screen_event, 0, nullptr,
                                  free_transfers_list))
    return 0;
  set_slot(TRANSFERS_SLOT_NATION, -1);
  set_slot(TRANSFERS_SLOT_MONTH, current_date.get_month());
  set_slot(TRANSFERS_SLOT_YEAR, current_date.get_year());
  set_slot(TRANSFERS_SLOT_BY_MONTH, 1);
  // A zero list slot stands for no kept list, so the first draw gathers one.
  for (const int s : {TRANSFERS_SLOT_LIST, TRANSFERS_SLOT_COUNT, TRANSFERS_SLOT_ROW, TRANSFERS_SLOT_AREA}) set_slot(s, 0);
  set_slot(TRANSFERS_SLOT_PAGE, 1);
  set_slot(TRANSFERS_SLOT_PAGES, 1);
  return 1;
}

void draw_transfers_list_screen() {
  const int32_t nation = slot(TRANSFERS_SLOT_NATION);
  const NATION* shown = nation_at(nation);
  // An unknown nation gets a random background and, further down, is treated as all nations.
  if (!shown || !set_nation_background(shown, 0, 0)) set_random_background();
  draw_world_list_title("Transfers");
  const TRANSFERS_PERIOD period = shown_period();
  draw_period_bar(period);
  const int16_t menu = add_choice_drop_down(110, 145, 235, 165, "View");
  add_nation_menu_entries(menu, " All Transfers", TRANSFERS_NATION, shown ? nation : -1);

  const TRANSFER_LIST* list = kept_list();
  if (!list) {
    TRANSFER_LIST gathered = gather_transfers(period, shown ? nation : -1);
    // The count is taken before the list is moved away, as `gathered` can't be relied on
    // afterwards.
    const int32_t count = static_cast<int32_t>(gathered.size());
    list = keep_screen_value(TRANSFERS_SLOT_LIST, std::move(gathered));
    if (!list) {
      report_failure(kSource, __LINE__);
      return;
    }
    set_slot(TRANSFERS_SLOT_COUNT, count);
  }
  if (list->empty()) return draw_empty_world_list("No transfers have taken place.");
  const int32_t count = static_cast<int32_t>(list->size());
  const int32_t rows = list_rows_per_page(kRowFont);
  // Rounds up: 41 moves at 20 rows give 60 / 20 = 3 pages. The empty list has already returned, so
  // there is at least one page and the clamp below has a valid range.
  const int32_t pages = (count + rows - 1) / rows;
  const int32_t page = std::clamp(slot(TRANSFERS_SLOT_PAGE), 1, pages);
  // The clamped page is stored back so that the next page step starts from the page really shown.
  set_slot(TRANSFERS_SLOT_PAGE, page);
  set_slot(TRANSFERS_SLOT_PAGES, pages);
  add_page_control(780, 145, page, pages, TRANSFERS_PAGE_FIRST, TRANSFERS_PAGE_BACK, TRANSFERS_PAGE_FORWARD,
                   TRANSFERS_PAGE_LAST);
  static const uint8_t kWidths[5] = {5, 10, 7, 7, 4};
  const int16_t area = d().add_area(110, 170, 780, 535, 5, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  const int32_t first = (page - 1) * rows;
  for (int32_t r = 0; r < rows && first + r < count; ++r) draw_row(area, r, (*list)[static_cast<std::size_t>(first + r)]);
  finish_world_list(area, slot(TRANSFERS_SLOT_ROW), TRANSFERS_SLOT_AREA);
}

// Works from the slots the last draw left. `list` is read only before the switch, since a case may
// free it.
int transfers_list_screen_event(int widget) {
  const TRANSFER_LIST* list = kept_list();
  const auto [action, value] =
      read_world_list_event(widget, list && !list->empty(), TRANSFERS_SLOT_ROW, TRANSFERS_SLOT_AREA);
  const TRANSFERS_PERIOD period = shown_period();
  const int32_t page = slot(TRANSFERS_SLOT_PAGE), pages = slot(TRANSFERS_SLOT_PAGES);
  auto show = [&](const TRANSFERS_PERIOD& p) {
    // Pressing an arrow at the end of the range, or choosing the current mode, leaves the period
    // equal, so the list and page survive.
    if (p.month == period.month && p.year == period.year && p.by_month == period.by_month) return SCREEN_REDRAW_AGAIN;
    show_period(p);
    discard_list();
    return SCREEN_REDRAW_AGAIN;
  };
  switch (action) {
    case TRANSFERS_PERIOD_MODE:
      if (value != 0 && value != 1) return SCREEN_REDRAW_AGAIN;
      return show(transfers_period_mode(period, value == 1, game_start_date, current_date));
    case TRANSFERS_PREVIOUS: return show(step_transfers_period(period, -1, game_start_date, current_date));
    case TRANSFERS_NEXT: return show(step_transfers_period(period, 1, game_start_date, current_date));
    case TRANSFERS_NATION:
      // Accepts -1 for all nations or a nation the menu offers; choosing the one already shown
      // keeps the list.
      if ((value != -1 && !nation_menu_lists(value)) || value == slot(TRANSFERS_SLOT_NATION)) return SCREEN_REDRAW_AGAIN;
      set_slot(TRANSFERS_SLOT_NATION, value);
      discard_list();
      return SCREEN_REDRAW_AGAIN;
    case TRANSFERS_PAGE_FIRST:
    case TRANSFERS_PAGE_BACK:
    case TRANSFERS_PAGE_FORWARD:
    case TRANSFERS_PAGE_LAST: {
      // Indexed by the action's distance from TRANSFERS_PAGE_FIRST, so the four page actions must
      // stay consecutive and in this order. TRANSFERS_PAGE_LAST is 8 - 5 = 3, a step of 10.
      static const int32_t kSteps[4] = {-10, -1, 1, 10};
      set_slot(TRANSFERS_SLOT_PAGE, step_list_page(page, pages, kSteps[action - TRANSFERS_PAGE_FIRST]));
      return SCREEN_REDRAW_AGAIN;
    }
    default: break;
  }
  return world_list_menubar_result(widget);
}

// The object is freed while its slot still refers to it, and only then is the slot zeroed, so that
// a later draw can't find the freed list. The page is left as it is; discard_list resets that.
void free_transfers_list() {
  free_screen_object(TRANSFERS_SLOT_LIST);
  set_slot(TRANSFERS_SLOT_LIST, 0);
  set_slot(TRANSFERS_SLOT_COUNT, 0);
}
