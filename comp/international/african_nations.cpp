/*
 * Supplies the sixteen teams and the fixed February schedule of the African cup. The tables in
 * namespace afn are gathered in kTable, which the constructor hands to CONTINENTAL_CUP, so dates,
 * grounds and knock-out rules are data and not code. Two steps are computed here:
 * choose_entrants() fills entrant_list with the hosts and then the others by strength, and
 * form_groups() cuts that order into pots, so it needs the finished list.
 */
#include "comp/international/african_nations.h"

#include <algorithm>

#include "comp/comp.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace afn {
using namespace eng_cal;
constexpr int kTeams = 16;
// Bounds the whole candidate list, hosts included. The scan follows database order and stops at
// the fiftieth team, before any sorting by strength.
constexpr int kMostEntrants = 50;
constexpr int32_t N = NC_NATIONAL, R = NC_ROUND_VENUE;
constexpr int32_t G1 = nc_ground(1), G2 = nc_ground(2);

const NAT_ROUND_ROW kRounds[3] = {{8, FEB, NC_SUN, 1, -1}, {12, FEB, NC_THU, 1, -1}, {16, FEB, NC_MON, 1, -1}};
// Groups A to D, rounds 1 to 3, two matches each.
const NC_MATCH_SLOT kGroupSlots[4][3][2] = {
    {{{NC_SAT, 1, N}, {NC_SUN, 1, G1}}, {{NC_WED, 1, N}, {NC_WED, 2, G1}}, {{NC_SUN, 1, N}, {NC_SUN, 1, G1}}},
    {{{NC_MON, 1, N}, {NC_MON, 2, G1}}, {{NC_THU, 1, N}, {NC_THU, 2, G1}}, {{NC_MON, 1, N}, {NC_MON, 1, G1}}},
    {{{NC_SUN, 1, G2}, {NC_SUN, 2, G2}}, {{NC_WED, 2, G2}, {NC_THU, 2, G2}}, {{NC_MON, 2, G2}, {NC_MON, 2, G1}}},
    {{{NC_MON, 2, G2}, {NC_TUE, 2, G2}}, {{NC_FRI, 1, G2}, {NC_FRI, 2, G2}}, {{NC_TUE, 1, G1}, {NC_TUE, 1, G2}}},
};
const NC_MATCH_SLOT kQuarterTies[4] = {{NC_FRI, 2, G2}, {NC_SAT, 1, N}, {NC_SAT, 2, G1}, {NC_SUN, 1, G1}};
const NC_MATCH_SLOT kSemiTies[2] = {{NC_WED, 1, N}, {NC_WED, 2, G2}};
constexpr int16_t kTie = CUP_RULE_SPREAD | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kLast = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// Rows with R leave the ground to their tie slots, one for each tie; the final and the third-place
// match have no slots and name their ground themselves. The third-place row comes last although it
// is played on the 27th, a day before the final.
const NC_KNOCKOUT_ROUND kKnockout[4] = {
    {{18, FEB, NC_WED, 21, FEB, NC_SAT, 1, R, ROUND_QUARTER_FINAL, 8, 4, 8, 0, 1, 0, 0, kTie, 0, 10, 0, 0, 0},
     kQuarterTies, 4},
    {{23, FEB, NC_MON, 25, FEB, NC_WED, 1, R, ROUND_SEMI_FINAL, 4, 2, 0, 0, 1, 0, 0, kTie, 0, 10, 0, 0, 0}, kSemiTies, 2},
    {{26, FEB, NC_THU, 28, FEB, NC_SAT, 1, N, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
    {{26, FEB, NC_THU, 27, FEB, NC_FRI, 2, G1, ROUND_THIRD_PLACE, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
};
const NC_PLACE kKnockoutPlaces[8] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}};
const uint8_t kExpected[kTeams] = {1, 2, 3, 4, 5, 5, 5, 5, 9, 9, 9, 9, 13, 13, 13, 13};

const CONT_CUP_TABLE kTable{
    "african_nations", &idx::AFRICAN_CUP_OF_NATIONS, 4, 4, ROUND_FIRST_NAMED_STAGE, kRounds, &kGroupSlots[0][0][0], 2,
    kKnockout, 4, kKnockoutPlaces, 8, false, CC_FIRST_YEAR::even_after, 2, 5, OCT, -1, 1,
    {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0}, kExpected, false,
    {{5, 9, 9, 13}, {1, 1, 9, 13}, {5, 9, 9, 13}}, ROUND_QUARTER_FINAL, 40, 3, true, 0,
    "{}<%s - Team Name(e.g.South Africa)>{} qualify for quarter finals", record_stage3_winners, false};
}  // namespace afn

const CONT_CUP_TABLE& AFRICAN_NATIONS::table() { return afn::kTable; }

AFRICAN_NATIONS::AFRICAN_NATIONS(int16_t year, COMP_RECORD* record) : CONTINENTAL_CUP(year, record, afn::kTable) {}

bool AFRICAN_NATIONS::choose_entrants() {
  // The hosts must go in first: their number marks where the sorted part of the list begins, and
  // the search below keeps an African host from entering twice.
  entrant_list = host_teams();
  const std::size_t hosts = entrant_list.size();
  for (int32_t n = 0; n < db_nation_count && entrant_list.size() < static_cast<std::size_t>(afn::kMostEntrants); ++n) {
    CLUB* team = of_continent(nation_at(n), idx::AFRICA) ? team_of(n) : nullptr;
    if (team && std::find(entrant_list.begin(), entrant_list.end(), team) == entrant_list.end())
      entrant_list.push_back(team);
  }
  if (entrant_list.size() < static_cast<std::size_t>(afn::kTeams)) {
    report_failure(afn::kTable.source, __LINE__, "fewer than 16 African nations for the cup");
    return false;
  }
  // The hosts stay in the first pot ahead of the strongest.
  std::vector<CLUB*> others(entrant_list.begin() + static_cast<std::ptrdiff_t>(hosts), entrant_list.end());
  nc_sort_by_reputation(others);
  // Only the tail is replaced. With one host, index 0 stays and the sorted others fill from index
  // 1, so the cut to sixteen keeps the host and the fifteen strongest.
  std::copy(others.begin(), others.end(), entrant_list.begin() + static_cast<std::ptrdiff_t>(hosts));
  entrant_list.resize(afn::kTeams);
  return true;
}

std::vector<std::vector<CLUB*>> AFRICAN_NATIONS::form_groups() { return nc_pot_groups(entrant_list, 4, 4); }
