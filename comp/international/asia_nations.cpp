/*
 * Picks the twelve teams of the Asian cup and holds its October schedule as tables. kTable binds
 * the rounds, match slots and knock-out places together for CONTINENTAL_CUP, which receives it in
 * the constructor. choose_entrants() adds other Asian teams to the hosts and leaves entrant_list
 * sorted by reputation; form_groups() relies on that order when it deals the pots.
 */
#include "comp/international/asia_nations.h"

#include <algorithm>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace asn {
using namespace eng_cal;
constexpr int kTeams = 12;
constexpr int kMostOthers = 100;
constexpr int32_t N = NC_NATIONAL, R = NC_ROUND_VENUE;
constexpr int32_t G1 = nc_ground(1);

const NAT_ROUND_ROW kRounds[3] = {{13, OCT, NC_FRI, 1, -1}, {16, OCT, NC_MON, 1, -1}, {19, OCT, NC_THU, 1, -1}};
// Each round's two matches on one weekday: the afternoon at the national stadium, the
// evening at the first ground.
#define ASIA_DAY(d) {{d, 1, N}, {d, 2, G1}}
// Group by group, then round by round. In each round the groups play on three successive days
// around the nominal one: for round one, entered as Friday the 13th, these are Thursday, Friday
// and Saturday, so no two groups need a ground on the same day.
const NC_MATCH_SLOT kGroupSlots[3][3][2] = {
    {ASIA_DAY(NC_THU), ASIA_DAY(NC_SUN), ASIA_DAY(NC_WED)},
    {ASIA_DAY(NC_FRI), ASIA_DAY(NC_MON), ASIA_DAY(NC_THU)},
    {ASIA_DAY(NC_SAT), ASIA_DAY(NC_TUE), ASIA_DAY(NC_FRI)},
};
#undef ASIA_DAY
const NC_MATCH_SLOT kQuarterTies[4] = {{NC_MON, 2, G1}, {NC_MON, 1, N}, {NC_TUE, 2, G1}, {NC_TUE, 1, N}};
const NC_MATCH_SLOT kSemiTies[2] = {{NC_THU, 2, G1}, {NC_THU, 1, N}};
// The fixed rule goes with the order of kKnockoutPlaces, where neighbours meet: entries 0 and 1
// are the first tie, 2 and 3 the second. The semi-finals and later rounds leave it out.
constexpr int16_t kQuarter = CUP_RULE_SPREAD | CUP_RULE_FIXED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kLast = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NC_KNOCKOUT_ROUND kKnockout[4] = {
    {{21, OCT, NC_SAT, 23, OCT, NC_MON, 1, R, ROUND_QUARTER_FINAL, 8, 4, 8, 0, 1, 0, 0, kQuarter, 0, 10, 0, 0, 0},
     kQuarterTies, 4},
    {{25, OCT, NC_WED, 26, OCT, NC_THU, 2, R, ROUND_SEMI_FINAL, 4, 2, 0, 0, 1, 0, 0, kLast | CUP_RULE_SPREAD, 0, 10, 0, 0, 0}, kSemiTies, 2},
    {{27, OCT, NC_FRI, 29, OCT, NC_SUN, 2, N, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
    {{27, OCT, NC_FRI, 29, OCT, NC_SUN, 1, G1, ROUND_THIRD_PLACE, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
};
// A1 - best third, B1 - second best third, C1 - A2, B2 - C2.
const NC_PLACE kKnockoutPlaces[8] = {{0, 0}, {NC_BEST_THIRD, 0}, {1, 0}, {NC_BEST_THIRD, 1},
                                     {2, 0}, {0, 1},             {1, 1}, {2, 1}};
const uint8_t kExpected[kTeams] = {1, 2, 3, 3, 5, 5, 5, 5, 9, 9, 11, 11};

const CONT_CUP_TABLE kTable{
    "asia_nations", &idx::ASIAN_CUP, 3, 4, 1055, kRounds, &kGroupSlots[0][0][0], 2,
    kKnockout, 4, kKnockoutPlaces, 8, false, CC_FIRST_YEAR::divisible_by_4, 4, 5, JUN, 0, 1,
    {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0}, kExpected, false,
    {{1, 3, 5, 11}, {1, 1, 1, 9}, {5, 5, 9, 11}}, ROUND_QUARTER_FINAL, 40, 3, true, 0,
    "{}<%s - Team Name(e.g.South Africa)>{} qualify for quarter finals", record_stage2_winners, false};
}  // namespace asn

const CONT_CUP_TABLE& ASIA_NATIONS::table() { return asn::kTable; }

ASIA_NATIONS::ASIA_NATIONS(int16_t year, COMP_RECORD* record) : CONTINENTAL_CUP(year, record, asn::kTable) {}

bool ASIA_NATIONS::choose_entrants() {
  entrant_list = host_teams();
  std::vector<CLUB*> others;
  for (int32_t n = 0; n < db_nation_count && others.size() < static_cast<std::size_t>(asn::kMostOthers); ++n) {
    CLUB* team = of_continent(nation_at(n), idx::ASIA) ? team_of(n) : nullptr;
    if (team && std::find(entrant_list.begin(), entrant_list.end(), team) == entrant_list.end()) others.push_back(team);
  }
  // Twelve others are asked for whatever the number of hosts, so there are enough to copy below:
  // one host gives 12 - 1 = 11 to take. On failure entrant_list still holds the hosts.
  if (others.size() < static_cast<std::size_t>(asn::kTeams)) {
    report_failure(asn::kTable.source, __LINE__, "fewer than 12 Asian nations besides the hosts for the cup");
    return false;
  }
  const int needed = asn::kTeams - static_cast<int>(entrant_list.size());
  // Brings the teams to be taken to the front of others; their order there does not matter, as the
  // whole list is sorted again below.
  seed_and_shuffle_teams(others.data(), static_cast<int16_t>(others.size()), static_cast<int16_t>(needed));
  entrant_list.insert(entrant_list.end(), others.begin(), others.begin() + needed);
  // The hosts are ranked with the others: a weak host may stand in the last pot.
  nc_sort_by_reputation(entrant_list);
  return true;
}

std::vector<std::vector<CLUB*>> ASIA_NATIONS::form_groups() { return nc_pot_groups(entrant_list, 3, 4); }
