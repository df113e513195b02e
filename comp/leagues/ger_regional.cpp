/*
 * Runs one level as two groups: the league object itself is the North, and a LEAGUE_STAGE held in
 * stages[0] is the South. Filling the table fills the North through the base class and then builds
 * the South, which can fail without failing the level. Ranking, titles and the club list go over
 * both groups, while table_size() speaks for the North alone. The 2000 season is special: the
 * North then has 19 clubs, four more rounds and five bottom places.
 */
#include "comp/leagues/ger_regional.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/league_stage.h"
#include "comp/leagues/ger_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kGerRegSource = "ger_regional";
constexpr int16_t kGerRegGroupClubs = 18;
constexpr int16_t kGerRegFirstSeason = 2000;

// These rules describe the North, which is why its group index stands here; the South gets its own
// sizes and places in build_south_group(). Ties end at goals scored, with no count of wins.
NAT_DIVISION_RULES ger_regional_rules() {
  return {{kGerRegSource, kGerRegGroupClubs, 2, 0, 4, &idx::GERMAN_SECOND_DIVISION, nullptr, false, true, -1, -1, 0, 0, 0, false},
          GER_LEAGUE_BODY, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0, 0},
          LEAGUE_PLAIN_ORDER | LEAGUE_PROMOTION, idx::GERMAN_REGIONAL_DIVISION_NORTH, NAT_SCAN::report_and_stop, false};
}

constexpr int8_t kNoSlots = -1;
// The North's rounds; the first season's four extra rounds are marked.
struct GER_NORTH_ROUND {
  NAT_ROUND_ROW row;
  bool first_season_only;
};
// With 19 clubs one rests in each round, so a double round robin takes 2 x 19 = 38 rounds. Without
// the four marked rows 34 are left, which is 2 x 17 for 18 clubs.
const GER_NORTH_ROUND kGerRegNorth[38] = {
    {{30, JUL, ENG_SUN, AFT, kNoSlots}, false}, {{6, AUG, ENG_SUN, AFT, kNoSlots}, false},  {{13, AUG, ENG_SUN, AFT, kNoSlots}, false},
    {{20, AUG, ENG_SUN, AFT, kNoSlots}, false}, {{23, AUG, ENG_WED, EVE, kNoSlots}, true},  {{3, SEP, ENG_SUN, AFT, kNoSlots}, false},
    {{10, SEP, ENG_SUN, AFT, kNoSlots}, false}, {{17, SEP, ENG_SUN, AFT, kNoSlots}, false}, {{24, SEP, ENG_SUN, AFT, kNoSlots}, false},
    {{1, OCT, ENG_SUN, AFT, kNoSlots}, false},  {{8, OCT, ENG_SUN, AFT, kNoSlots}, false},  {{15, OCT, ENG_SUN, AFT, kNoSlots}, false},
    {{18, OCT, ENG_WED, EVE, kNoSlots}, false}, {{22, OCT, ENG_SUN, AFT, kNoSlots}, false}, {{29, OCT, ENG_SUN, AFT, kNoSlots}, false},
    {{5, NOV, ENG_SUN, AFT, kNoSlots}, false},  {{12, NOV, ENG_SUN, AFT, kNoSlots}, false}, {{19, NOV, ENG_SUN, AFT, kNoSlots}, false},
    {{26, NOV, ENG_SUN, AFT, kNoSlots}, false}, {{3, DEC, ENG_SUN, AFT, kNoSlots}, false},  {{10, DEC, ENG_SUN, AFT, kNoSlots}, false},
    {{28, JAN, ENG_SUN, AFT, kNoSlots}, false}, {{4, FEB, ENG_SUN, AFT, kNoSlots}, false},  {{10, JUN, ENG_SUN, AFT, kNoSlots}, true},
    {{11, FEB, ENG_SUN, AFT, kNoSlots}, false}, {{18, FEB, ENG_SUN, AFT, kNoSlots}, false}, {{25, FEB, ENG_SUN, AFT, kNoSlots}, false},
    {{11, MAR, ENG_SUN, AFT, kNoSlots}, false}, {{18, MAR, ENG_SUN, AFT, kNoSlots}, false}, {{1, APR, ENG_SUN, AFT, kNoSlots}, false},
    {{8, APR, ENG_SUN, AFT, kNoSlots}, false},  {{16, APR, ENG_MON, EVE, kNoSlots}, true},  {{22, APR, ENG_SUN, AFT, kNoSlots}, false},
    {{6, MAY, ENG_SUN, AFT, kNoSlots}, false},  {{13, MAY, ENG_SUN, AFT, kNoSlots}, false}, {{20, MAY, ENG_SUN, AFT, kNoSlots}, false},
    {{27, MAY, ENG_SUN, AFT, kNoSlots}, false}, {{3, JUN, ENG_SUN, AFT, kNoSlots}, true},
};
// The South has 18 clubs in each season, so its 34 rounds need no marks.
const NAT_ROUND_ROW kGerRegSouth[34] = {
    {30, JUL, ENG_SUN, AFT, kNoSlots}, {6, AUG, ENG_SUN, AFT, kNoSlots},  {13, AUG, ENG_SUN, AFT, kNoSlots}, {20, AUG, ENG_SUN, AFT, kNoSlots},
    {27, AUG, ENG_SUN, AFT, kNoSlots}, {3, SEP, ENG_SUN, AFT, kNoSlots},  {10, SEP, ENG_SUN, AFT, kNoSlots}, {17, SEP, ENG_SUN, AFT, kNoSlots},
    {24, SEP, ENG_SUN, AFT, kNoSlots}, {1, OCT, ENG_SUN, AFT, kNoSlots},  {8, OCT, ENG_SUN, AFT, kNoSlots},  {15, OCT, ENG_SUN, AFT, kNoSlots},
    {22, OCT, ENG_SUN, AFT, kNoSlots}, {29, OCT, ENG_SUN, AFT, kNoSlots}, {5, NOV, ENG_SUN, AFT, kNoSlots},  {12, NOV, ENG_SUN, AFT, kNoSlots},
    {19, NOV, ENG_SUN, AFT, kNoSlots}, {26, NOV, ENG_SUN, AFT, kNoSlots}, {3, DEC, ENG_SUN, AFT, kNoSlots},  {10, DEC, ENG_SUN, AFT, kNoSlots},
    {25, FEB, ENG_SUN, AFT, kNoSlots}, {4, MAR, ENG_SUN, AFT, kNoSlots},  {11, MAR, ENG_SUN, AFT, kNoSlots}, {18, MAR, ENG_SUN, AFT, kNoSlots},
    {1, APR, ENG_SUN, AFT, kNoSlots},  {8, APR, ENG_SUN, AFT, kNoSlots},  {15, APR, ENG_SUN, AFT, kNoSlots}, {22, APR, ENG_SUN, AFT, kNoSlots},
    {29, APR, ENG_SUN, AFT, kNoSlots}, {6, MAY, ENG_SUN, AFT, kNoSlots},  {13, MAY, ENG_SUN, AFT, kNoSlots}, {20, MAY, ENG_SUN, AFT, kNoSlots},
    {24, MAY, ENG_THU, EVE, kNoSlots}, {27, MAY, ENG_SUN, AFT, kNoSlots},
};
}  // namespace

GER_REGIONAL::GER_REGIONAL(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, ger_regional_rules(), 1) {
  construct();
}

int16_t GER_REGIONAL::table_size() const { return year == kGerRegFirstSeason ? kGerRegGroupClubs + 1 : kGerRegGroupClubs; }

// Both groups together: 19 + 18 = 37 clubs for 2000 and 36 for other years. It goes by the year
// passed in, not by the object's own.
int16_t GER_REGIONAL::level_size(int16_t edition_year) const {
  return static_cast<int16_t>((edition_year == kGerRegFirstSeason ? kGerRegGroupClubs + 1 : kGerRegGroupClubs) + kGerRegGroupClubs);
}

int GER_REGIONAL::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // Set after the base set-up, so that the base cannot put the rules' 4 back. The fifth place
  // brings the North of 19 down towards 18.
  bottom_places = year == kGerRegFirstSeason ? 5 : 4;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> GER_REGIONAL::get_calendar(int32_t stage) {
  // Stage -1 is the North and 0 the South; there is no further stage.
  if (stage >= 1) return nullptr;
  if (stage != -1) return nat_league_calendar(kGerRegSouth, 34, year, nullptr, 0, GER_SOUTH_CODE);
  std::vector<NAT_ROUND_ROW> rows;
  for (const GER_NORTH_ROUND& r : kGerRegNorth)
    if (!r.first_season_only || year == kGerRegFirstSeason) rows.push_back(r.row);
  return nat_league_calendar(rows.data(), static_cast<int>(rows.size()), year, nullptr, 0, GER_NORTH_CODE);
}

bool GER_REGIONAL::fill_table() {
  if (!NAT_LEAGUE::fill_table()) return false;
  // This bars the North's B teams; the South's are barred on its own table once that is built.
  bar_b_teams();
  build_south_group();
  return true;
}

// Null until build_south_group() has set last_stage, so callers must allow for a level with one
// group.
LEAGUE* GER_REGIONAL::south() { return last_stage >= 0 ? as_league_comp(get_stage(0)) : nullptr; }

void GER_REGIONAL::build_south_group() {
  // An unbuilt South counts as an empty, complete stage.
  last_stage = 0;
  if (!stages || stage_capacity < 1) {
    report_failure(kGerRegSource, __LINE__);
    return;
  }
  // The stage of the previous edition is owned here. The slot is cleared at once, so that a return
  // further down leaves a null and not a pointer to a deleted stage.
  delete stages[0];
  stages[0] = nullptr;
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(0);
  // The scan may come back short; the size check below decides whether the group is built.
  std::vector<CLUB*> clubs =
      nat_scan_clubs(idx::GERMAN_REGIONAL, idx::GERMAN_REGIONAL_DIVISION_SOUTH, kGerRegGroupClubs, NAT_SCAN::report_and_go_on,
                     kGerRegSource);
  if (!table || static_cast<int>(clubs.size()) < kGerRegGroupClubs) {
    report_failure(kGerRegSource, __LINE__, "the South group has too few clubs; the North plays alone");
    return;
  }
  // Two promotion places and four at the bottom, as in the rules above. The South keeps four in
  // 2000 too, when the North has five.
  const int8_t places[4] = {2, 0, 0, 4};
  // The stage takes its tie-breaks, weight, scope and flags from this league, so both groups are
  // judged alike.
  auto* stage = new LEAGUE_STAGE(this, kGerRegGroupClubs, clubs.data(), 2, record(), table->league_rounds.data(),
                                 static_cast<int16_t>(table->league_rounds.size()), 3, 1, 2, tie_breaks, places, year, 0,
                                 GER_SOUTH_CODE, weight, scope, 0, league_flags, -1, 0, PRIZE_NONE);
  stages[0] = stage;
  TABLE_SET set = stage->own_table();
  bar_b_teams(&set);
}

void GER_REGIONAL::rank_teams() {
  // Without the statistics there is nothing to write the ranks into, so neither group is ranked.
  if (!stats) {
    report_failure(kGerRegSource, __LINE__);
    return;
  }
  nat_rank_group(stats, this, 2);
  nat_rank_group(stats, south(), 2);
}

void GER_REGIONAL::record_winners() {
  LEAGUE::record_winners();
  // The titles are added for the level's group tables after the base has recorded its winners.
  nat_add_group_titles(nat_tables(this), record());
}

void GER_REGIONAL::set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) {
  // Place p of either group is place 2p - 1 of the level.
  auto overall = [](uint8_t p) { return p > 0 && p < 128 ? static_cast<uint8_t>(2 * p - 1) : p; };
  // Place 1 stays 1, place 2 becomes 3 and place 18 becomes 35, so clubs with the same place in
  // the two groups get the same number. A 0 passes unchanged, as do values from 128 up; the
  // largest one converted, 127, gives 253 and still fits the byte.
  LEAGUE::set_team_outcome(club, unused, overall(first), overall(second), overall(third));
}

int16_t GER_REGIONAL::get_team_ids(std::vector<int32_t>& ids) {
  // The caller's list is emptied first, so old entries never mix with the new ones. A group
  // without rows adds nothing, and the result is the number of clubs listed.
  ids.clear();
  for (LEAGUE* group : nat_tables(this))
    // By value: the rows are packed.
    for (int i = 0; group->rows && i < group->team_count; ++i) ids.push_back(int32_t{group->rows[i].club});
  return static_cast<int16_t>(ids.size());
}
