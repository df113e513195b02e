/*
 * Supplies the base league with the rules and calendar of a 20-club division and adds one payment
 * step of its own. The constructor hands the rules record to NAT_LEAGUE and then calls
 * construct(). The calendar comes from a free function, so another league can play the same rounds
 * without an object of this class. Payments hang on the base table: they run only once the base
 * has filled it.
 */
#include "comp/leagues/fra_second.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kFraSecondSource = "fra_second";
constexpr int8_t kFraSecondSlotKind = 1;

// The two neighbouring divisions go in as addresses of the index globals, so building this record
// does not read their values. Ties are broken by goal difference, then goals scored, then wins;
// the 0 leaves the fourth place empty.
NAT_DIVISION_RULES fra_second_rules() {
  return {{kFraSecondSource, 20, 3, 0, 3, &idx::FRENCH_FIRST_DIVISION, &idx::FRENCH_NATIONAL, true, true, -1, -1, 0, 0, 0,
           false},
          FRA_LEAGUE_BODY, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_MIRRORED, -1, NAT_SCAN::stop, false};
}

// One match of a Saturday round moves to the afternoon.
const NAT_SLOT_SET kFraSecondSlots[1] = {{1, {{ENG_SAT, AFT}}}};
constexpr int8_t kFraSat = 0, kFraSNo = -1;
// Twenty clubs meeting twice need 2 x 19 = 38 rounds, so the row count and the club count must
// change together. The last field picks a slot set, and 7 August is the one Saturday that has
// none.
const NAT_ROUND_ROW kFraSecondRounds[38] = {
    {31, JUL, ENG_SAT, EVE, kFraSat}, {7, AUG, ENG_SAT, EVE, kFraSNo},  {13, AUG, ENG_FRI, EVE, kFraSNo},
    {18, AUG, ENG_TUE, EVE, kFraSNo}, {21, AUG, ENG_SAT, EVE, kFraSat}, {27, AUG, ENG_FRI, EVE, kFraSNo},
    {3, SEP, ENG_FRI, EVE, kFraSNo},  {7, SEP, ENG_TUE, EVE, kFraSNo},  {11, SEP, ENG_SAT, EVE, kFraSat},
    {18, SEP, ENG_SAT, EVE, kFraSat}, {25, SEP, ENG_SAT, EVE, kFraSat}, {1, OCT, ENG_FRI, EVE, kFraSNo},
    {8, OCT, ENG_FRI, EVE, kFraSNo},  {16, OCT, ENG_SAT, EVE, kFraSat}, {23, OCT, ENG_SAT, EVE, kFraSat},
    {30, OCT, ENG_SAT, EVE, kFraSat}, {6, NOV, ENG_SAT, EVE, kFraSat},  {9, NOV, ENG_TUE, EVE, kFraSNo},
    {12, NOV, ENG_FRI, EVE, kFraSNo}, {20, NOV, ENG_SAT, EVE, kFraSat}, {4, DEC, ENG_SAT, EVE, kFraSat},
    {11, DEC, ENG_SAT, EVE, kFraSat}, {15, JAN, ENG_SAT, EVE, kFraSat}, {26, JAN, ENG_WED, EVE, kFraSNo},
    {2, FEB, ENG_WED, EVE, kFraSNo},  {5, FEB, ENG_SAT, EVE, kFraSat},  {16, FEB, ENG_WED, EVE, kFraSNo},
    {26, FEB, ENG_SAT, EVE, kFraSat}, {11, MAR, ENG_SAT, EVE, kFraSat}, {24, MAR, ENG_FRI, EVE, kFraSNo},
    {28, MAR, ENG_TUE, EVE, kFraSNo}, {8, APR, ENG_SAT, EVE, kFraSat},  {15, APR, ENG_SAT, EVE, kFraSat},
    {21, APR, ENG_FRI, EVE, kFraSNo}, {28, APR, ENG_FRI, EVE, kFraSNo}, {5, MAY, ENG_FRI, EVE, kFraSNo},
    {13, MAY, ENG_SAT, EVE, kFraSat}, {20, MAY, ENG_SAT, EVE, kFraSat},
};
constexpr int32_t kFraFromFirst = 2000000, kFraFromSecond = 1500000, kFraFromNational = 1500000;
}  // namespace

std::unique_ptr<STAGE_CALENDAR> fra_second_calendar(int year) {
  return nat_league_calendar(kFraSecondRounds, 38, year, kFraSecondSlots, kFraSecondSlotKind, 0);
}

// The year is ignored; the size comes from the rules record, so 20 is written in one place.
int16_t FRA_SECOND::division_size(int16_t) { return fra_second_rules().base.clubs; }

FRA_SECOND::FRA_SECOND(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, fra_second_rules(), 0) {
  construct();
}

std::unique_ptr<STAGE_CALENDAR> FRA_SECOND::get_calendar(int32_t stage) {
  return stage == -1 ? fra_second_calendar(year) : nullptr;
}

bool FRA_SECOND::fill_table() {
  // A failed base fill is passed up before any money moves.
  if (!NAT_LEAGUE::fill_table()) return false;
  // A club that has never changed division is paid nothing.
  if (const COMP_RECORD* first = comp_at(idx::FRENCH_FIRST_DIVISION)) pay_teams(kFraFromFirst, first);
  if (const COMP_RECORD* second = comp_at(idx::FRENCH_SECOND_DIVISION)) pay_teams(kFraFromSecond, second);
  // A null record skips just its own payment, and the result stays true.
  if (const COMP_RECORD* national = comp_at(idx::FRENCH_NATIONAL)) pay_teams(kFraFromNational, national);
  return true;
}
