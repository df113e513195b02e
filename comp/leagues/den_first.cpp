/*
 * Describes a sixteen-club division to DEN_LEAGUE through a set of rules and a calendar made of
 * one autumn and two alternative springs.
 */
#include "comp/leagues/den_first.h"

#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kDenFirstSource = "den_first";
constexpr int8_t kDenFirstNoSlot = -1;

NAT_DIVISION_RULES den_first_rules() {
  return den_division_rules(kDenFirstSource, 16, 2, 3, &idx::DANISH_PREMIER_DIVISION, &idx::DANISH_SECOND_DIVISION, false,
                            10000, 0);
}

#define DEN_FIRST_SUN(d, m) {d, m, ENG_SUN, AFT, kDenFirstNoSlot}
#define DEN_FIRST_WED(d, m) {d, m, ENG_WED, EVE, kDenFirstNoSlot}
// Sixteen clubs meeting twice need 30 rounds: these fifteen and the fifteen of one spring table.
const NAT_ROUND_ROW kDenFirstAutumn[15] = {
    DEN_FIRST_SUN(3, AUG),  DEN_FIRST_SUN(10, AUG), DEN_FIRST_SUN(17, AUG), DEN_FIRST_SUN(24, AUG), DEN_FIRST_SUN(31, AUG),
    DEN_FIRST_SUN(7, SEP),  DEN_FIRST_SUN(14, SEP), DEN_FIRST_SUN(21, SEP), DEN_FIRST_SUN(28, SEP), DEN_FIRST_SUN(5, OCT),
    DEN_FIRST_SUN(12, OCT), DEN_FIRST_SUN(19, OCT), DEN_FIRST_SUN(26, OCT), DEN_FIRST_SUN(2, NOV),  DEN_FIRST_SUN(9, NOV),
};
const NAT_ROUND_ROW kDenFirstSpringEven[15] = {
    DEN_FIRST_SUN(15, MAR), DEN_FIRST_SUN(22, MAR), DEN_FIRST_WED(25, MAR), DEN_FIRST_SUN(29, MAR), DEN_FIRST_SUN(5, APR),
    DEN_FIRST_WED(8, APR),  DEN_FIRST_SUN(12, APR), DEN_FIRST_SUN(19, APR), DEN_FIRST_SUN(26, APR), DEN_FIRST_SUN(3, MAY),
    DEN_FIRST_SUN(10, MAY), DEN_FIRST_SUN(17, MAY), DEN_FIRST_SUN(24, MAY), DEN_FIRST_SUN(31, MAY), DEN_FIRST_SUN(7, JUN),
};
// This spring opens with 4 and 8 March and then follows the first thirteen dates of the other one,
// so it ends on 24 May instead of 7 June.
const NAT_ROUND_ROW kDenFirstSpringOdd[15] = {
    DEN_FIRST_WED(4, MAR),  DEN_FIRST_SUN(8, MAR),  DEN_FIRST_SUN(15, MAR), DEN_FIRST_SUN(22, MAR), DEN_FIRST_WED(25, MAR),
    DEN_FIRST_SUN(29, MAR), DEN_FIRST_SUN(5, APR),  DEN_FIRST_WED(8, APR),  DEN_FIRST_SUN(12, APR), DEN_FIRST_SUN(19, APR),
    DEN_FIRST_SUN(26, APR), DEN_FIRST_SUN(3, MAY),  DEN_FIRST_SUN(10, MAY), DEN_FIRST_SUN(17, MAY), DEN_FIRST_SUN(24, MAY),
};
#undef DEN_FIRST_SUN
#undef DEN_FIRST_WED
// One count stands for both springs, so they must stay equally long.
const DEN_CALENDAR kDenFirstCalendar{kDenFirstAutumn, 15, kDenFirstSpringEven, kDenFirstSpringOdd, 15};
}  // namespace

// The size is read from the rules, so it cannot drift from the number the division is built with.
int16_t DEN_FIRST::division_size(int16_t) { return den_first_rules().base.clubs; }

DEN_FIRST::DEN_FIRST(int16_t year, COMP_RECORD* record) : DEN_LEAGUE(year, record, den_first_rules(), 2, kDenFirstCalendar) {
  construct();
}
