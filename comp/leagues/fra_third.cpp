/*
 * Supplies the base league with the rules and the 38 rounds of a 20-club division and changes
 * nothing else in how it runs. Filling the table and the season change are those of the base
 * class.
 */
#include "comp/leagues/fra_third.h"

#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kFraThirdSource = "fra_third";

// The lower neighbour is null because the clubs that go down enter no league table; the first
// division's exchange_cfa_clubs() moves them.
NAT_DIVISION_RULES fra_third_rules() {
  return {{kFraThirdSource, 20, 3, 0, 4, &idx::FRENCH_SECOND_DIVISION, nullptr, false, false, -1, -1, 20000, 200000, 200000,
           false},
          FRA_LEAGUE_BODY, 3, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_MIRRORED, -1, NAT_SCAN::stop, false};
}

// Again 2 x 19 rounds for 20 clubs. Each row has -1 in its last field, so no match leaves its
// round's day and time.
const NAT_ROUND_ROW kFraThirdRounds[38] = {
    {7, AUG, ENG_SAT, EVE, -1},  {13, AUG, ENG_FRI, EVE, -1}, {17, AUG, ENG_TUE, EVE, -1}, {21, AUG, ENG_SAT, EVE, -1},
    {28, AUG, ENG_SAT, EVE, -1}, {3, SEP, ENG_FRI, EVE, -1},  {7, SEP, ENG_TUE, EVE, -1},  {11, SEP, ENG_SAT, EVE, -1},
    {18, SEP, ENG_SAT, EVE, -1}, {25, SEP, ENG_SAT, EVE, -1}, {2, OCT, ENG_SAT, EVE, -1},  {8, OCT, ENG_FRI, EVE, -1},
    {12, OCT, ENG_TUE, EVE, -1}, {16, OCT, ENG_SAT, EVE, -1}, {30, OCT, ENG_SAT, EVE, -1}, {12, NOV, ENG_FRI, EVE, -1},
    {20, NOV, ENG_SAT, EVE, -1}, {1, DEC, ENG_WED, EVE, -1},  {4, DEC, ENG_SAT, EVE, -1},  {11, DEC, ENG_SAT, EVE, -1},
    {7, JAN, ENG_FRI, EVE, -1},  {15, JAN, ENG_SAT, EVE, -1}, {28, JAN, ENG_FRI, EVE, -1}, {5, FEB, ENG_SAT, EVE, -1},
    {18, FEB, ENG_FRI, EVE, -1}, {26, FEB, ENG_SAT, EVE, -1}, {3, MAR, ENG_FRI, EVE, -1},  {11, MAR, ENG_SAT, EVE, -1},
    {18, MAR, ENG_SAT, EVE, -1}, {25, MAR, ENG_SAT, EVE, -1}, {31, MAR, ENG_FRI, EVE, -1}, {8, APR, ENG_SAT, EVE, -1},
    {15, APR, ENG_SAT, EVE, -1}, {21, APR, ENG_FRI, EVE, -1}, {29, APR, ENG_SAT, EVE, -1}, {5, MAY, ENG_FRI, EVE, -1},
    {13, MAY, ENG_SAT, EVE, -1}, {20, MAY, ENG_SAT, EVE, -1},
};
}  // namespace

int16_t FRA_THIRD::division_size(int16_t) { return fra_third_rules().base.clubs; }

FRA_THIRD::FRA_THIRD(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, fra_third_rules(), 0) { construct(); }

std::unique_ptr<STAGE_CALENDAR> FRA_THIRD::get_calendar(int32_t stage) {
  // The null slot table fits only while each row keeps -1; a row that names a slot set needs a
  // table passed here.
  return stage == -1 ? nat_league_calendar(kFraThirdRounds, 38, year, nullptr, 0, 0) : nullptr;
}
