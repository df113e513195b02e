/*
 * Draws the information view of one club or national team as one of five pages: general facts,
 * squad statistics, or three money pages. draw_club_info_view reads the club and the page bits
 * from the screen's slots, lets club_info_shown_page narrow the page to what the viewer may see,
 * draws the menu and gives the height below it to that page's function. The pages make areas on
 * the served display and fill them through cell, with most texts built by formatted. The areas are
 * made anew on every draw, so what must outlast a draw, such as the staff list's area, is kept in
 * the slots.
 */
#include "screens/club_info_view.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "club/cash.h"
#include "club/finance.h"
#include "database/city.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/continent.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/person_names.h"
#include "database/stadium.h"
#include "database/staff.h"
#include "people/national_teams.h"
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
#include "screens/club_screen_slots.h"
#include "screens/club_screens.h"
#include "screens/player_list.h"
#include "screens/screen_frame.h"
#include "screens/staff_screens.h"
#include "state/game_hooks.h"
#include "state/game_options.h"
#include "text/format.h"

namespace {

constexpr const char* kInfoSource = "club_screens";
constexpr int kLeft = 110, kRight = 780;
constexpr int kLabelFont = 3, kValueFont = 2;
constexpr int kTextSize = 400;
constexpr int kNameSize = PERSON_NAME_CAPACITY;
// Both the size of sorted_staff's array and the limit passed along with it; the two must stay
// equal.
constexpr int kStaffMost = 21;
constexpr uint32_t kButtonBox = BOX_FILL | BOX_FRAME;
constexpr uint32_t kChecked = GUIO_CLICKABLE | GUIO_MARK_LEFT;  // 0x2002
constexpr uint32_t kUnderline = 0xC400;
// Compared with the text's length without its terminator: 13 characters stay in full, 14 go to the
// short form.
constexpr int kFullMost = 13;     // characters of a full money text before the short form
// One less than the plain limit because the check comes before the two brackets are added: 12
// characters become 14 in the cell.
constexpr int kBracketMost = 12;  // the same for a bracketed one
// A month counts as four weeks, so twelve monthly figures make 48 weeks and not the 52 of the
// yearly one.
constexpr int kWeeksPerMonth = 4, kWeeksPerYear = 52;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t info_slot(int s) { return screen_manager.get_param(s); }
void set_info_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
bool viewers_own(const CLUB* club) { return club && is_club_of_screen_manager(club, 1, 1); }
// Never below 1, since rows_in divides by it.
int line_of(int font) { return get_font_height(font) > 0 ? get_font_height(font) : 1; }
// Counts whole lines only, and gives at least one row even when the height is smaller than a line
// or negative.
int rows_in(int height, int font) { return std::max(height / line_of(font), 1); }

// Arguments go through C varargs, so nothing checks them against the template: their number, order
// and types must match its placeholders, and text must be passed as a char pointer, not a
// std::string. A template with a "<%s - COMMENT - ...>" tag needs a string for that tag too, which
// the callers here give as "".
std::string formatted(const char* tmpl, ...) {
  char out[kTextSize];
  va_list args;
  va_start(args, tmpl);
  vformat_text(out, sizeof out, tmpl, args);
  va_end(args);
  return out;
}

std::string person_name(const STAFF* s) {
  char name[kNameSize] = "";
  if (s) staff_name(s, name, sizeof name, 1);
  return name;
}

// A label or value cell of an area; a link when action is set.
void cell(int16_t area, int column, int row, int font, uint16_t ink, const std::string& text, int32_t action = 0,
          int32_t value = -1, int layout = TEXT_LEFT) {
  // The coordinates are zero because column and row place the cell in its area. Without an action
  // the value is dropped and -1 is passed, so callers may hand over an unset link as it is.
  d().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, layout, font, ink, text.c_str(), 0,
               action, action ? value : -1, area);
}

// ---- frame ----

struct PAGE_ENTRY {
  const char* text;
  // Serves twice: compared with the page shown to tick the entry, and sent as the value of
  // CLUB_INFO_PAGE when the entry is clicked.
  int32_t bit;
  // Set for the money pages, which are listed only for the viewer's own club.
  bool own_only;
};
// ldb-templates
constexpr PAGE_ENTRY kPages[] = {{" General Info", INFO_PAGE_GENERAL, false},
                                 {" Stats", INFO_PAGE_STATS, false},
                                 {" Finances", INFO_PAGE_FINANCES, true},
                                 {" Income", INFO_PAGE_INCOME, true},
                                 {" Expenditure", INFO_PAGE_EXPENDITURE, true}};

// Draws the button, its drop-down menu and the heading of the page shown. The button has to be
// added first, because the menu area is tied to it by its handle.
void draw_page_menu(const CLUB* club, int32_t shown, int top) {
  char text[64];
  format_text(text, sizeof text, "View");
  const int16_t opener = d().add_guio(GUIO_CLICKABLE, kLeft, top, 235, top + 20, 0, 0, kButtonBox, PIXEL_GREY,
                                      PIXEL_BLUE, LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, -1);
  const int16_t menu =
      d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kButtonBox, PIXEL_GREEN, opener);
  // The same condition that club_info_shown_page applies to the money pages. If the two differ,
  // the menu offers a page that falls back to General Info, or hides one that can be shown.
  const bool money = viewers_own(club) && !is_national_team(club);
  for (const PAGE_ENTRY& e : kPages) {
    if (e.own_only && !money) continue;
    format_text(text, sizeof text, e.text);
    d().add_guio(e.bit == shown ? kChecked : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW,
                 TEXT_LEFT, 1, PIXEL_BLACK, text, 0, CLUB_INFO_PAGE, e.bit, menu);
    // The buffer still holds this entry's text, which becomes the heading. An entry skipped above
    // gives no heading, so shown should be a result of club_info_shown_page.
    if (e.bit == shown)
      d().add_guio(GUIO_LABEL, kLeft, top + 25, kRight, top + 60, 0, 0, 0, 0, 0, LAYOUT_CENTRED, kLabelFont,
                   PIXEL_YELLOW, text, 0, 0, -1, -1);
  }
}

// ---- General Info ----

std::string nation_row(const CLUB* club, int32_t* link) {
  *link = -1;
  const NATION* nation = nation_at(club->nation);
  if (is_national_team(club)) {
    const CONTINENT* continent = continent_of(nation);
    return continent ? continent->name : formatted("Unknown<%s - COMMENT - continent>", "");
  }
  if (!nation) return formatted("Unknown<%s - COMMENT - nation>", "");
  // The link stays at -1 when the nation has no national team. The caller tests for 0 or more, so
  // a team whose id is 0 still gets its link.
  if (const CLUB* team = nation_national_team(nation)) *link = team->id;
  return nation->name;
}

// National and all-star teams have no professional status and show a dash; a status outside the
// three known ones reads as unknown.
std::string status_row(const CLUB* club) {
  if (is_national_or_all_star_team(club)) return "-";
  switch (club->status) {
    case CLUB_PROFESSIONAL: return formatted("Professional");
    case CLUB_SEMI_PROFESSIONAL: return formatted("Semi-Professional");
    case CLUB_AMATEUR: return formatted("Amateur");
    default: return formatted("Unknown<%s - COMMENT - club professional status>", "");
  }
}

std::string finances_row(const CLUB* club, const CLUB_FINANCE* record) {
  if (is_national_or_all_star_team(club)) return "-";
  // A club without a finance record counts as status 0 and so reads "Ok", as does any value other
  // than 2, 1, -1 and -2.
  switch (record ? record->financial_status() : 0) {
    case 2: return formatted("Rich");
    case 1: return formatted("Secure");
    case -1: return formatted("Insecure<%s - COMMENT - finances>", "");
    case -2: return formatted("Bankrupt");
    default: return formatted("Ok<%s - COMMENT - finances>", "");
  }
}

// Returns ids and not pointers: the comparators work on the int32_t elements that qsort hands
// them, and the list uses the ids as link values.
std::vector<int32_t> sorted_staff(const CLUB* club) {
  STAFF* people[kStaffMost] = {};
  const int n = club_non_playing_staff(club, people, kStaffMost);
  std::vector<int32_t> ids;
  // The unary plus turns the field into a temporary value, so push_back does not bind a reference
  // to the field itself.
  for (int i = 0; i < n; ++i) ids.push_back(+people[i]->id);
  std::qsort(ids.data(), ids.size(), sizeof(int32_t), is_national_team(club) ? compare_by_national_team_job : compare_by_job);
  return ids;
}

// Stacks two areas: six rows of facts in the first 142 pixels, then the scrolling staff list from
// 147 down to the bottom. For a national team the first row names the continent and the sixth
// stays empty.
void draw_general_info(const CLUB* club, const CLUB_FINANCE* record, int top, int bottom) {
  static const uint8_t kWidths[2] = {2, 5};
  const int16_t area = d().add_area(kLeft, top, kRight, top + 142, 2, kWidths, 6, nullptr, BOX_SHADE, 0, -1);
  const bool national = is_national_team(club);
  int32_t nation_link = -1;
  const std::string nation = nation_row(club, &nation_link);
  // ldb-templates
  cell(area, 0, 0, kLabelFont, PIXEL_WHITE, formatted(national ? "  Continent" : "  Nation"));
  cell(area, 1, 0, kValueFont, PIXEL_YELLOW, nation, nation_link >= 0 ? LINK_CLUB : 0, nation_link);
  cell(area, 0, 1, kLabelFont, PIXEL_WHITE, formatted("  Status<%s - COMMENT - club professional status>", ""));
  cell(area, 1, 1, kValueFont, PIXEL_YELLOW, status_row(club));
  cell(area, 0, 2, kLabelFont, PIXEL_WHITE, formatted("  Finances"));
  cell(area, 1, 2, kValueFont, PIXEL_YELLOW, finances_row(club, record));
  cell(area, 0, 3, kLabelFont, PIXEL_WHITE, formatted("  Stadium"));
  cell(area, 1, 3, kValueFont, PIXEL_YELLOW, club_stadium_text(club));
  cell(area, 0, 4, kLabelFont, PIXEL_WHITE, formatted("  Facilities"));
  cell(area, 1, 4, kValueFont, PIXEL_YELLOW, stadium_facilities_text(stadium_of(club)));
  if (!national) {
    cell(area, 0, 5, kLabelFont, PIXEL_WHITE, formatted("  Training Ground"));
    // The level is read as a signed byte: a stored 200 becomes -56, which training_ground_text
    // then divides by as if it were 1.
    cell(area, 1, 5, kValueFont, PIXEL_YELLOW, training_ground_text(static_cast<int8_t>(club->youth_facilities), club->reputation));
  }

  static const uint8_t kStaffWidths[2] = {2, 3};
  const int list_top = top + 147;
  const int16_t list = d().add_area(kLeft, list_top, kRight, bottom, 2, kStaffWidths,
                                    rows_in(bottom - list_top - 16, kLabelFont), nullptr, BOX_SHADE, 0, -1);
  char heading[64];
  format_text(heading, sizeof heading, "Non-Playing Staff");
  // The heading is measured so that the rule below it, drawn by an empty label in row 1, ends
  // where the text ends.
  const int x1 = 115 + get_text_width(kLabelFont, heading);
  d().add_guio(GUIO_LABEL, 115, 0, x1, 0, 0, 0, 0, 0, 0, TEXT_LEFT, kLabelFont, PIXEL_YELLOW, heading, 0, 0, -1, list);
  d().add_guio(GUIO_LABEL, 115, 0, x1, 0, 0, 1, kUnderline, PIXEL_YELLOW, 0, TEXT_LEFT, kLabelFont, PIXEL_YELLOW, "", 0,
               0, -1, list);
  const std::vector<int32_t> staff = sorted_staff(club);
  // Rows 0 and 1 hold the heading and its rule.
  int row = 2;
  for (const int32_t id : staff) {
    const STAFF* s = staff_at(id);
    cell(list, 0, row, kLabelFont, PIXEL_WHITE, "  " + person_name(s), LINK_PERSON, id);
    // Chosen by the same test that picks the comparator in sorted_staff; change both together so
    // that the order fits the job shown.
    const char* job = job_title(national ? s->national_job : s->club_job, 0, 1, nullptr);
    cell(list, 1, row, kValueFont, PIXEL_YELLOW, job ? job : "");
    ++row;
  }
  if (staff.empty()) cell(list, 0, row, kLabelFont, PIXEL_WHITE, formatted("  Unknown<%s - COMMENT - non-playing staff>", ""));
  // This area is new on each draw, so its scroll position is put back from one slot and its handle
  // stored in another. The scroll is set after the rows have been added.
  screen_set_area_scroll(list, info_slot(CLUB_SLOT_INFO_FIRST_ROW));
  set_info_slot(CLUB_SLOT_INFO_AREA, list);
}

// ---- Stats ----

// The wage period of the game's settings: weeks in it, its cash flags and its suffix.
struct WAGE_PERIOD {
  int weeks = kWeeksPerYear;
  // Given to both the conversion and the formatting in wage_text, so that the two steps agree.
  // Yearly figures use coarse steps, weekly and monthly ones fine steps.
  int flags = CASH_COARSE_STEPS;
  // Also the column of kWageRows in draw_stats, whose labels must keep this order.
  int index = 2;  // 0 weekly, 1 monthly, 2 yearly
};
// Weekly wins if both options are set; with neither, the defaults give yearly wages.
WAGE_PERIOD wage_period() {
  const uint32_t options = game_option_flags();
  if (options & OPTION_WAGES_WEEKLY) return {1, CASH_FINE_STEPS, 0};
  if (options & OPTION_WAGES_MONTHLY) return {kWeeksPerMonth, CASH_FINE_STEPS, 1};
  return {};
}

// The wage is widened to 64 bits before it is multiplied: 50,000,000 a week over 52 weeks is
// 2,600,000,000, more than an int32_t holds.
std::string wage_text(int32_t weekly, const WAGE_PERIOD& p) {
  char money[32] = "";
  format_cash(money, sizeof money, display_money_64(int64_t{weekly} * p.weeks, p.flags), p.flags);
  return money;
}

// Appends rows from the top down. The row counter moves only when a row is added, so rows left out
// for a kind of team leave no gap.
struct STATS_DRAW {
  int16_t area;
  int row = 0;
  // Ids from 0 up make the value a link to that person; the default of -1 leaves it plain text.
  void add(const std::string& label, const std::string& value, int32_t person = -1) {
    cell(area, 0, row, kValueFont, PIXEL_WHITE, label);
    cell(area, 1, row, kValueFont, PIXEL_YELLOW, value, person >= 0 ? LINK_PERSON : 0, person);
    ++row;
  }
  // When the id finds nobody the lead is dropped as well and the row shows a dash, so callers may
  // build the lead without checking the person first.
  void add_person(const std::string& label, const std::string& lead, int32_t person) {
    const STAFF* s = staff_at(person);
    if (!s) add(label, "-");
    else add(label, lead + person_name(s), person);
  }
};

std::string age_text(float age) {
  if (age == 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%4.2f", static_cast<double>(age));
  return text;
}

std::string count_text(int n) { return std::to_string(n); }
// A figure before a name: "12 - ".
std::string lead_text(int n) { return std::to_string(n) + " - "; }

// One call of compute_squad_summary supplies the figures and person ids for the whole page. Clubs
// get wage, value and nationality rows, national teams get caps instead; the order of the add
// calls is the order on screen.
void draw_stats(const CLUB* club, int top, int bottom) {
  static const uint8_t kWidths[2] = {1, 1};
  STATS_DRAW r{d().add_area(kLeft, top, kRight, bottom, 2, kWidths, rows_in(bottom - top, kValueFont), nullptr,
                            BOX_SHADE, 0, -1)};
  SQUAD_SUMMARY s;
  compute_squad_summary(club, &s);
  const bool national = is_national_team(club);
  // ldb-templates
  r.add(formatted("  Number Of Players"), count_text(s.players));
  r.add(formatted("  Number Of Players Injured"), count_text(s.injured));
  r.add(formatted("  Average Age - First Team"), age_text(s.team_sheet_average_age));
  r.add(formatted("  Average Age - Squad"), age_text(s.average_age));
  if (!national) {
    // Label and amount both take their period from p, so "(p/m)" always stands beside a wage
    // multiplied by four.
    const WAGE_PERIOD p = wage_period();
    // ldb-templates
    static const char* const kWageRows[5][3] = {
        {"  Total Wage Bill - First Team (p/w)", "  Total Wage Bill - First Team (p/m)",
         "  Total Wage Bill - First Team (p/a)"},
        {"  Total Wage Bill - Squad (p/w)", "  Total Wage Bill - Squad (p/m)", "  Total Wage Bill - Squad (p/a)"},
        {"  Average Wage (p/w)", "  Average Wage (p/m)", "  Average Wage (p/a)"},
        {"  Highest Wage (p/w)", "  Highest Wage (p/m)", "  Highest Wage (p/a)"},
        {"  Lowest Wage (p/w)", "  Lowest Wage (p/m)", "  Lowest Wage (p/a)"}};
    r.add(formatted(kWageRows[0][p.index]), wage_text(s.team_sheet_wages, p));
    r.add(formatted(kWageRows[1][p.index]), wage_text(s.total_wages, p));
    r.add(formatted(kWageRows[2][p.index]), wage_text(s.average_wage, p));
    r.add_person(formatted(kWageRows[3][p.index]), wage_text(s.best_wage, p) + " - ", s.best_paid);
    r.add_person(formatted(kWageRows[4][p.index]), wage_text(s.worst_wage, p) + " - ", s.worst_paid);
  }
  // These lookups are needed just for the age in the lead; a null one gives an empty lead and
  // add_person then writes the dash.
  const STAFF* oldest = staff_at(s.oldest);
  const STAFF* youngest = staff_at(s.youngest);
  r.add_person(formatted("  Oldest Player"), oldest ? lead_text(oldest->age) : "", s.oldest);
  r.add_person(formatted("  Youngest Player"), youngest ? lead_text(youngest->age) : "", s.youngest);
  if (national) {
    const STAFF* most = staff_at(s.most_capped);
    const STAFF* least = staff_at(s.least_capped);
    r.add(formatted("  Total Number Of Caps"), count_text(s.total_caps));
    r.add_person(formatted("  Highest Capped Player"), most ? lead_text(most->international_caps) : "",
                 s.most_capped);
    r.add_person(formatted("  Lowest Capped Player"), least ? lead_text(least->international_caps) : "",
                 s.least_capped);
    // A national team's page ends here; the rows below are for clubs.
    return;
  }
  const STAFF* valuable = staff_at(s.most_valuable);
  std::string value;
  if (valuable) {
    char money[32] = "";
    CASH(valuable->value).format(money, sizeof money, CASH_FULL | CASH_COARSE_STEPS);
    value = std::string(money) + " - ";
  }
  r.add_person(formatted("  Highest Valued Player"), value, s.most_valuable);
  r.add(formatted("  Number Of Current International Players"), count_text(s.internationals));
  r.add(formatted("  Number Of Current Under 21 Players"), count_text(s.second_team_internationals));
  r.add(formatted("  Number Of Foreign Players"), count_text(s.foreigners));
  // Shown only where the club's own nation is in the EU.
  if (club_nation_is_eu(club)) r.add(formatted("  Number Of Non-EU Players"), count_text(s.non_eu));
}

// ---- money pages ----

int64_t add_bounded(int64_t a, int64_t b) {
  // Adds and stops at the end of the range instead of wrapping. A sum can overflow only when both
  // numbers have the same sign, so the sign of b tells which end was passed: the maximum plus 1
  // stays the maximum.
  int64_t out = 0;
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// The mirror of add_bounded: taking away a negative number can only overflow upwards, so the signs
// are swapped. The minimum less 1 stays the minimum.
int64_t subtract_bounded(int64_t a, int64_t b) {
  int64_t out = 0;
  if (!__builtin_sub_overflow(a, b, &out)) return out;
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t shown(int64_t base) { return display_money_64(base, CASH_EXACT); }

// The order must match kIncomeLabels in draw_money_page, since draw_items pairs them by index. The
// count of nine is written out in the loops and in the calls of shown_sum, so a new item means
// changing those too.
constexpr FINANCE_ITEM kIncome[] = {ITEM_GATE_RECEIPTS, ITEM_SEASON_TICKETS, ITEM_TV_REVENUE,
                                    ITEM_MERCHANDISING, ITEM_PLAYERS_SOLD,   ITEM_PRIZE_MONEY,
                                    ITEM_INVESTMENTS,   ITEM_INTEREST_RECEIVED, ITEM_OTHER_INCOME};
// Tied in the same way to kExpenditureLabels and to the count of nine.
constexpr FINANCE_ITEM kExpenditure[] = {ITEM_WAGES,       ITEM_BONUSES,           ITEM_SIGNING_FEES,
                                         ITEM_DIVIDENDS,   ITEM_PLAYERS_BOUGHT,    ITEM_GROUND_MAINTENANCE,
                                         ITEM_LEAGUE_FINES, ITEM_INTEREST_PAID,    ITEM_OTHER_EXPENDITURE};

// The sum of the items' unrounded display amounts.
int64_t shown_sum(const FINANCE_TOTALS& t, const FINANCE_ITEM* items, int n) {
  int64_t sum = 0;
  // Converts each item before adding, so a total is the sum of the very amounts that draw_items
  // formats in the rows above it.
  for (int i = 0; i < n; ++i) sum = add_bounded(sum, shown(t.item(items[i])));
  return sum;
}

struct MONEY_PAGE {
  int16_t grid;
  // The text layout of the amount cells, set in money_frame by whether the currency has a symbol.
  int layout;
  void label(int row, const std::string& text, uint16_t ink) const { cell(grid, 0, row, kLabelFont, ink, text); }
  void amount(int row, int column, const std::string& text, uint16_t ink) const {
    cell(grid, column, row, kValueFont, ink, text, 0, -1, layout);
  }
};

// Lays two areas over each other: the first gives only the shaded background, the second, ten
// pixels narrower and without shade, holds the cells. Their rows and column widths are the same.
MONEY_PAGE money_frame(int top, int bottom) {
  static const uint8_t kWidths[5] = {2, 1, 1, 1, 1};
  const int rows = rows_in(bottom - top - 16, kLabelFont);
  d().add_area(kLeft, top, kRight, bottom, 5, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  MONEY_PAGE page{d().add_area(kLeft, top, 770, bottom, 5, kWidths, rows, nullptr, 0, 0, -1),
                  cash_symbol_length() ? 1 : 64};
  page.label(0, formatted("  Item"), PIXEL_YELLOW);
  // ldb-templates
  static const char* const kPeriods[4] = {"This Month", "Last Month", "This Year", "Last Year"};
  // Column 0 holds the item names, hence c + 1. The order must be that of the periods array in
  // draw_money_page.
  for (int c = 0; c < 4; ++c) page.amount(0, c + 1, formatted(kPeriods[c]), PIXEL_YELLOW);
  // The rule takes row 1, so the figures of each money page start at row 2.
  d().add_guio(GUIO_LABEL, 125, 0, 765, 0, 0, 1, kUnderline, PIXEL_YELLOW, 0, TEXT_LEFT, kLabelFont, PIXEL_YELLOW, "", 0,
               0, -1, page.grid);
  return page;
}

uint16_t profit_green() {
  // Made on the first call and kept, so make_colour does not run during static initialisation.
  static const uint16_t green = make_colour(0, 192, 0);
  return green;
}

// Losses are red and in brackets; zero counts as no loss and is green.
void signed_amount(const MONEY_PAGE& page, int row, int column, int64_t display) {
  page.amount(row, column, money_cell_text(display, true), display < 0 ? PIXEL_RED : profit_green());
}

// Works out the profit from the two display sums, not from a stored figure: income of 500 and
// spending of 800 give -300, shown red in brackets. Balance and transfer funds are single present
// figures, so they fill just the first amount column.
void draw_finances(const MONEY_PAGE& page, const CLUB_FINANCE& record,
                   const FINANCE_TOTALS (&periods)[4]) {
  // ldb-templates
  page.label(2, formatted("  Income"), PIXEL_WHITE);
  page.label(3, formatted("  Expenditure"), PIXEL_WHITE);
  page.label(5, formatted("  Profit/(Loss)"), PIXEL_WHITE);
  page.label(7, formatted("  Balance<%s - COMMENT - bank balance>", ""), PIXEL_WHITE);
  page.label(8, formatted("  Transfer Funds"), PIXEL_WHITE);
  for (int c = 0; c < 4; ++c) {
    const int64_t income = shown_sum(periods[c], kIncome, 9);
    const int64_t spent = shown_sum(periods[c], kExpenditure, 9);
    page.amount(2, c + 1, money_cell_text(income, false), PIXEL_WHITE);
    page.amount(3, c + 1, money_cell_text(spent, false), PIXEL_WHITE);
    signed_amount(page, 5, c + 1, subtract_bounded(income, spent));
  }
  signed_amount(page, 7, 1, shown(record.get_balance()));
  const int64_t funds = record.available_transfer_funds(nullptr, 0);
  // Only funds below zero read as none available; exactly zero is shown as an amount.
  if (funds < 0) {
    page.amount(8, 1, formatted("None available"), PIXEL_RED);
    return;
  }
  char money[64] = "";
  const int64_t rounded = display_money_64(funds, CASH_FULL | CASH_COARSE_STEPS);
  format_cash(money, sizeof money, rounded, CASH_FULL | CASH_COARSE_STEPS);
  // The short form starts from the amount already rounded for the full text, so both forms show
  // the same figure.
  if (static_cast<int>(std::strlen(money)) > kFullMost) format_cash(money, sizeof money, rounded, CASH_EXACT | 1);
  page.amount(8, 1, money, profit_green());
}

// Items and labels are parallel arrays of nine. They fill rows 2 to 10, row 11 stays blank and the
// total stands in row 12.
void draw_items(const MONEY_PAGE& page, const FINANCE_ITEM* items, const char* const* labels, const char* total,
                const FINANCE_TOTALS (&periods)[4]) {
  for (int i = 0; i < 9; ++i) {
    // The empty argument fills the comment tag that some labels carry; the loop passes it for all
    // of them alike.
    page.label(2 + i, formatted(labels[i], ""), PIXEL_WHITE);
    for (int c = 0; c < 4; ++c) page.amount(2 + i, c + 1, money_cell_text(shown(periods[c].item(items[i])), false), PIXEL_WHITE);
  }
  page.label(12, formatted(total, ""), PIXEL_YELLOW);
  for (int c = 0; c < 4; ++c) page.amount(12, c + 1, money_cell_text(shown_sum(periods[c], items, 9), false), PIXEL_YELLOW);
}

void draw_money_page(const CLUB_FINANCE* record, int32_t page_bit, int top, int bottom) {
  const MONEY_PAGE page = money_frame(top, bottom);
  // Without a record the frame and its headings remain, with no rows below them.
  if (!record) return;
  // In the order of the column headings in money_frame.
  const FINANCE_TOTALS periods[4] = {record->this_month, record->last_month, record->this_season, record->last_season};
  // ldb-templates
  static const char* const kIncomeLabels[9] = {"  Gate Receipts", "  Season Tickets", "  TV Revenue",
                                               "  Merchandising", "  Players Sold",    "  Prize Money",
                                               "  Investments",   "  Interest<%s - COMMENT - cash>",
                                               "  Other<%s - COMMENT - income>"};
  // ldb-templates
  static const char* const kExpenditureLabels[9] = {
      "  Wages",          "  Bonuses",      "  Signing On Fees", "  Dividends", "  Players Bought", "  Ground Maintenance",
      "  League Fines",   "  Interest<%s - COMMENT - cash>",    "  Other<%s - COMMENT - expenditure>"};
  switch (page_bit) {
    case INFO_PAGE_FINANCES: draw_finances(page, *record, periods); break;
    case INFO_PAGE_INCOME:
      draw_items(page, kIncome, kIncomeLabels, "  Total<%s - COMMENT - income>", periods);
      break;
    default:
      draw_items(page, kExpenditure, kExpenditureLabels, "  Total<%s - COMMENT - expenditure>", periods);
      break;
  }
}

}  // namespace

// Decides which page is really drawn. General Info and Stats are open for every team; the money
// pages need the viewer's own club and no national team. A value that equals none of the five
// pages, such as 0, becomes General Info, so the result is always a page that can be drawn.
int32_t club_info_shown_page(const CLUB* club, int32_t asked) {
  if (asked == INFO_PAGE_GENERAL || asked == INFO_PAGE_STATS) return asked;
  if (is_national_team(club) || !viewers_own(club)) return INFO_PAGE_GENERAL;
  return asked == INFO_PAGE_FINANCES || asked == INFO_PAGE_INCOME || asked == INFO_PAGE_EXPENDITURE ? asked
                                                                                                     : INFO_PAGE_GENERAL;
}

std::string club_stadium_text(const CLUB* club) {
  const STADIUM* ground = stadium_of(club);
  if (!ground) return is_national_team(club) ? formatted("Various") : formatted("Unknown<%s - COMMENT - stadium>", "");
  const CITY* city = city_of(ground);
  const int gc = ground->name_class;
  // The 100 only fills the variable when there is no city; every template that takes cc is used in
  // a branch where the city exists.
  const int cc = city ? city->name_class : 100;
  if (club->owns_stadium) {
    if (!city) return ground->name;
    // The arguments for the {} marks come first, each name class twice for the pair around its
    // name, and the texts for the %s tags follow in their own order. The other templates here keep
    // the same scheme.
    return formatted("{}<%s - stadium>{}, {}<%s - city>{}", gc, gc, cc, cc, ground->name, city->name);
  }
  // The club does not own its ground, so look for another club with the same stadium that does.
  // The search ends at the first one found; with none, the ground is described as rented.
  const CLUB* owner = nullptr;
  for (int32_t i = 0; i < db_club_count && !owner; ++i)
    if (&db_clubs[i] != club && db_clubs[i].stadium == club->stadium && db_clubs[i].owns_stadium) owner = &db_clubs[i];
  if (owner) {
    char name[kNameSize] = "";
    club_name(owner, 0, name, sizeof name, 1, 0);
    const int oc = owner->short_name_class;
    if (city)
      return formatted("{}<%s - stadium>{}, {}<%s - city>{} (Ground owned by {}<%s - COMMENT - Club Name (eg. Crystal Palace)>{})",
                       gc, gc, cc, cc, oc, oc, ground->name, city->name, name);
    return formatted("{}<%s - stadium>{} (Ground owned by {}<%s - COMMENT - Club Name (eg. Crystal Palace)>{})", gc, gc,
                     oc, oc, ground->name, name);
  }
  if (city)
    return formatted("{}<%s - stadium>{} (Rented Stadium), {}<%s - city>{}", gc, gc, cc, cc, ground->name, city->name);
  return formatted("{}<%s - stadium>{} (Rented Stadium)", gc, gc, ground->name);
}

std::string stadium_facilities_text(const STADIUM* stadium) {
  if (!stadium || stadium->capacity == 0) return "-";
  // Held as long because the templates print them with %ld through varargs, where the type must
  // match exactly.
  const long capacity = stadium->capacity, seated = stadium->seated_capacity;
  // Index into the three tables: 1 for heating, 2 for the roof, 3 for both. A ground with just a
  // roof takes entry 2, so the tables' order must follow these bits.
  const int extras = (stadium->retractable_roof ? 2 : 0) | (stadium->undersoil_heating ? 1 : 0);
  // ldb-templates
  static const char* const kAllSeated[4] = {"<%ld - capacity> (all seated)",
                                            "<%ld - capacity> all seater with under-soil heating",
                                            "<%ld - capacity> all seater with retractable roof",
                                            "<%ld - capacity> all seater with retractable roof and under-soil heating"};
  // ldb-templates
  static const char* const kSomeSeated[4] = {
      "<%ld - capacity> (<%ld - seated capacity> seated)",
      "<%ld - capacity> (<%ld - seated capacity> seated) with under-soil heating",
      "<%ld - capacity> (<%ld - seated capacity> seated) with retractable roof",
      "<%ld - capacity> (<%ld - seated capacity> seated) with retractable roof and under-soil heating"};
  // ldb-templates
  static const char* const kStanding[4] = {"<%ld - capacity>", "<%ld - capacity> with under-soil heating",
                                           "<%ld - capacity> with retractable roof",
                                           "<%ld - capacity> with retractable roof and under-soil heating"};
  // Seats equal to or above the capacity count as all seated, and the seat figure is left out.
  // With a capacity of 30,000, 12,000 seats print both numbers and 0 seats the capacity alone.
  if (seated >= capacity) return formatted(kAllSeated[extras], capacity);
  if (seated > 0) return formatted(kSomeSeated[extras], capacity, seated);
  return formatted(kStanding[extras], capacity);
}

// Judges the facilities against the club's standing: the same level reads worse for a higher
// reputation. At reputation 6000, level 15 gives 400 and "Good", level 10 gives 600 and
// "Adequate", level 5 gives 1200 and "Awful". Above level 15 the reputation does not count.
std::string training_ground_text(int level, int reputation) {
  if (level > 15) return formatted("Top facilities plus youth academy");
  // Levels of 0 and below count as 1, which avoids dividing by zero. The division drops the
  // remainder, so 6010 at level 15 is still 400.
  const int q = reputation / std::max(level, 1);
  // ldb-templates
  if (q <= 400) return formatted("Good facilities");
  if (q <= 600) return formatted("Adequate facilities");
  if (q <= 800) return formatted("Need some investment");
  if (q <= 1000) return formatted("Need major investment");
  return formatted("Awful facilities");
}

// With brackets set, a negative amount is formatted by its magnitude and put in brackets; without,
// it goes to format_cash with its sign. Text too long for the column is formatted again in the
// short form.
std::string money_cell_text(int64_t display, bool brackets) {
  const bool negative = brackets && display < 0;
  // The most negative amount's magnitude is held at the largest one.
  const int64_t value = !negative ? display
                        : display == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max()
                                                                          : -display;
  char money[64] = "";
  format_cash(money, sizeof money, value, CASH_EXACT | CASH_FULL);
  if (static_cast<int>(std::strlen(money)) > (negative ? kBracketMost : kFullMost))
    format_cash(money, sizeof money, value, CASH_EXACT | 1);
  return negative ? "(" + std::string(money) + ")" : money;
}

void draw_club_info_view(int top, int bottom) {
  const CLUB* club = club_at(info_slot(CLUB_SLOT_CLUB));
  if (!club) {
    report_failure(kInfoSource, __LINE__);
    return;
  }
  // Keeps the slot's low five bits, since club_info_shown_page compares the whole value with
  // single pages and any other bit would turn the page into General Info.
  const int32_t page = club_info_shown_page(club, info_slot(CLUB_SLOT_INFO_PAGES) & 0x1F);
  // May be null, which the pages allow for: General Info then reads "Ok" for the finances and a
  // money page shows just its frame.
  const CLUB_FINANCE* record = finance ? finance->get_club_finance(club) : nullptr;
  draw_page_menu(club, page, top);
  // Leaves room for the menu button and the page heading, which ends at top + 60.
  const int page_top = top + 65;
  switch (page) {
    case INFO_PAGE_GENERAL: draw_general_info(club, record, page_top, bottom); break;
    case INFO_PAGE_STATS: draw_stats(club, page_top, bottom); break;
    // Only the three money pages get here, as club_info_shown_page returns nothing beyond the five
    // pages.
    default: draw_money_page(record, page, page_top, bottom); break;
  }
}
