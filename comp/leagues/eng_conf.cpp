/*
 * Describes the English conference to the shared English league and lays out its 42 rounds. The
 * rules and dates are constants; the constructor hands the rules to the base and then builds the
 * league, and get_calendar writes the dates for whatever year the edition has.
 */
#include "comp/leagues/eng_conf.h"

#include "database/index_globals.h"

namespace {
const ENG_DIVISION_RULES kConfRules{"eng_conf", 22, 1, 0, 3, &idx::ENGLISH_THIRD_DIVISION, nullptr, false, true, 1000, 600,
                                5000, 0, 0, true};
using namespace eng_cal;
#define NO {{N, N}, {N, N}}
const ENG_ROUND_ROW kConfAutumn[21] = {
    {15, AUG, 0, ENG_SAT, AFT, NO}, {18, AUG, 0, ENG_TUE, EVE, NO}, {22, AUG, 0, ENG_SAT, AFT, NO},
    {26, AUG, 0, ENG_WED, AFT, NO}, {29, AUG, 0, ENG_SAT, AFT, NO}, {31, AUG, 0, ENG_MON, EVE, NO},
    {5, SEP, 0, ENG_SAT, AFT, NO},  {8, SEP, 0, ENG_TUE, EVE, NO},  {12, SEP, 0, ENG_SAT, AFT, NO},
    {19, SEP, 0, ENG_SAT, AFT, NO}, {22, SEP, 0, ENG_TUE, EVE, NO}, {26, SEP, 0, ENG_SAT, AFT, NO},
    {3, OCT, 0, ENG_SAT, AFT, NO},  {10, OCT, 0, ENG_SAT, AFT, NO}, {24, OCT, 0, ENG_SAT, AFT, NO},
    {7, NOV, 0, ENG_SAT, AFT, NO},  {14, NOV, 0, ENG_SAT, AFT, NO}, {28, NOV, 0, ENG_SAT, AFT, NO},
    {5, DEC, 0, ENG_SAT, AFT, NO},  {12, DEC, 0, ENG_SAT, AFT, NO}, {19, DEC, 0, ENG_SAT, AFT, NO},
};
const ENG_ROUND_ROW kConfSpring[19] = {
    {2, JAN, 1, ENG_SAT, AFT, NO},  {9, JAN, 1, ENG_SAT, AFT, NO},  {16, JAN, 1, ENG_SAT, AFT, NO},
    {23, JAN, 1, ENG_SAT, AFT, NO}, {30, JAN, 1, ENG_SAT, AFT, NO}, {6, FEB, 1, ENG_SAT, AFT, NO},
    {13, FEB, 1, ENG_SAT, AFT, NO}, {20, FEB, 1, ENG_SAT, AFT, NO}, {27, FEB, 1, ENG_SAT, AFT, NO},
    {6, MAR, 1, ENG_SAT, AFT, NO},  {9, MAR, 1, ENG_TUE, EVE, NO},  {13, MAR, 1, ENG_SAT, AFT, NO},
    {20, MAR, 1, ENG_SAT, AFT, NO}, {27, MAR, 1, ENG_SAT, AFT, NO}, {3, APR, 1, ENG_SAT, AFT, NO},
    {5, APR, 1, ENG_MON, EVE, NO},  {10, APR, 1, ENG_SAT, AFT, NO}, {24, APR, 1, ENG_SAT, AFT, NO},
    {1, MAY, 1, ENG_SAT, AFT, NO},
};
#undef NO
}  // namespace

int16_t ENG_CONF::division_size(int16_t) { return kConfRules.clubs; }

// construct() runs here rather than in the base's constructor, where a virtual call would not yet
// reach this class's get_calendar.
ENG_CONF::ENG_CONF(int16_t year, COMP_RECORD* record) : ENG_LEAGUE(year, record, kConfRules, 0) { construct(); }

std::unique_ptr<STAGE_CALENDAR> ENG_CONF::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  // 22 clubs meeting twice need 21 x 2 = 42 rounds. Autumn fills 0 to 20 and spring 23 to 41,
  // which leaves 21 and 22 to the holiday block; the block is called with 20, the index of the
  // last autumn round. A row added to either table shifts these numbers.
  table->league_rounds.assign(42, empty_round_record());
  eng_write_rounds(table->league_rounds, 0, kConfAutumn, 21, year, false);
  eng_write_holiday_block(table->league_rounds, 20, year, true, rules.source);
  eng_write_rounds(table->league_rounds, 23, kConfSpring, 19, year, false);
  return table;
}
