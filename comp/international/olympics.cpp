#include "comp/international/olympics.h"

#include <algorithm>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace oly {
using namespace eng_cal;
constexpr int32_t N = NC_NATIONAL;
constexpr int32_t G1 = nc_ground(1), G2 = nc_ground(2), G3 = nc_ground(3);
// The knock-out's rounds name no venue of their own: their matches take the slots' grounds.
constexpr int32_t kKnockoutRound = VENUE_FLAG_HOME;

const NAT_ROUND_ROW kRounds[3] = {{13, SEP, NC_WED, 1, -1}, {16, SEP, NC_SAT, 1, -1}, {19, SEP, NC_TUE, 1, -1}};
#define OLY_DAY(d, a, b) {{d, 1, a}, {d, 1, b}}
const NC_MATCH_SLOT kGroupSlots[4][3][2] = {
    {OLY_DAY(NC_WED, N, G2), OLY_DAY(NC_SAT, N, G2), OLY_DAY(NC_TUE, N, G2)},
    {OLY_DAY(NC_WED, G1, G3), OLY_DAY(NC_SAT, G1, G3), OLY_DAY(NC_TUE, G1, G3)},
    {OLY_DAY(NC_THU, G1, G3), OLY_DAY(NC_SUN, G1, G3), OLY_DAY(NC_WED, G1, G3)},
    {OLY_DAY(NC_THU, N, G2), OLY_DAY(NC_SUN, N, G2), OLY_DAY(NC_WED, N, G2)},
};
#undef OLY_DAY
const NC_MATCH_SLOT kQuarterTies[4] = {{NC_SAT, 2, G3}, {NC_SAT, 2, G2}, {NC_SAT, 2, G1}, {NC_SAT, 2, N}};
const NC_MATCH_SLOT kSemiTies[2] = {{NC_WED, 2, G1}, {NC_WED, 1, N}};
constexpr int16_t kTie = CUP_RULE_SPREAD | CUP_RULE_FIXED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kLast = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NC_KNOCKOUT_ROUND kKnockout[4] = {
    {{21, SEP, NC_THU, 23, SEP, NC_SAT, 1, kKnockoutRound, ROUND_QUARTER_FINAL, 8, 4, 8, 0, 1, 0, 0, kTie, 0, 10, 0, 0, 0},
     kQuarterTies, 4},
    {{24, SEP, NC_SUN, 26, SEP, NC_TUE, 1, kKnockoutRound, ROUND_SEMI_FINAL, 4, 2, 0, 0, 1, 0, 0, kTie, 0, 10, 0, 0, 0},
     kSemiTies, 2},
    {{28, SEP, NC_THU, 30, SEP, NC_SAT, 1, N, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
    {{28, SEP, NC_THU, 29, SEP, NC_FRI, 1, G1, ROUND_THIRD_PLACE, 2, 1, 0, 0, 1, 0, 0, kLast, 0, 10, 0, 0, 0}, nullptr, 0},
};
// A1 - B2, C1 - D2, A2 - B1, C2 - D1.
const NC_PLACE kKnockoutPlaces[8] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {0, 1}, {1, 0}, {2, 1}, {3, 0}};
const uint8_t kExpected[OLYMPIC_TEAMS] = {1, 2, 3, 3, 5, 5, 5, 5, 9, 9, 9, 9, 13, 13, 13, 13};

// The tournament's operations are the African cup's: its stage for the winners, its
// outcome bands and texts; the third-place match gives no honour of its own.
const CONT_CUP_TABLE kTable{
    "olympics", &idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, 4, 4, ROUND_FIRST_NAMED_STAGE, kRounds,
    &kGroupSlots[0][0][0], 2, kKnockout, 4, kKnockoutPlaces, 8, false, CC_FIRST_YEAR::divisible_by_4, 4, 20, MAR, 0, 0,
    {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0}, kExpected, false,
    {{5, 9, 9, 13}, {1, 1, 9, 13}, {5, 9, 9, 13}}, ROUND_QUARTER_FINAL, 40, 3, false, 0,
    "{}<%s - Team Name(e.g.South Africa)>{} qualify for quarter finals", record_stage3_winners, true};

// The 2000 field in group order, A to D.
const int32_t* const kFixedField[OLYMPIC_TEAMS] = {
    &idx::AUSTRALIA,     &idx::ITALY,          &idx::NIGERIA,  &idx::HONDURAS,
    &idx::UNITED_STATES, &idx::CZECH_REPUBLIC, &idx::CAMEROON, &idx::KUWAIT,
    &idx::SOUTH_AFRICA,  &idx::JAPAN,          &idx::BRAZIL,   &idx::SLOVAKIA,
    &idx::CHILE,         &idx::MOROCCO,        &idx::SOUTH_KOREA, &idx::SPAIN,
};
// Nations without an Olympic side. The world holds no nation type that marks others.
const int32_t* const kExcluded[] = {&idx::SCOTLAND, &idx::ENGLAND, &idx::WALES, &idx::REPUBLIC_OF_IRELAND,
                                    &idx::NORTHERN_IRELAND, &idx::NORWAY, &idx::SWEDEN};
// The continental quotas in order: each continent's teams are taken until the field
// holds this many.
struct QUOTA {
  const int32_t* continent;
  int until;
};
const QUOTA kQuotas[] = {{&idx::EUROPE, 5},         {&idx::AFRICA, 8}, {&idx::NORTH_AMERICA, 10},
                         {&idx::SOUTH_AMERICA, 12}, {&idx::ASIA, 15},  {&idx::OCEANIA, 16}};
// The chosen field's entries per group (A to D): group D holds two European teams.
const int kQuotaGroups[4][4] = {{0, 5, 9, 13}, {1, 6, 10, 14}, {2, 7, 11, 15}, {3, 8, 12, 4}};
}  // namespace oly

const CONT_CUP_TABLE& OLYMPICS::table() { return oly::kTable; }

OLYMPICS::OLYMPICS(int16_t year, COMP_RECORD* record) : CONTINENTAL_CUP(year, record, oly::kTable) {}

bool OLYMPICS::is_excluded(int32_t nation) {
  return std::any_of(std::begin(oly::kExcluded), std::end(oly::kExcluded),
                     [&](const int32_t* n) { return is_key_record(*n, nation); });
}

bool OLYMPICS::choose_entrants() {
  entrant_list.clear();
  if (year == OLYMPIC_FIXED_YEAR) {
    for (const int32_t* nation : oly::kFixedField) entrant_list.push_back(team_of(*nation));
    if (std::count(entrant_list.begin(), entrant_list.end(), nullptr) > 0) {
      report_failure(oly::kTable.source, __LINE__, "a nation of the Olympic field has no second team");
      return false;
    }
    return true;
  }
  std::vector<CLUB*> list = host_teams();
  const std::size_t first_host = list.empty() ? 0 : 1;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    CLUB* team = is_excluded(n) ? nullptr : team_of(n);
    if (team && std::find(list.begin(), list.end(), team) == list.end()) list.push_back(team);
  }
  // The first host keeps its place; a second host is ranked with the others.
  std::vector<CLUB*> rest(list.begin() + static_cast<std::ptrdiff_t>(first_host), list.end());
  nc_sort_by_reputation(rest);
  std::copy(rest.begin(), rest.end(), list.begin() + static_cast<std::ptrdiff_t>(first_host));
  for (const oly::QUOTA& q : oly::kQuotas) {
    for (CLUB* team : list) {
      if (entrant_list.size() >= static_cast<std::size_t>(q.until)) break;
      if (of_continent(nation_at(team->nation), *q.continent) &&
          std::find(entrant_list.begin(), entrant_list.end(), team) == entrant_list.end())
        entrant_list.push_back(team);
    }
    if (entrant_list.size() < static_cast<std::size_t>(q.until)) {
      // A continent short of its quota leaves the field short: no fill from the others.
      report_failure(oly::kTable.source, __LINE__, "the Olympic quotas find fewer than sixteen teams");
      return false;
    }
  }
  return true;
}

std::vector<std::vector<CLUB*>> OLYMPICS::form_groups() {
  std::vector<std::vector<CLUB*>> groups(4);
  if (entrant_list.size() != static_cast<std::size_t>(OLYMPIC_TEAMS)) return groups;
  for (int g = 0; g < 4; ++g)
    for (int e = 0; e < 4; ++e)
      groups[static_cast<std::size_t>(g)].push_back(
          entrant_list[static_cast<std::size_t>(year == OLYMPIC_FIXED_YEAR ? 4 * g + e : oly::kQuotaGroups[g][e])]);
  return groups;
}
