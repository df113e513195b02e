/*
 * Builds the 34-round calendar of an eighteen-club league from two tables of sixteen dated rounds
 * and a pair of holiday rounds chosen by the day on which the sixteenth round falls. The autumn
 * rows fill indices 0 to 15, the holiday pair 16 and 17, and the spring rows 18 to 33. At the
 * season change the final places are stored before the base class starts the new edition.
 */
#include "comp/leagues/wel_first.h"

#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/date.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
const ENG_DIVISION_RULES kWelFirstRules{"wel_first", 18, 0, 0, 0, nullptr, nullptr, false, true, -1, -1,
                                        10000, 0, 0, false};
#define NO {{N, N}, {N, N}}
#define SA(d, m, y) {d, m, y, ENG_SAT, AFT, NO}
const ENG_ROUND_ROW kWelAutumn[16] = {
    SA(19, AUG, 0), SA(26, AUG, 0), SA(2, SEP, 0),  SA(9, SEP, 0),  SA(16, SEP, 0), SA(23, SEP, 0),
    SA(30, SEP, 0), {4, OCT, 0, ENG_WED, EVE, NO}, SA(21, OCT, 0), SA(28, OCT, 0), SA(4, NOV, 0),
    SA(11, NOV, 0), SA(25, NOV, 0), SA(2, DEC, 0),  SA(9, DEC, 0),  SA(16, DEC, 0),
};
const ENG_ROUND_ROW kWelSpring[16] = {
    SA(6, JAN, 1),  SA(13, JAN, 1), SA(20, JAN, 1), SA(27, JAN, 1), SA(3, FEB, 1), SA(17, FEB, 1),
    {21, FEB, 1, ENG_WED, EVE, NO}, SA(24, FEB, 1), SA(3, MAR, 1), SA(17, MAR, 1), SA(24, MAR, 1),
    SA(31, MAR, 1), SA(14, APR, 1), {17, APR, 1, ENG_TUE, EVE, NO}, SA(21, APR, 1), SA(28, APR, 1),
};
#undef SA
#undef NO
// Row d - 13 serves a sixteenth round played on December d: the 16th picks row 3, which gives 26
// and 30 December. The row for the 19th runs into January, so the year offset has to be worked out
// from each entry's month.
const ENG_HOLIDAY_ROUND kWelHoliday[7][2] = {
    {{27, DEC, AFT}, {30, DEC, EVE}}, {{26, DEC, AFT}, {28, DEC, AFT}}, {{26, DEC, AFT}, {29, DEC, AFT}},
    {{26, DEC, AFT}, {30, DEC, AFT}}, {{26, DEC, AFT}, {31, DEC, AFT}}, {{26, DEC, AFT}, {28, DEC, EVE}},
    {{28, DEC, EVE}, {2, JAN, AFT}},
};
}  // namespace

bool wel_holiday_rounds(int d, ENG_HOLIDAY_ROUND out[2]) {
  if (d < 13 || d > 19) return false;
  out[0] = kWelHoliday[d - 13][0];
  out[1] = kWelHoliday[d - 13][1];
  return true;
}

int16_t WEL_FIRST::division_size(int16_t) { return kWelFirstRules.clubs; }

WEL_FIRST::WEL_FIRST(int16_t year, COMP_RECORD* record) : ENG_LEAGUE(year, record, kWelFirstRules, 0) {
  ruling_body = WEL_BODY;
  construct();
}

std::unique_ptr<STAGE_CALENDAR> WEL_FIRST::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  std::vector<ROUND_RECORD>& rounds = table->league_rounds;
  // Eighteen clubs meeting twice need 2 x 17 = 34 rounds, and all of them must exist before the
  // rows are written by index.
  rounds.assign(34, empty_round_record());
  eng_write_rounds(rounds, 0, kWelAutumn, 16, year, false);
  eng_write_rounds(rounds, 18, kWelSpring, 16, year, false);
  DATE date;
  // The date is read back from the calendar, not from its row, so the holiday pair follows the day
  // that was really stored.
  date.set(rounds[15].day, static_cast<int16_t>(year + rounds[15].year_offset));
  ENG_HOLIDAY_ROUND block[2];
  // Outside December the day passed is 0, which the lookup refuses, so such a date ends in the
  // fallback pair below.
  if (wel_holiday_rounds(date.get_month() == DEC ? date.get_day_of_month() : 0, block)) {
    for (int i = 0; i < 2; ++i)
      set_league_round_date(rounds, 16 + i, block[i].day, block[i].month, block[i].month == JAN ? 1 : 0, -1,
                            block[i].slot, year, 0);
  } else {
    report_failure(rules.source, __LINE__, "holiday reference round outside its days");
    set_league_round_date(rounds, 16, 28, DEC, 0, ENG_MON, EVE, year, 0);
    set_league_round_date(rounds, 17, 2, JAN, 1, -1, AFT, year, 0);
  }
  return table;
}

void WEL_FIRST::next_edition() {
  // Last season's places are what the premier cup reads.
  store_positions();
  ENG_LEAGUE::next_edition();
  if (complete && officials_manager && record()) officials_manager->renew_referees(record());
}
