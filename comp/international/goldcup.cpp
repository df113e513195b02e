/*
 * Sets up a twelve-team championship of the South American nations with Mexico and one further
 * guest, recorded under the Copa America index. The constructor passes the constant table to
 * CONTINENTAL_CUP, choose_entrants builds and ranks entrant_list, and form_groups deals that list
 * into three groups. Once the knock-out field is known, settle_group_outcomes separates the
 * third-placed teams that go on from those that are out.
 */
#include "comp/international/goldcup.h"

#include <algorithm>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace gcp {
using namespace eng_cal;
constexpr int kTeams = 12;
// The invited nation that is not Mexico: Japan in this year, else Canada.
constexpr int kJapanYear = 1999;
constexpr int32_t N = NC_NATIONAL, R = NC_ROUND_VENUE;
constexpr int32_t G1 = nc_ground(1), G2 = nc_ground(2), G3 = nc_ground(3);

const NAT_ROUND_ROW kRounds[3] = {{6, JUL, NC_THU, 1, -1}, {10, JUL, NC_MON, 1, -1}, {13, JUL, NC_THU, 1, -1}};
// Indexed by group, round and match. Each group has its own days within a round: in the second,
// for example, Sunday, Monday and Tuesday.
const NC_MATCH_SLOT kGroupSlots[3][3][2] = {
    {{{NC_WED, 2, N}, {NC_THU, 2, G2}}, {{NC_SUN, 1, G3}, {NC_SUN, 2, G1}}, {{NC_WED, 1, N}, {NC_WED, 2, G2}}},
    {{{NC_FRI, 1, G1}, {NC_FRI, 2, G3}}, {{NC_MON, 1, N}, {NC_MON, 2, G2}}, {{NC_THU, 1, G1}, {NC_THU, 2, G3}}},
    {{{NC_SAT, 1, G2}, {NC_SAT, 2, N}}, {{NC_TUE, 1, G3}, {NC_TUE, 2, G1}}, {{NC_FRI, 1, N}, {NC_FRI, 2, G2}}},
};
const NC_MATCH_SLOT kQuarterTies[4] = {{NC_SUN, 2, N}, {NC_SUN, 1, G1}, {NC_MON, 1, G3}, {NC_MON, 2, G2}};
const NC_MATCH_SLOT kSemiTies[2] = {{NC_WED, 1, G1}, {NC_WED, 2, N}};
constexpr int16_t kTie = CUP_RULE_SPREAD | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kLast = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NC_KNOCKOUT_ROUND kKnockout[4] = {
    {{15, JUL, NC_SAT, 16, JUL, NC_SUN, 1, R, ROUND_QUARTER_FINAL, 8, 4, 8, 0, 1, 0, 0, kTie, 0, 10, 0, 0, 0},
     kQuarterTies, 4},
    {{18, JUL, NC_TUE, 19, JUL, NC_WED, 1, R, ROUND_SEMI_FINAL, 4, 2, 0, 0, 1, 0, 0, kTie, 0, 10, 0, 0, 0}, kSemiTies, 2},
    {{20, JUL, NC_THU, 23, JUL, NC_SUN, 1, N, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
    {{20, JUL, NC_THU, 22, JUL, NC_SAT, 1, G2, ROUND_THIRD_PLACE, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
};
// Groups and places count from zero, so {2, 1} is the runner-up of the third group. Two teams from
// each of three groups make six, and the two best thirds complete the eight quarter-finalists.
const NC_PLACE kKnockoutPlaces[8] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {NC_BEST_THIRD, 0}, {NC_BEST_THIRD, 1}};
const uint8_t kExpected[kTeams] = {1, 2, 3, 3, 5, 5, 5, 5, 9, 10, 10, 10};

const CONT_CUP_TABLE kTable{
    "goldcup", &idx::COPA_AMERICA, 3, 4, 1055, kRounds, &kGroupSlots[0][0][0], 2,
    kKnockout, 4, kKnockoutPlaces, 8, true, CC_FIRST_YEAR::odd_from, 2, 20, MAR, 0, 0,
    {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0}, kExpected, false,
    {{5, 5, 9, 10}, {1, 1, 1, 10}, {5, 5, 9, 10}}, ROUND_QUARTER_FINAL, 40, 3, true, 0,
    "{}<%s - Team Name(e.g.South Africa)>{} qualify for quarter finals", record_stage2_winners, false};
}  // namespace gcp

const CONT_CUP_TABLE& GOLDCUP::table() { return gcp::kTable; }

GOLDCUP::GOLDCUP(int16_t year, COMP_RECORD* record) : CONTINENTAL_CUP(year, record, gcp::kTable) {}

bool GOLDCUP::choose_entrants() {
  // Hosts go in first, so they have their places whatever their continent; the duplicate test
  // below keeps the scan from adding them again.
  entrant_list = host_teams();
  const int32_t invited = year == gcp::kJapanYear ? idx::JAPAN : idx::CANADA;
  // Nations are taken in database order and the scan stops at twelve. A host outside the wanted
  // nations uses up a place and can therefore crowd out a wanted nation with a high index.
  for (int32_t n = 0; n < db_nation_count && entrant_list.size() < static_cast<std::size_t>(gcp::kTeams); ++n) {
    const bool wanted = of_continent(nation_at(n), idx::SOUTH_AMERICA) || is_key_record(idx::MEXICO, n) ||
                        is_key_record(invited, n);
    CLUB* team = wanted ? team_of(n) : nullptr;
    if (team && std::find(entrant_list.begin(), entrant_list.end(), team) == entrant_list.end())
      entrant_list.push_back(team);
  }
  if (entrant_list.size() != static_cast<std::size_t>(gcp::kTeams)) {
    report_failure(gcp::kTable.source, __LINE__, "the championship does not find its twelve nations");
    return false;
  }
  nc_sort_by_reputation(entrant_list);
  return true;
}

// Unlike FIFA_CONFED, this does not sort again, so the groups follow whatever order entrant_list
// has when it is called.
std::vector<std::vector<CLUB*>> GOLDCUP::form_groups() { return nc_stride_groups(entrant_list, 3); }

// Needs the complete list of knock-out teams, since a third place alone does not decide whether a
// team survives. Place 2 is the third row of the table; a group without a team there is skipped.
// With all three thirds present and two of them in the list, two get qualification news and one
// gets the final outcome of its group place.
void GOLDCUP::settle_group_outcomes(const std::vector<CLUB*>& knockout) {
  for (int g = 0; g < cup_table().groups; ++g) {
    CLUB* third = nc_table_place(group_table(g), 2);
    if (!third) continue;
    if (std::find(knockout.begin(), knockout.end(), third) != knockout.end())
      result_news(third, ROW_QUALIFIED_FROM_GROUP, g - 1, nullptr, 0);
    else
      set_team_outcome(third, -1, 3, 3, 3);  // the outcome of group place 3
  }
}
