/*
 * Supplies the rules and the dates of a plain league division and leaves the running of its season
 * to NAT_LEAGUE.
 */
#include "comp/leagues/cro_second.h"

#include "comp/leagues/cro_first.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kCroSecondSource = "cro_second";

// The link to the first division stands in the place for the division above, and the one below is
// null because the clubs going down join a pool of several divisions, which CRO_FIRST handles. The
// five relegated must match the number CRO_FIRST brings up.
NAT_DIVISION_RULES cro_second_rules() {
  return {{kCroSecondSource, 18, 2, 0, 5, &idx::CROATIAN_FIRST_DIVISION, nullptr, false, false, -1, -1, 10000, 0, 0,
           false},
          CRO_BODY, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

#define CRO_SA(d, m) {d, m, ENG_SAT, AFT, -1}
#define CRO_TU(d, m) {d, m, ENG_TUE, EVE, -1}
// Eighteen clubs meeting twice need 2 x 17 = 34 rounds, and get_calendar repeats that count.
const NAT_ROUND_ROW kCroSecondRounds[34] = {
    CRO_SA(26, AUG), CRO_SA(2, SEP),  CRO_SA(9, SEP),  CRO_TU(12, SEP), CRO_SA(16, SEP), CRO_SA(23, SEP), CRO_SA(30, SEP),
    CRO_SA(7, OCT),  CRO_SA(14, OCT), CRO_SA(21, OCT), CRO_TU(24, OCT), CRO_SA(28, OCT), CRO_SA(4, NOV),  CRO_SA(11, NOV),
    CRO_SA(18, NOV), CRO_SA(25, NOV), CRO_SA(2, DEC),  CRO_SA(19, FEB), CRO_TU(22, FEB), CRO_SA(26, FEB), CRO_SA(4, MAR),
    CRO_TU(7, MAR),  CRO_SA(11, MAR), CRO_TU(14, MAR), CRO_SA(18, MAR), CRO_SA(25, MAR), CRO_TU(28, MAR), CRO_SA(1, APR),
    CRO_TU(4, APR),  CRO_SA(8, APR),  CRO_SA(15, APR), CRO_SA(22, APR), CRO_SA(29, APR), CRO_SA(6, MAY),
};
#undef CRO_SA
#undef CRO_TU
}  // namespace

int16_t CRO_SECOND::division_size(int16_t) { return cro_second_rules().base.clubs; }

CRO_SECOND::CRO_SECOND(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, cro_second_rules(), 0) {
  construct();
}

// There is no stage after the table, so any stage but -1 has no calendar.
std::unique_ptr<STAGE_CALENDAR> CRO_SECOND::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kCroSecondRounds, 34, year, nullptr, 0, 0) : nullptr;
}
