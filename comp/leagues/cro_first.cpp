/*
 * Runs a league season in two phases within one table, then moves clubs between the divisions
 * below it. setup_edition schedules only the first 22 rounds, and daily_update calls split_table
 * once every club has played them. round_count records the phase, 2 before the split and 3 after
 * it, and the constructor relies on it to restore the comparison rule of a loaded game.
 * next_edition settles all the moves before any division starts its new season.
 */
#include "comp/leagues/cro_first.h"

#include <algorithm>
#include <vector>

#include "comp/league_stage.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kCroFirstSource = "cro_first";
constexpr int kCroGroupClubs = 6;
constexpr int kCroGroupRounds = 10;
constexpr int kCroFirstMoveUp = 5;

NAT_DIVISION_RULES cro_first_rules() {
  return {{kCroFirstSource, 12, 0, 0, 2, nullptr, &idx::CROATIAN_SECOND_DIVISION, true, false, -1, -1, 20000, 100000,
           100000, false},
          CRO_BODY, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

#define CRO_SAT(d, m) {d, m, ENG_SAT, AFT, -1}
// The first CRO_SPLIT_GAMES rows are the rounds before the split and get_calendar starts the
// groups at the row after them, so a row added or removed must keep that boundary at 22.
const NAT_ROUND_ROW kCroFirstRounds[CRO_SEASON_GAMES] = {
    CRO_SAT(29, JUL), CRO_SAT(5, AUG),  CRO_SAT(12, AUG), CRO_SAT(19, AUG), CRO_SAT(26, AUG), CRO_SAT(9, SEP),
    CRO_SAT(16, SEP), CRO_SAT(23, SEP), CRO_SAT(30, SEP), CRO_SAT(7, OCT),  CRO_SAT(14, OCT), CRO_SAT(21, OCT),
    CRO_SAT(28, OCT), CRO_SAT(4, NOV),  CRO_SAT(11, NOV), CRO_SAT(18, NOV), CRO_SAT(25, NOV), CRO_SAT(17, FEB),
    CRO_SAT(24, FEB), CRO_SAT(3, MAR),  CRO_SAT(10, MAR), CRO_SAT(17, MAR),
    // The groups' ten rounds.
    CRO_SAT(31, MAR), {3, APR, ENG_TUE, EVE, -1}, CRO_SAT(7, APR), CRO_SAT(14, APR), CRO_SAT(21, APR),
    CRO_SAT(28, APR), CRO_SAT(5, MAY), CRO_SAT(12, MAY), CRO_SAT(19, MAY), CRO_SAT(26, MAY),
};
#undef CRO_SAT

// The clubs of the championship group. The table's comparison rule is a plain function,
// so the division keeps the group here.
std::vector<int32_t>& cro_championship_group() {
  // One list serves the whole program, and each split or restore replaces it.
  static std::vector<int32_t> clubs;
  return clubs;
}
// Clubs of the same group compare as 0. Across the groups the championship club comes first even
// with fewer points, so sixth on 45 stays above seventh on 50.
int cro_compare_groups(const TABLE_ROW* a, const TABLE_ROW* b) {
  const std::vector<int32_t>& top = cro_championship_group();
  const int32_t club_a = a->club, club_b = b->club;  // packed rows: copied, never bound
  const bool a_top = std::find(top.begin(), top.end(), club_a) != top.end();
  const bool b_top = std::find(top.begin(), top.end(), club_b) != top.end();
  return a_top == b_top ? 0 : a_top ? -1 : 1;
}

bool cro_in_lower_pool(int32_t division) {
  // An index of -1 is skipped because clubs without a division also hold -1 and would otherwise
  // all match.
  for (int32_t record : {idx::A_LOWER_DIVISION, idx::CROATIAN_THIRD_DIVISION_NORTH, idx::CROATIAN_THIRD_DIVISION_SOUTH,
                         idx::CROATIAN_THIRD_DIVISION_EAST, idx::CROATIAN_THIRD_DIVISION_WEST})
    if (record != -1 && division == record) return true;
  return false;
}
}  // namespace

int16_t CRO_FIRST::division_size(int16_t) { return cro_first_rules().base.clubs; }

CRO_FIRST::CRO_FIRST(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, cro_first_rules(), 0) {
  // Called from this body, not the base constructor, so that virtual calls made inside it reach
  // this class's overrides.
  construct();
  // The rule is a function and is not saved: a game loaded after the split gets it back.
  if (complete && round_count == 3) restore_split_rule();
}

int CRO_FIRST::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // Last season's rule is dropped, or the old championship group would still be kept on top of the
  // new table.
  compare_rule = nullptr;
  match_rounds = CRO_SEASON_GAMES;
  // The schedule covers the rounds before the split; the groups' rounds come with it.
  if (calendar.size() > static_cast<std::size_t>(CRO_SPLIT_GAMES)) calendar.resize(CRO_SPLIT_GAMES);
  calendar_count = static_cast<int16_t>(calendar.size());
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> CRO_FIRST::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(kCroFirstRounds, CRO_SEASON_GAMES, year, nullptr, 0, 0);
  if (stage != 0 && stage != 1) return nullptr;
  return nat_league_calendar(kCroFirstRounds + CRO_SPLIT_GAMES, kCroGroupRounds, year, nullptr, 0,
                             stage == 0 ? CRO_CHAMPIONSHIP_GROUP_CODE : CRO_RELEGATION_GROUP_CODE);
}

bool CRO_FIRST::daily_update(const DATE& date, int flag) {
  // Without the test on team_count an empty table would count as fully played. One postponed match
  // leaves two clubs on 21 games and holds the split back. If the split fails, round_count stays 2
  // and the next flagged update tries again.
  if (flag && round_count == 2 && rows && team_count > 0) {
    bool all_played = true;
    for (int i = 0; i < team_count; ++i) all_played = all_played && rows[i].overall.played >= CRO_SPLIT_GAMES;
    if (all_played) split_table();
  }
  return NAT_LEAGUE::daily_update(date, flag);
}

bool CRO_FIRST::split_table() {
  const std::vector<int32_t> top = eng_split_table(*this, kCroGroupClubs, 2, kCroFirstSource);
  // An empty result leaves round_count and the rule untouched, so the table carries on unsplit.
  if (top.empty()) return false;
  round_count = 3;
  cro_championship_group() = top;
  compare_rule = cro_compare_groups;
  return true;
}

void CRO_FIRST::restore_split_rule() {
  cro_championship_group() = eng_split_top_group(*this, CRO_SPLIT_GAMES, kCroGroupClubs);
  compare_rule = cro_compare_groups;
}

std::vector<CLUB*> CRO_FIRST::lower_pool(std::size_t limit) {
  std::vector<CLUB*> pool;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && pool.size() < limit; ++c)
    if (db_clubs[c].nation == idx::CROATIA && cro_in_lower_pool(db_clubs[c].division)) pool.push_back(&db_clubs[c]);
  return pool;
}

void CRO_FIRST::exchange_with_lower_divisions() {
  LEAGUE* second = nat_division(idx::CROATIAN_SECOND_DIVISION);
  if (!second) return;
  // The pool is gathered before anyone is relegated, so a club going down cannot come straight
  // back up. Five up against the second division's five down keeps it at eighteen.
  std::vector<CLUB*> pool = lower_pool(static_cast<std::size_t>(db_club_count));
  if (static_cast<int>(pool.size()) < kCroFirstMoveUp) return;
  nat_promote_from_pool(this, pool, kCroFirstMoveUp, idx::CROATIAN_SECOND_DIVISION, true, kCroFirstSource);
  nat_relegate_to_pool(this, {second}, idx::A_LOWER_DIVISION, false);
}

void CRO_FIRST::next_edition() {
  results_recorded = 0;
  promote_and_relegate(0);
  exchange_with_lower_divisions();
  // If the new year cannot start, the second division is not started either, though the moves
  // above have already been made.
  if (!start_next_year(false)) return;
  if (LEAGUE* second = nat_division(idx::CROATIAN_SECOND_DIVISION)) second->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
