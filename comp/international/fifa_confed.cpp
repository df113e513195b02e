/*
 * Defines an eight-team tournament of national teams as one constant table and picks its field;
 * the constructor hands the table to CONTINENTAL_CUP. choose_entrants fills entrant_list in a
 * fixed order: host, previous winner, then one team for each entry of the championship list. The
 * helpers that pick a continent's team read that same list to pass over teams already in it, so
 * each team must be added before the next is chosen. form_groups later ranks the list again and
 * splits it in two.
 */
#include "comp/international/fifa_confed.h"

#include <algorithm>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace cfd {
using namespace eng_cal;
constexpr int kTeams = 8;
// From this year North America's place goes to one of its four strongest at random.
constexpr int kNorthAmericaDrawYear = 2002;
constexpr int32_t N = NC_NATIONAL, R = NC_ROUND_VENUE;
constexpr int32_t G1 = nc_ground(1);

const NAT_ROUND_ROW kRounds[3] = {{29, JUL, NC_SAT, 2, -1}, {1, AUG, NC_TUE, 1, -1}, {4, AUG, NC_FRI, 2, -1}};
// Indexed by group, round and match. The groups play on different days (Sunday, Tuesday and
// Thursday against Saturday, Wednesday and Friday), so the same two grounds can serve both.
const NC_MATCH_SLOT kGroupSlots[2][3][2] = {
    {{{NC_SUN, 1, N}, {NC_SUN, 2, G1}}, {{NC_TUE, 1, N}, {NC_TUE, 2, G1}}, {{NC_THU, 1, N}, {NC_THU, 2, G1}}},
    {{{NC_SAT, 1, G1}, {NC_SAT, 2, N}}, {{NC_WED, 1, G1}, {NC_WED, 2, N}}, {{NC_FRI, 1, N}, {NC_FRI, 2, G1}}},
};
const NC_MATCH_SLOT kSemiTies[2] = {{NC_SUN, 1, G1}, {NC_SUN, 1, N}};
constexpr int16_t kSemi = CUP_RULE_SPREAD | CUP_RULE_FIXED | 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kLast = 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// The semi-final row leaves the venue to its two tie slots, while the final and the third-place
// match name one ground and need none. A row's last number must match the length of its slot
// array.
const NC_KNOCKOUT_ROUND kKnockout[3] = {
    {{5, AUG, NC_SAT, 6, AUG, NC_SUN, 1, R, ROUND_SEMI_FINAL, 4, 2, 4, 0, 1, 0, 0, kSemi, 0, 10, 0, 0, 0}, kSemiTies, 2},
    {{7, AUG, NC_MON, 9, AUG, NC_WED, 1, N, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
    {{7, AUG, NC_MON, 8, AUG, NC_TUE, 1, G1, ROUND_THIRD_PLACE, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
};
// A2 - B1, A1 - B2.
const NC_PLACE kKnockoutPlaces[4] = {{0, 1}, {1, 0}, {0, 0}, {1, 1}};
const uint8_t kExpected[kTeams] = {1, 2, 3, 4, 5, 5, 5, 5};

const CONT_CUP_TABLE kTable{
    "fifa_confed", &idx::CONFEDERATIONS_CUP, 2, 4, ROUND_FIRST_NAMED_STAGE, kRounds, &kGroupSlots[0][0][0], 2,
    kKnockout, 3, kKnockoutPlaces, 4, false, CC_FIRST_YEAR::odd_from, 2, 20, FEB, 0, 0,
    {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0}, kExpected, true,
    {{1, 3, 5, 7}, {1, 3, 5, 7}, {2, 3, 5, 7}}, ROUND_FINAL, 50, 2, true, 4,
    "{}<%s - Team Name(e.g.South Africa)>{} qualify for semi-finals", record_stage1_winners, false};

// The continents' championships in entry order; North America (none) has no record read.
const int32_t* const kChampionships[] = {&idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, nullptr, &idx::COPA_AMERICA,
                                         &idx::AFRICAN_CUP_OF_NATIONS, &idx::OCEANIA_NATIONS_CUP, &idx::ASIAN_CUP};
// Searched from the front, so the order is the priority: with Brazil and Italy entered, Spain is
// next. Holding pointers means the nation indexes are read when entrants are chosen, not when this
// array is initialised.
const int32_t* const kFallbacks[] = {&idx::BRAZIL,        &idx::ITALY,     &idx::SPAIN,  &idx::ARGENTINA,
                                     &idx::UNITED_STATES, &idx::AUSTRALIA, &idx::FRANCE, &idx::GERMANY};
const int32_t* const kNorthAmericans[] = {&idx::UNITED_STATES, &idx::CANADA, &idx::MEXICO, &idx::JAMAICA};
}  // namespace cfd

const CONT_CUP_TABLE& FIFA_CONFED::table() { return cfd::kTable; }

FIFA_CONFED::FIFA_CONFED(int16_t year, COMP_RECORD* record) : CONTINENTAL_CUP(year, record, cfd::kTable) {}

bool FIFA_CONFED::entered(const CLUB* team) const {
  return std::find(entrant_list.begin(), entrant_list.end(), team) != entrant_list.end();
}

CLUB* FIFA_CONFED::fallback() const {
  for (const int32_t* nation : cfd::kFallbacks)
    if (CLUB* t = team_of(*nation); t && !entered(t)) return t;
  return nullptr;
}

// Walks places 0 to 2 of the recorded edition. If the host is also the continent's champion, place
// 0 is passed over and the runner-up at place 1 gets the entry. A missing record or an empty place
// goes straight to the fixed list.
CLUB* FIFA_CONFED::champion_of(int32_t competition) const {
  const COMP_RECORD* rec = comp_at(competition);
  for (int place = 0; rec && place < 3; ++place) {
    CLUB* t = find_comp_history_club(rec, place);
    if (!t) break;  // no recorded edition, or no such place
    if (!entered(t)) return t;
  }
  return fallback();
}

CLUB* FIFA_CONFED::north_american() const {
  // Before 2002 Canada has the place outright; if it is already entered or has no team, the random
  // draw below applies in those years too.
  if (year < cfd::kNorthAmericaDrawYear) {
    if (CLUB* canada = team_of(idx::CANADA); canada && !entered(canada)) return canada;
  }
  std::vector<CLUB*> free;
  for (const int32_t* nation : cfd::kNorthAmericans)
    if (CLUB* t = team_of(*nation); t && !entered(t)) free.push_back(t);
  // Must precede the draw, which needs at least one team to index.
  if (free.empty()) return fallback();
  return free[static_cast<std::size_t>(get_random(static_cast<int32_t>(free.size())))];
}

bool FIFA_CONFED::choose_entrants() {
  entrant_list.clear();
  std::vector<CLUB*> hosts = host_teams();
  CLUB* host = hosts.empty() ? nullptr : hosts.front();
  if (!host && db_nation_count > 0) host = team_of(get_random(db_nation_count));
  if (host) entrant_list.push_back(host);
  // The holder: the winner of the last edition, or its runner-up when the winner hosts.
  CLUB* holder = record() ? find_comp_history_club(record(), 0) : nullptr;
  // Only the host is in the list here, so this test is true just when the host is also the
  // previous winner.
  if (holder && entered(holder)) holder = find_comp_history_club(record(), 1);
  if (!holder) {
    report_failure(cfd::kTable.source, __LINE__, "the confederations cup has no previous winner");
    holder = fallback();
  }
  if (holder && !entered(holder)) entrant_list.push_back(holder);
  for (const int32_t* competition : cfd::kChampionships) {
    CLUB* team = competition ? champion_of(*competition) : north_american();
    if (team && !entered(team)) entrant_list.push_back(team);
  }
  // One host, one holder and six continental places make exactly eight, so a single place left
  // unfilled gives seven and the edition is refused.
  if (entrant_list.size() != static_cast<std::size_t>(cfd::kTeams)) {
    report_failure(cfd::kTable.source, __LINE__, "the confederations cup does not find its eight teams");
    return false;
  }
  nc_sort_by_reputation(entrant_list);
  return true;
}

std::vector<std::vector<CLUB*>> FIFA_CONFED::form_groups() {
  // Ranked and shuffled at the draw: ordered again by reputation, A takes the odd places.
  nc_sort_by_reputation(entrant_list);
  return nc_stride_groups(entrant_list, 2);
}
