/*
 * Supplies the rules, rounds and calendar of the Portuguese second level, while its clubs are
 * moved and its next edition is started by POR_PRM. Two steps go beyond the shared league code:
 * setup_edition decides the link to the level below, and fill_table bars B teams from promotion
 * once the table is filled.
 */
#include "comp/leagues/por_second.h"

#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kPorSecondSource = "por_second";
constexpr int8_t kPorSecondSlotKind = 1;
// An index into kPorSecondSlots, and -1 for a round without a slot set.
constexpr int8_t kPorSSun = 0, kPorSNo = -1;

NAT_DIVISION_RULES second_rules() {
  return {{kPorSecondSource, 18, 3, 0, 3, &idx::PORTUGUESE_PREMIER_DIVISION, &idx::PORTUGUESE_SECOND_DIVISION_B, true, false,
           -1, -1, 50000, 0, 0, false},
          POR_LEAGUE_BODY, 7, 3, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, true};
}

// One Sunday evening slot; the Saturday rounds and the last three have none.
const NAT_SLOT_SET kPorSecondSlots[1] = {{1, {{ENG_SUN, EVE}}}};
// The 34 rows are 2 x 17 rounds for eighteen clubs, and get_calendar repeats the count.
const NAT_ROUND_ROW kPorSecondRounds[34] = {
    {22, AUG, ENG_SUN, AFT, kPorSSun}, {29, AUG, ENG_SUN, AFT, kPorSSun}, {12, SEP, ENG_SUN, AFT, kPorSSun}, {19, SEP, ENG_SUN, AFT, kPorSSun},
    {26, SEP, ENG_SUN, AFT, kPorSSun}, {2, OCT, ENG_SAT, AFT, kPorSNo},   {17, OCT, ENG_SUN, AFT, kPorSSun}, {24, OCT, ENG_SUN, AFT, kPorSSun},
    {31, OCT, ENG_SUN, AFT, kPorSSun}, {7, NOV, ENG_SUN, AFT, kPorSSun},  {21, NOV, ENG_SUN, AFT, kPorSSun}, {28, NOV, ENG_SUN, AFT, kPorSSun},
    {5, DEC, ENG_SUN, AFT, kPorSSun},  {12, DEC, ENG_SUN, AFT, kPorSSun}, {19, DEC, ENG_SUN, AFT, kPorSSun}, {2, JAN, ENG_SUN, AFT, kPorSSun},
    {16, JAN, ENG_SUN, AFT, kPorSSun}, {23, JAN, ENG_SUN, AFT, kPorSSun}, {30, JAN, ENG_SUN, AFT, kPorSSun}, {6, FEB, ENG_SUN, AFT, kPorSSun},
    {13, FEB, ENG_SUN, AFT, kPorSSun}, {20, FEB, ENG_SUN, AFT, kPorSSun}, {27, FEB, ENG_SUN, AFT, kPorSSun}, {4, MAR, ENG_SAT, AFT, kPorSNo},
    {12, MAR, ENG_SUN, AFT, kPorSSun}, {19, MAR, ENG_SUN, AFT, kPorSSun}, {26, MAR, ENG_SUN, AFT, kPorSSun}, {2, APR, ENG_SUN, AFT, kPorSSun},
    {9, APR, ENG_SUN, AFT, kPorSSun},  {16, APR, ENG_SUN, AFT, kPorSSun}, {22, APR, ENG_SAT, AFT, kPorSNo},  {30, APR, ENG_SUN, AFT, kPorSNo},
    {7, MAY, ENG_SUN, AFT, kPorSNo},   {14, MAY, ENG_SUN, AFT, kPorSNo},
};
}  // namespace

int16_t POR_SECOND::division_size(int16_t) { return second_rules().base.clubs; }

POR_SECOND::POR_SECOND(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, second_rules(), 0) { construct(); }

// The base set-up runs first, so the link chosen here is the one that stands. It is -1 when the
// lower leagues are not active, which leaves this division with no level beneath it.
int POR_SECOND::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // The second division B takes its clubs from the regional records in its first season,
  // so the link does not wait for its record to fill.
  chain_next = nat_lower_leagues_active(record_id) ? idx::PORTUGUESE_SECOND_DIVISION_B : -1;
  return 1;
}

// The bar is applied after the base class has filled the table, and again at each refill, because
// it depends on where the first teams play at that time. When the base fails, nothing is barred
// and the failure is passed on.
bool POR_SECOND::fill_table() {
  if (!NAT_LEAGUE::fill_table()) return false;
  bar_b_teams(nullptr, idx::PORTUGUESE_PREMIER_DIVISION);
  return true;
}

// The league table, stage -1, is the only stage here; any other gets no calendar.
std::unique_ptr<STAGE_CALENDAR> POR_SECOND::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kPorSecondRounds, 34, year, kPorSecondSlots, kPorSecondSlotKind, 0) : nullptr;
}
