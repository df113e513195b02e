/*
 * Describes the Danish second division to the shared Danish league: its rules, its round dates and
 * a constructor that passes both up and then builds the league. The calendar joins one autumn
 * table to the spring table of the edition year's parity. The class adds no season change of its
 * own: the premier division's next_edition starts its new editions.
 */
#include "comp/leagues/den_second.h"

#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kDenSecondSource = "den_second";
constexpr int8_t kDenSecondNoSlot = -1;

NAT_DIVISION_RULES den_second_rules() {
  // No division is named below this one, so lower is null; the relegated clubs reach the pool
  // through DEN_PRM::exchange_with_lower_pool instead.
  return den_division_rules(kDenSecondSource, 16, 3, 4, &idx::DANISH_FIRST_DIVISION, nullptr, false, 5000, 0);
}

#define DEN_SECOND_SUN(d, m) {d, m, ENG_SUN, AFT, kDenSecondNoSlot}
#define DEN_SECOND_WED(d, m) {d, m, ENG_WED, EVE, kDenSecondNoSlot}
const NAT_ROUND_ROW kDenSecondAutumn[15] = {
    DEN_SECOND_SUN(2, AUG),  DEN_SECOND_SUN(9, AUG),  DEN_SECOND_SUN(16, AUG), DEN_SECOND_SUN(23, AUG), DEN_SECOND_SUN(30, AUG),
    DEN_SECOND_SUN(6, SEP),  DEN_SECOND_SUN(13, SEP), DEN_SECOND_SUN(20, SEP), DEN_SECOND_SUN(27, SEP), DEN_SECOND_SUN(4, OCT),
    DEN_SECOND_SUN(11, OCT), DEN_SECOND_SUN(18, OCT), DEN_SECOND_SUN(25, OCT), DEN_SECOND_SUN(1, NOV),  DEN_SECOND_SUN(8, NOV),
};
const NAT_ROUND_ROW kDenSecondSpringEven[15] = {
    DEN_SECOND_SUN(29, MAR), DEN_SECOND_WED(1, APR),  DEN_SECOND_SUN(5, APR),  DEN_SECOND_SUN(12, APR), DEN_SECOND_WED(15, APR),
    DEN_SECOND_SUN(19, APR), DEN_SECOND_SUN(26, APR), DEN_SECOND_SUN(3, MAY),  DEN_SECOND_SUN(10, MAY), DEN_SECOND_WED(13, MAY),
    DEN_SECOND_SUN(17, MAY), DEN_SECOND_SUN(24, MAY), DEN_SECOND_SUN(31, MAY), DEN_SECOND_SUN(7, JUN),  DEN_SECOND_SUN(14, JUN),
};
const NAT_ROUND_ROW kDenSecondSpringOdd[15] = {
    DEN_SECOND_SUN(15, MAR), DEN_SECOND_SUN(22, MAR), DEN_SECOND_SUN(29, MAR), DEN_SECOND_WED(1, APR),  DEN_SECOND_SUN(5, APR),
    DEN_SECOND_SUN(12, APR), DEN_SECOND_WED(15, APR), DEN_SECOND_SUN(19, APR), DEN_SECOND_SUN(26, APR), DEN_SECOND_SUN(3, MAY),
    DEN_SECOND_SUN(10, MAY), DEN_SECOND_WED(13, MAY), DEN_SECOND_SUN(17, MAY), DEN_SECOND_SUN(24, MAY), DEN_SECOND_SUN(31, MAY),
};
#undef DEN_SECOND_SUN
#undef DEN_SECOND_WED
// 16 clubs meeting twice need 15 x 2 = 30 rounds, 15 from the autumn and 15 from a spring; a
// change of size or meetings needs new tables.
const DEN_CALENDAR kDenSecondCalendar{kDenSecondAutumn, 15, kDenSecondSpringEven, kDenSecondSpringOdd, 15};
}  // namespace

int16_t DEN_SECOND::division_size(int16_t) { return den_second_rules().base.clubs; }

DEN_SECOND::DEN_SECOND(int16_t year, COMP_RECORD* record)
    : DEN_LEAGUE(year, record, den_second_rules(), 2, kDenSecondCalendar) {
  construct();
}
