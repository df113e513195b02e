/*
 * Runs the 22-club level between the first division and the second division B. NAT_LEAGUE does the
 * table work from the figures in second_rules(), and the overrides add the link to the level
 * below, the bar on B teams and the calendar. A calendar starts as rows of dates, which
 * spa_league_calendar() turns into round records with Saturday slots. On request it also inserts a
 * holiday round dated from the round before it; even years use this, odd years list every round.
 * The second division B builds its calendars with the same function.
 */
#include "comp/leagues/spa_second.h"

#include "database/index_globals.h"
#include "platform/date.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kSpaSecondSource = "spa_second";
constexpr int8_t kSpaSlotKind = 1, kSpaSpreadKind = 3;
constexpr int8_t kSpaS1 = SPA_ONE_SLOT, kSpaS3 = SPA_THREE_SLOTS, kSpaSNo = SPA_NO_SLOTS;

// The figures are positional: 22 clubs, 3 up and 4 down. A change of size has to reach the
// calendars as well, since 22 clubs meeting twice need 2 x 21 = 42 rounds.
NAT_DIVISION_RULES second_rules() {
  return {{kSpaSecondSource, 22, 3, 0, 4, &idx::SPANISH_FIRST_DIVISION, &idx::SPANISH_SECOND_DIVISION_B, true, false, -1, -1,
           50000, 0, 0, false},
          SPA_LEAGUE_BODY, 7, 3, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_PLAIN_ORDER, -1, NAT_SCAN::stop, true};
}

// Even years: the holiday round is round 18 (index 17). The Wednesday round between the
// rounds of 11 and 18 April falls in a week with no free Saturday, so it has no slots.
const NAT_ROUND_ROW kSpaSecondEven[41] = {
    {30, AUG, ENG_SUN, AFT, kSpaS3}, {6, SEP, ENG_SUN, AFT, kSpaS3},  {13, SEP, ENG_SUN, AFT, kSpaS3}, {20, SEP, ENG_SUN, AFT, kSpaS3},
    {27, SEP, ENG_SUN, AFT, kSpaS3}, {4, OCT, ENG_SUN, AFT, kSpaS3},  {11, OCT, ENG_SUN, AFT, kSpaS3}, {18, OCT, ENG_SUN, AFT, kSpaS3},
    {25, OCT, ENG_SUN, AFT, kSpaS3}, {1, NOV, ENG_SUN, AFT, kSpaS3},  {8, NOV, ENG_SUN, AFT, kSpaS3},  {15, NOV, ENG_SUN, AFT, kSpaS3},
    {22, NOV, ENG_SUN, AFT, kSpaS3}, {29, NOV, ENG_SUN, AFT, kSpaS3}, {6, DEC, ENG_SUN, AFT, kSpaS3},  {13, DEC, ENG_SUN, AFT, kSpaS3},
    {20, DEC, ENG_SUN, AFT, kSpaS3}, {3, JAN, ENG_SUN, AFT, kSpaS3},  {10, JAN, ENG_SUN, AFT, kSpaS3}, {17, JAN, ENG_SUN, AFT, kSpaS3},
    {24, JAN, ENG_SUN, AFT, kSpaS3}, {31, JAN, ENG_SUN, AFT, kSpaS3}, {7, FEB, ENG_SUN, AFT, kSpaS3},  {14, FEB, ENG_SUN, AFT, kSpaS3},
    {21, FEB, ENG_SUN, AFT, kSpaS3}, {28, FEB, ENG_SUN, AFT, kSpaS3}, {7, MAR, ENG_SUN, AFT, kSpaS3},  {14, MAR, ENG_SUN, AFT, kSpaS3},
    {21, MAR, ENG_SUN, AFT, kSpaS3}, {28, MAR, ENG_SUN, AFT, kSpaS3}, {4, APR, ENG_SUN, AFT, kSpaS3},  {11, APR, ENG_SUN, AFT, kSpaS3},
    {14, APR, ENG_WED, EVE, kSpaSNo}, {18, APR, ENG_SUN, AFT, kSpaS3}, {25, APR, ENG_SUN, AFT, kSpaS3}, {2, MAY, ENG_SUN, AFT, kSpaS3},
    {9, MAY, ENG_SUN, AFT, kSpaS3},  {16, MAY, ENG_SUN, AFT, kSpaS3}, {23, MAY, ENG_SUN, AFT, kSpaS3}, {30, MAY, ENG_SUN, AFT, kSpaS3},
    {6, JUN, ENG_SUN, AFT, kSpaSNo},
};
// All 42 rounds are listed, so no holiday round is inserted in an odd year.
const NAT_ROUND_ROW kSpaSecondOdd[42] = {
    {22, AUG, ENG_SUN, AFT, kSpaS1}, {29, AUG, ENG_SUN, AFT, kSpaS1}, {5, SEP, ENG_SUN, AFT, kSpaS1},  {12, SEP, ENG_SUN, AFT, kSpaSNo},
    {19, SEP, ENG_SUN, AFT, kSpaS1}, {26, SEP, ENG_SUN, AFT, kSpaS1}, {3, OCT, ENG_SUN, AFT, kSpaS1},  {10, OCT, ENG_SUN, AFT, kSpaS1},
    {13, OCT, ENG_WED, EVE, kSpaSNo}, {17, OCT, ENG_SUN, AFT, kSpaSNo}, {24, OCT, ENG_SUN, AFT, kSpaS1}, {31, OCT, ENG_SUN, AFT, kSpaS1},
    {7, NOV, ENG_SUN, AFT, kSpaS1},  {14, NOV, ENG_SUN, AFT, kSpaS1}, {21, NOV, ENG_SUN, AFT, kSpaS1}, {28, NOV, ENG_SUN, AFT, kSpaS1},
    {5, DEC, ENG_SUN, AFT, kSpaS1},  {12, DEC, ENG_SUN, AFT, kSpaS1}, {19, DEC, ENG_SUN, AFT, kSpaS1}, {5, JAN, ENG_WED, EVE, kSpaSNo},
    {9, JAN, ENG_SUN, AFT, kSpaS1},  {16, JAN, ENG_SUN, AFT, kSpaS1}, {23, JAN, ENG_SUN, AFT, kSpaS1}, {30, JAN, ENG_SUN, AFT, kSpaS1},
    {6, FEB, ENG_SUN, AFT, kSpaS1},  {13, FEB, ENG_SUN, AFT, kSpaS1}, {20, FEB, ENG_SUN, AFT, kSpaS1}, {27, FEB, ENG_SUN, AFT, kSpaS1},
    {5, MAR, ENG_SUN, AFT, kSpaS1},  {12, MAR, ENG_SUN, AFT, kSpaS1}, {19, MAR, ENG_SUN, AFT, kSpaS1}, {26, MAR, ENG_SUN, AFT, kSpaS1},
    {2, APR, ENG_SUN, AFT, kSpaS1},  {9, APR, ENG_SUN, AFT, kSpaS1},  {16, APR, ENG_SUN, AFT, kSpaS1}, {23, APR, ENG_SUN, AFT, kSpaS1},
    {30, APR, ENG_SUN, AFT, kSpaS1}, {7, MAY, ENG_SUN, AFT, kSpaS1},  {14, MAY, ENG_SUN, AFT, kSpaS1}, {21, MAY, ENG_SUN, AFT, kSpaS1},
    {28, MAY, ENG_SUN, AFT, kSpaS1}, {4, JUN, ENG_SUN, AFT, kSpaSNo},
};

void spa_add_slots(std::vector<ROUND_RECORD>& calendar, int i, int8_t slots) {
  // SPA_ONE_SLOT is 0 and SPA_NO_SLOTS is -1, so the test is for a negative value and not for
  // zero.
  if (slots < 0) return;
  set_league_round_rules(calendar, i, 0, ENG_SAT, AFT, kSpaSlotKind, 0);
  if (slots == SPA_THREE_SLOTS)
    for (int s = 1; s <= 2; ++s) set_league_round_rules(calendar, i, s, ENG_SAT, AFT, kSpaSpreadKind, 0);
}
}  // namespace

SPA_HOLIDAY_ROUND spa_holiday_round(int d, bool version_b) {
  if (!version_b) {
    if (d == 17 || d == 18) return {26, DEC, EVE, false, true};
    if (d == 19) return {26, DEC, AFT, false, true};
    // Late days keep a gap of a week: 20 December gives the 27th, 23 December the 30th. Of the
    // days this version knows, only these carry slots.
    if (d >= 20 && d <= 23) return {static_cast<int8_t>(d + 7), DEC, AFT, true, true};
  } else {
    // The results do not follow the order of the days: after the 16th comes the 23rd, after the
    // 17th already the 20th, and after the 20th only 3 January.
    switch (d) {
      case 16: return {23, DEC, AFT, false, true};
      case 17: return {20, DEC, EVE, false, true};
      case 18: return {21, DEC, EVE, false, true};
      case 19: return {22, DEC, AFT, false, true};
      case 20: return {3, JAN, AFT, false, true};
      case 21: return {28, DEC, AFT, false, true};
      case 22: return {29, DEC, AFT, true, true};
      default: break;
    }
  }
  // Day 0, passed when the earlier round is not in December, ends here too; the caller still gets
  // a date to use.
  return {27, DEC, AFT, true, false};
}

std::unique_ptr<STAGE_CALENDAR> spa_league_calendar(const NAT_ROUND_ROW* rows, int count, int year, int holiday,
                                                    bool version_b, int8_t holiday_slots, int16_t stage_code,
                                                    const char* source) {
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  table->stage_code = stage_code;
  const int total = count + (holiday >= 0 ? 1 : 0);
  table->league_rounds.assign(static_cast<std::size_t>(total), empty_round_record());
  std::vector<ROUND_RECORD>& cal = table->league_rounds;
  // i counts rows and at counts rounds; at steps over the holiday round. With 41 rows and holiday
  // 17, rows 0 to 16 fill rounds 0 to 16, row 17 (3 January) goes to round 18 and the last row to
  // round 41.
  for (int i = 0, at = 0; i < count; ++i, ++at) {
    if (at == holiday) ++at;
    nat_write_rounds(cal, at, &rows[i], 1, year, nullptr, 0);
    spa_add_slots(cal, at, rows[i].slots);
  }
  // Dated last, because it needs the written date of the round before it. If that round falls on
  // 20 December, version A of the table gives 27 December in the afternoon, with slots.
  if (holiday > 0 && holiday < total) {
    const ROUND_RECORD& before = cal[static_cast<std::size_t>(holiday - 1)];
    DATE date;
    date.set(before.day, static_cast<int16_t>(year + before.year_offset));
    const int d = date.get_month() == DEC ? date.get_day_of_month() : 0;
    const SPA_HOLIDAY_ROUND r = spa_holiday_round(d, version_b);
    if (!r.known) report_failure(source, __LINE__, "no holiday round after that December day");
    // January lies in the season's second calendar year, hence the offset of 1. A weekday of -1
    // keeps a known date exact, while the fallback asks for a Sunday.
    set_league_round_date(cal, holiday, r.day, r.month, r.month == JAN ? 1 : 0, r.known ? -1 : ENG_SUN, r.slot, year, 0);
    if (r.slots) spa_add_slots(cal, holiday, holiday_slots);
  }
  return table;
}

std::unique_ptr<STAGE_CALENDAR> spa_second_even_calendar(int year, const char* source) {
  return spa_league_calendar(kSpaSecondEven, 41, year, 17, false, SPA_THREE_SLOTS, 0, source);
}

int16_t SPA_SECOND::division_size(int16_t) { return second_rules().base.clubs; }

SPA_SECOND::SPA_SECOND(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, second_rules(), 0) { construct(); }

int SPA_SECOND::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // The second division B takes its clubs from its groups' records in its first season, so
  // the link does not wait for the records to fill.
  chain_next = nat_lower_leagues_active(record_id) ? idx::SPANISH_SECOND_DIVISION_B : -1;
  return 1;
}

// The bar is applied to a table that already holds its clubs; if the base cannot fill it, nothing
// is barred and the failure is passed on.
bool SPA_SECOND::fill_table() {
  if (!NAT_LEAGUE::fill_table()) return false;
  bar_b_teams(nullptr, idx::SPANISH_FIRST_DIVISION);
  return true;
}

// Stage -1 is the league itself, the one stage with a calendar here. With holiday at -1, the
// version and holiday slot arguments of the odd-year call have no effect.
std::unique_ptr<STAGE_CALENDAR> SPA_SECOND::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  if (year % 2 == 0) return spa_second_even_calendar(year, kSpaSecondSource);
  return spa_league_calendar(kSpaSecondOdd, 42, year, -1, false, SPA_NO_SLOTS, 0, kSpaSecondSource);
}
