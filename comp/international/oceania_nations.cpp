/*
 * Supplies the fixed table of rounds, grounds and pairings that the CONTINENTAL_CUP base is built
 * with, and picks the six teams. choose_entrants finds the two heads by index, gathers Oceanian
 * nations into two pools and draws one flat list from them. The order of that list carries the
 * grouping: form_groups reads nothing else, so the two methods must change together.
 */
#include "comp/international/oceania_nations.h"

#include <algorithm>
#include <utility>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nationality.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace ocn {
using namespace eng_cal;
constexpr int kTeams = 6;
// Room in each pool. Nations are taken in index order, so an eleventh one is passed over before
// the seeding sees it.
constexpr int kMostOfAGroup = 10;
constexpr int32_t N = NC_NATIONAL, R = NC_ROUND_VENUE;
constexpr int32_t G1 = nc_ground(1);

const NAT_ROUND_ROW kRounds[3] = {{10, NOV, NC_FRI, 1, -1}, {13, NOV, NC_MON, 1, -1}, {15, NOV, NC_WED, 1, -1}};
// One match a round: each group of three has a team at rest.
const NC_MATCH_SLOT kGroupSlots[2][3][1] = {
    {{{NC_FRI, 1, N}}, {{NC_MON, 1, G1}}, {{NC_WED, 1, N}}},
    {{{NC_FRI, 2, G1}}, {{NC_MON, 2, N}}, {{NC_WED, 2, G1}}},
};
const NC_MATCH_SLOT kSemiTies[2] = {{NC_FRI, 2, G1}, {NC_FRI, 1, N}};
// The semi finals add the fixed pairing to the last rounds' rules, so that the order of
// kKnockoutPlaces decides who meets whom.
constexpr int16_t kSemi = CUP_RULE_SPREAD | CUP_RULE_FIXED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kLast = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NC_KNOCKOUT_ROUND kKnockout[3] = {
    {{16, NOV, NC_THU, 17, NOV, NC_FRI, 1, R, ROUND_SEMI_FINAL, 4, 2, 4, 0, 1, 0, 0, kSemi, 0, 10, 0, 0, 0}, kSemiTies, 2},
    {{18, NOV, NC_SAT, 19, NOV, NC_SUN, 2, N, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
    {{18, NOV, NC_SAT, 19, NOV, NC_SUN, 1, G1, ROUND_THIRD_PLACE, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
};
// A1 - B2, A2 - B1.
const NC_PLACE kKnockoutPlaces[4] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};
const uint8_t kExpected[kTeams] = {1, 2, 3, 3, 5, 5};

// The slots go in as a flat pointer, so the [2][3][1] shape of kGroupSlots must stay in step with
// the two groups, the three rounds and the one match a round given here.
const CONT_CUP_TABLE kTable{
    "oceania_nations", &idx::OCEANIA_NATIONS_CUP, 2, 3, ROUND_FIRST_NAMED_STAGE, kRounds, &kGroupSlots[0][0][0], 1,
    kKnockout, 3, kKnockoutPlaces, 4, false, CC_FIRST_YEAR::even_from_2002, 2, 5, JUN, 0, 1,
    {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0}, kExpected, false,
    {{1, 3, 5, 0}, {1, 1, 5, 0}, {3, 3, 5, 0}}, ROUND_SEMI_FINAL, 40, 1, true, 0,
    "{}<%s - Team Name(e.g.South Africa)>{} qualify for semi finals", record_stage1_winners, false};
}  // namespace ocn

const CONT_CUP_TABLE& OCEANIA_NATIONS::table() { return ocn::kTable; }

OCEANIA_NATIONS::OCEANIA_NATIONS(int16_t year, COMP_RECORD* record) : CONTINENTAL_CUP(year, record, ocn::kTable) {}

// Entries: the two heads (group A's first), then the two seconds, then the two thirds.
bool OCEANIA_NATIONS::choose_entrants() {
  // A head counts only while the database keeps its nation in Oceania; otherwise it stays null and
  // the check below refuses the edition.
  CLUB* australia = of_continent(nation_at(idx::AUSTRALIA), idx::OCEANIA) ? team_of(idx::AUSTRALIA) : nullptr;
  CLUB* new_zealand = of_continent(nation_at(idx::NEW_ZEALAND), idx::OCEANIA) ? team_of(idx::NEW_ZEALAND) : nullptr;
  std::vector<CLUB*> group_a_nations, group_b_nations;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const NATION* nation = nation_at(n);
    if (!of_continent(nation, idx::OCEANIA)) continue;
    CLUB* team = team_of(n);
    if (!team) continue;
    if (is_oceania_group_a_nation(nation) && group_a_nations.size() < static_cast<std::size_t>(ocn::kMostOfAGroup))
      group_a_nations.push_back(team);
    else if (is_oceania_group_b_nation(nation) && group_b_nations.size() < static_cast<std::size_t>(ocn::kMostOfAGroup))
      group_b_nations.push_back(team);
  }
  // Two teams a pool are the least that will do, since indexes 0 and 1 of both are read below.
  if (!australia || !new_zealand || group_a_nations.size() < 2 || group_b_nations.size() < 2) {
    report_failure(ocn::kTable.source, __LINE__, "the Oceania nations cup does not find its six nations");
    return false;
  }
  // Only the first two teams of each pool are used afterwards, so the order left by these calls
  // decides who enters.
  seed_and_shuffle_teams(group_a_nations.data(), static_cast<int16_t>(group_a_nations.size()), 2);
  seed_and_shuffle_teams(group_b_nations.data(), static_cast<int16_t>(group_b_nations.size()), 2);
  // Which head leads group A, and how each pair is split, is drawn.
  auto split = [](CLUB* a, CLUB* b) { return get_random(2) == 0 ? std::make_pair(a, b) : std::make_pair(b, a); };
  // Each pair has its own draw: if the heads draw 0 and the seconds 1, the list begins Australia,
  // New Zealand, group_a_nations[1], group_a_nations[0].
  const auto heads = split(australia, new_zealand);
  const auto seconds = split(group_a_nations[0], group_a_nations[1]);
  const auto thirds = split(group_b_nations[0], group_b_nations[1]);
  entrant_list = {heads.first, heads.second, seconds.first, seconds.second, thirds.first, thirds.second};
  return true;
}

// Entries 0, 2 and 4 make group A and entries 1, 3 and 5 group B, which gives each group one head,
// one second and one third.
std::vector<std::vector<CLUB*>> OCEANIA_NATIONS::form_groups() { return nc_stride_groups(entrant_list, 2); }
