/*
 * Supplies what the Scottish leagues built on ENG_LEAGUE share: their ruling body, the setting of
 * places, the renewal of referees and a calendar in three parts. lower_calendar() writes the
 * autumn and spring rounds around one empty slot, then reads back a December round to choose the
 * date of the holiday round that fills it. Derived leagues bring their own rows, or use the ones
 * here through second_third_calendar().
 */
#include "comp/leagues/sco_league.h"

#include "match/officials.h"
#include "platform/date.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
// The holiday round by d - 15.
const ENG_HOLIDAY_ROUND kScoLowerHoliday[8] = {
    {26, DEC, EVE}, {26, DEC, EVE}, {26, DEC, EVE}, {26, DEC, AFT},
    {26, DEC, AFT}, {27, DEC, AFT}, {28, DEC, EVE}, {26, DEC, EVE},
};
#define NO {{N, N}, {N, N}}
#define SA(d, m, y) {d, m, y, ENG_SAT, AFT, NO}
// With the holiday round and the 17 spring rows this comes to 36 rounds.
const ENG_ROUND_ROW kScoLowerAutumn[18] = {
    SA(7, AUG, 0),  SA(14, AUG, 0), SA(21, AUG, 0), SA(28, AUG, 0), SA(4, SEP, 0),  SA(11, SEP, 0),
    SA(18, SEP, 0), SA(25, SEP, 0), SA(2, OCT, 0),  SA(16, OCT, 0), SA(23, OCT, 0), SA(30, OCT, 0),
    SA(6, NOV, 0),  SA(13, NOV, 0), SA(20, NOV, 0), SA(27, NOV, 0), SA(4, DEC, 0),  SA(18, DEC, 0),
};
const ENG_ROUND_ROW kScoLowerSpring[17] = {
    {3, JAN, 1, ENG_MON, EVE, NO}, SA(15, JAN, 1), SA(22, JAN, 1), SA(5, FEB, 1),  SA(12, FEB, 1), SA(19, FEB, 1),
    SA(26, FEB, 1), SA(4, MAR, 1),  SA(11, MAR, 1), SA(18, MAR, 1), SA(25, MAR, 1), SA(1, APR, 1),
    SA(8, APR, 1),  SA(15, APR, 1), SA(22, APR, 1), SA(29, APR, 1), SA(6, MAY, 1),
};
#undef SA
#undef NO
}  // namespace

// Takes the day in December of the reference round, 15 to 22. Day 20 reads entry 5 and gives 27
// December in the afternoon; day 21 gives 28 December in the evening. Outside the range it returns
// false and leaves out untouched.
bool sco_lower_holiday_round(int d, ENG_HOLIDAY_ROUND& out) {
  if (d < 15 || d > 22) return false;
  out = kScoLowerHoliday[d - 15];
  return true;
}

SCO_LEAGUE::SCO_LEAGUE(int16_t edition_year, COMP_RECORD* record, const ENG_DIVISION_RULES& division_rules,
                       int stage_slots)
    : ENG_LEAGUE(edition_year, record, division_rules, stage_slots) {
  // Set after the ENG_LEAGUE constructor so that this value is the one that stays. construct() is
  // left to the derived class, as in SCO_FIRST.
  ruling_body = SCO_LEAGUE_BODY;
}

// The play-off count comes before the direct one at the bottom: (4, 1, 0, 0, 2) means four
// meetings, one club up and two straight down.
void SCO_LEAGUE::set_places(int16_t meetings, int8_t top, int8_t top_playoff, int8_t bottom_playoff, int8_t bottom) {
  round_count = meetings;
  top_places = top;
  top_playoff_places = top_playoff;
  bottom_playoff_places = bottom_playoff;
  bottom_places = bottom;
}

void SCO_LEAGUE::renew_referees() {
  if (officials_manager && record()) officials_manager->renew_referees(record());
}

void SCO_LEAGUE::next_edition() {
  ENG_LEAGUE::next_edition();
  // The flag is read after the base call, so referees are renewed on the state that call leaves
  // behind.
  if (complete) renew_referees();
}

std::unique_ptr<STAGE_CALENDAR> SCO_LEAGUE::lower_calendar(const ENG_ROUND_ROW* before, int before_count,
                                                           const ENG_ROUND_ROW* after, int after_count, int reference) {
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  table->stage_code = 0;
  std::vector<ROUND_RECORD>& rounds = table->league_rounds;
  // Index before_count is the gap kept for the holiday round: 19 autumn rows fill 0 to 18, the
  // holiday takes 19 and spring starts at 20.
  rounds.assign(static_cast<std::size_t>(before_count + 1 + after_count), empty_round_record());
  eng_write_rounds(rounds, 0, before, before_count, year, false);
  eng_write_rounds(rounds, before_count + 1, after, after_count, year, false);
  // Taken from the written record, not from the source row, so the day is the one that applies in
  // this edition's year.
  const ROUND_RECORD& ref = rounds[static_cast<std::size_t>(reference)];
  DATE date;
  date.set(ref.day, static_cast<int16_t>(year + ref.year_offset));
  // A reference round outside December gives 0, which is out of range and leads to the fallback
  // below.
  const int d = date.get_month() == DEC ? date.get_day_of_month() : 0;
  ENG_HOLIDAY_ROUND holiday;
  if (sco_lower_holiday_round(d, holiday)) {
    set_league_round_date(rounds, before_count, holiday.day, holiday.month, 0, -1, holiday.slot, year, 0);
  } else {
    report_failure(rules.source, __LINE__, "holiday reference round outside its days");
    // The slot is filled even after the failure report, so the calendar does not keep an empty
    // round in the middle.
    set_league_round_date(rounds, before_count, 26, DEC, 0, ENG_SAT, AFT, year, 0);
  }
  return table;
}

std::unique_ptr<STAGE_CALENDAR> SCO_LEAGUE::second_third_calendar() {
  // Reference 17 is the last autumn row, 18 December, counted from zero.
  return lower_calendar(kScoLowerAutumn, 18, kScoLowerSpring, 17, 17);
}
