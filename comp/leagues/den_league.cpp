/*
 * Supplies what the Danish divisions share: a builder for their rules, and a league class that
 * joins an autumn and a spring table into one calendar. A division's constructor passes its rules,
 * number of meetings and dates up to this base; get_calendar later reads those dates for the
 * current year.
 */
#include "comp/leagues/den_league.h"

NAT_DIVISION_RULES den_division_rules(const char* source, int16_t clubs, int8_t promoted, int8_t relegated,
                                      const int32_t* upper, const int32_t* lower, bool squad_numbers, int32_t prize_step,
                                      int32_t start_money) {
  return {{source, clubs, promoted, 0, relegated, upper, lower, squad_numbers, false, -1, -1, prize_step, start_money,
           start_money, false},
          DEN_BODY, 4, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

DEN_LEAGUE::DEN_LEAGUE(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& division_rules, int8_t meets,
                       const DEN_CALENDAR& calendar_dates)
    : NAT_LEAGUE(year, record, division_rules, 0), meetings(meets), dates(calendar_dates) {}

int DEN_LEAGUE::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // Set after the base call so that it stands over any value the base gave; the return is 1
  // whatever the base returned.
  round_count = meetings;
  return 1;
}

std::vector<NAT_ROUND_ROW> DEN_LEAGUE::edition_rounds(const DEN_CALENDAR& d, int16_t edition_year) {
  std::vector<NAT_ROUND_ROW> rows(d.autumn, d.autumn + d.autumn_count);
  // spring_count serves both springs, so both arrays need that many rows.
  const NAT_ROUND_ROW* spring = edition_year % 2 == 0 ? d.spring_even : d.spring_odd;
  rows.insert(rows.end(), spring, spring + d.spring_count);
  return rows;
}

std::unique_ptr<STAGE_CALENDAR> DEN_LEAGUE::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  const std::vector<NAT_ROUND_ROW> rows = edition_rounds(dates, year);
  // Months before July are the spring's, in the year after the edition's.
  return nat_league_calendar(rows.data(), static_cast<int>(rows.size()), year, nullptr, 0, 0);
}
