/*
 * Runs the Portuguese top division and, at the season change, moves clubs through every level
 * below it. What happens under the second division depends on whether the second division B exists
 * as a competition: with it, its groups exchange clubs with the third division and are then
 * redrawn by latitude; without it, the second division exchanges directly with the regional
 * records. The outcomes stored in the table rows decide who moves, so they are corrected before
 * the first move. POR_SECOND_B also calls in here during the season, to settle the B teams once
 * the tables are final.
 */
#include "comp/leagues/por_prm.h"

#include <algorithm>

#include "comp/leagues/por_second.h"
#include "comp/leagues/por_second_b.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kPorPrmSource = "por_prm";
constexpr int8_t kPorPrmSlotKind = 1;

NAT_DIVISION_RULES prm_rules() {
  return {{kPorPrmSource, 18, 0, 0, 3, nullptr, &idx::PORTUGUESE_SECOND_DIVISION, true, false, -1, -1, 100000, 1000000,
           1000000, false},
          POR_LEAGUE_BODY, 7, 3, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

// Friday, Saturday and Monday evenings; the Saturday rounds Friday and Saturday only.
const NAT_SLOT_SET kPorPrmSlots[2] = {
    {3, {{ENG_FRI, EVE}, {ENG_SAT, EVE}, {ENG_MON, EVE}}},
    {2, {{ENG_FRI, EVE}, {ENG_SAT, EVE}}},
};
// The first two are indexes into kPorPrmSlots and must follow its order; -1 gives a round no slot
// set, as in the last round.
constexpr int8_t kPorFsm = 0, kPorFs = 1, kPorPNo = -1;
// Eighteen clubs meet twice in 2 x 17 = 34 rounds. get_calendar repeats that count.
const NAT_ROUND_ROW kPorPrmRounds[34] = {
    {22, AUG, ENG_SUN, AFT, kPorFsm}, {29, AUG, ENG_SUN, AFT, kPorFsm}, {12, SEP, ENG_SUN, AFT, kPorFsm}, {19, SEP, ENG_SUN, AFT, kPorFsm},
    {26, SEP, ENG_SUN, AFT, kPorFsm}, {3, OCT, ENG_SUN, AFT, kPorFsm},  {17, OCT, ENG_SUN, AFT, kPorFsm}, {24, OCT, ENG_SUN, AFT, kPorFsm},
    {31, OCT, ENG_SUN, AFT, kPorFsm}, {7, NOV, ENG_SUN, AFT, kPorFsm},  {21, NOV, ENG_SUN, AFT, kPorFsm}, {28, NOV, ENG_SUN, AFT, kPorFsm},
    {5, DEC, ENG_SUN, AFT, kPorFsm},  {12, DEC, ENG_SUN, AFT, kPorFsm}, {19, DEC, ENG_SUN, AFT, kPorFsm}, {2, JAN, ENG_SUN, AFT, kPorFsm},
    {16, JAN, ENG_SUN, AFT, kPorFsm}, {23, JAN, ENG_SUN, AFT, kPorFsm}, {30, JAN, ENG_SUN, AFT, kPorFsm}, {6, FEB, ENG_SUN, AFT, kPorFsm},
    {13, FEB, ENG_SUN, AFT, kPorFsm}, {20, FEB, ENG_SUN, AFT, kPorFsm}, {27, FEB, ENG_SUN, AFT, kPorFsm}, {4, MAR, ENG_SAT, AFT, kPorFs},
    {12, MAR, ENG_SUN, AFT, kPorFsm}, {19, MAR, ENG_SUN, AFT, kPorFsm}, {26, MAR, ENG_SUN, AFT, kPorFsm}, {2, APR, ENG_SUN, AFT, kPorFsm},
    {9, APR, ENG_SUN, AFT, kPorFsm},  {16, APR, ENG_SUN, AFT, kPorFsm}, {22, APR, ENG_SAT, AFT, kPorFs},  {30, APR, ENG_SUN, AFT, kPorFsm},
    {7, MAY, ENG_SUN, AFT, kPorFsm},  {14, MAY, ENG_SUN, AFT, kPorPNo},
};

// Null when the record has no competition object or one of another type; callers take null to mean
// that the level is not played.
POR_SECOND_B* por_second_b_level() { return dynamic_cast<POR_SECOND_B*>(comp_object(idx::PORTUGUESE_SECOND_DIVISION_B)); }

// The order is North, Central, South, but a missing table is skipped, so a position in the list is
// not always the group number. A null level gives an empty list.
std::vector<LEAGUE*> por_second_b_groups(POR_SECOND_B* level) {
  std::vector<LEAGUE*> out;
  for (int g = 0; level && g < 3; ++g)
    if (LEAGUE* t = level->group_table(g)) out.push_back(t);
  return out;
}

// An absent record is -1, so the sign test keeps a club whose own division is -1 from counting as
// a regional club.
bool por_in_regional_record(int32_t division) {
  for (int g = 0; g < 3; ++g)
    if (POR_SECOND_B::group_record(g) >= 0 && division == POR_SECOND_B::group_record(g)) return true;
  return false;
}
}  // namespace

int16_t POR_PRM::division_size(int16_t) { return prm_rules().base.clubs; }

POR_PRM::POR_PRM(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, prm_rules(), 0) { construct(); }

std::unique_ptr<STAGE_CALENDAR> POR_PRM::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kPorPrmRounds, 34, year, kPorPrmSlots, kPorPrmSlotKind, 0) : nullptr;
}

// Each record is paired with the table of the same group number. Returns 0 without touching an
// outcome when the second division or the second division B is missing.
int POR_PRM::fix_b_team_outcomes() {
  POR_SECOND_B* level = por_second_b_level();
  LEAGUE* second = nat_division(idx::PORTUGUESE_SECOND_DIVISION);
  if (!level || !second) return 0;
  NAT_B_TEAM_CHAIN chain{this, second, idx::PORTUGUESE_SECOND_DIVISION_B, {}, 1, kPorPrmSource};
  for (int g = 0; g < 3; ++g) chain.groups.push_back({POR_SECOND_B::group_record(g), level->group_table(g)});
  return nat_fix_b_team_outcomes(chain);
}

// POR_SECOND_B::is_complete asks this before it settles the B teams, since a correction at one
// level depends on the final tables of the others.
bool POR_PRM::chain_tables_final() {
  LEAGUE* second = nat_division(idx::PORTUGUESE_SECOND_DIVISION);
  return season_complete && second && second->season_complete;
}

// Positions are stored for each table before its clubs are moved. The argument is ignored. Without
// a second division only this table's positions are stored and nobody moves.
void POR_PRM::promote_and_relegate(int) {
  LEAGUE* second = nat_division(idx::PORTUGUESE_SECOND_DIVISION);
  store_positions();
  if (!second) return;
  second->store_positions();
  move_clubs_between(this, second, 1, 1, -1, -1);
  const std::vector<LEAGUE*> groups = por_second_b_groups(por_second_b_level());
  for (LEAGUE* g : groups) g->store_positions();
  // The second division's relegated clubs pair with the North's winner, then the Central's
  // and the South's.
  for (LEAGUE* g : groups) move_clubs_between(second, g, 1, 1, -1, -1);
}

void POR_PRM::exchange_with_third_division() {
  const std::vector<LEAGUE*> groups = por_second_b_groups(por_second_b_level());
  if (groups.empty()) return;
  std::vector<CLUB*> candidates;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    if (club->nation == idx::PORTUGAL &&
        (club->division == idx::PORTUGUESE_THIRD_DIVISION || club->division == idx::A_LOWER_DIVISION))
      candidates.push_back(club);
  }
  // Checked before anyone is relegated, so with no club to come up the groups keep the clubs they
  // have.
  if (candidates.empty()) {
    report_failure(kPorPrmSource, __LINE__, "no club below the second division B");
    return;
  }
  // The count that went down sets how many come up; three full groups have 3 x 4 = 12 relegation
  // places. The candidates were collected beforehand, so a club relegated here cannot return at
  // once.
  const int down = nat_relegate_to_pool(this, groups, idx::PORTUGUESE_THIRD_DIVISION, true);
  nat_promote_from_pool(this, candidates, down, idx::PORTUGUESE_SECOND_DIVISION_B, true, kPorPrmSource);
}

// A club belongs to the level if its division is the level's own record or one of the regional
// ones. The sorted list is cut from the south: 20 clubs to South, 19 to Central, and the last
// block, whose limit is the whole level, takes the remaining 20. With fewer than 59 clubs the
// blocks are still assigned, but the result is false.
bool POR_PRM::regroup_second_b() {
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(clubs.size()) < POR_SECOND_B_CLUBS; ++c)
    if (db_clubs[c].division == idx::PORTUGUESE_SECOND_DIVISION_B || por_in_regional_record(db_clubs[c].division))
      clubs.push_back(&db_clubs[c]);
  nat_sort_by_coordinate(clubs.begin(), clubs.end(), true);
  nat_assign_blocks(clubs, {{POR_SECOND_B::group_record(2), 20}, {POR_SECOND_B::group_record(1), 19},
                            {POR_SECOND_B::group_record(0), POR_SECOND_B_CLUBS}});
  return static_cast<int>(clubs.size()) == POR_SECOND_B_CLUBS;
}

void POR_PRM::exchange_with_lower_level() {
  LEAGUE* second = nat_division(idx::PORTUGUESE_SECOND_DIVISION);
  if (!second || !second->rows) return;
  std::vector<CLUB*> candidates;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].nation == idx::PORTUGAL && por_in_regional_record(db_clubs[c].division)) candidates.push_back(&db_clubs[c]);
  // A B team whose first team has come down to its division goes down too.
  for (int i = 0; i < second->team_count; ++i) {
    // promote_and_relegate has already run, so the first team's division is the one it will play
    // in next season. A B team that has itself moved to the premier division is left alone.
    CLUB* b_team = club_at(second->rows[i].club);
    CLUB* first = nullptr;
    if (!nat_is_b_team(b_team, &first) || first->division != idx::PORTUGUESE_SECOND_DIVISION ||
        b_team->division == idx::PORTUGUESE_PREMIER_DIVISION)
      continue;
    second->rows[i].outcome = ROW_RELEGATED;
    second->send_b_team_relegation_news(record(), b_team, first, 1);
  }
  int down = 0;
  // Counted after the B teams are marked, so they need replacements too: three relegated clubs and
  // one such B team make four.
  for (int i = 0; i < second->team_count; ++i) down += second->rows[i].outcome == ROW_RELEGATED ? 1 : 0;
  // With too few clubs to come up, the best placed of the relegated stay, so the division
  // keeps its size.
  if (static_cast<int>(candidates.size()) < down) {
    report_failure(kPorPrmSource, __LINE__, "too few clubs in the regional records to replace the relegated");
    int reprieve = down - static_cast<int>(candidates.size());
    // Rows need not stand in table order, so each position is searched for from 0, the best,
    // downwards. With four going down and two candidates, the two best placed relegated clubs are
    // reprieved; B teams are passed over.
    for (int p = 0; p < second->team_count && reprieve > 0; ++p)
      for (int i = 0; i < second->team_count; ++i)
        if (second->rows[i].position == p && second->rows[i].outcome == ROW_RELEGATED && !nat_is_b_team(club_at(second->rows[i].club))) {
          second->rows[i].outcome = ENG_ROW_REPRIEVED;
          --reprieve;
        }
  }
  const int moved = nat_relegate_to_pool(this, {second}, idx::PORTUGUESE_SECOND_DIVISION_B_NORTH, false);
  nat_promote_from_pool(this, candidates, moved, idx::PORTUGUESE_SECOND_DIVISION, false, kPorPrmSource);
}

// The order matters. B-team outcomes are corrected before any move reads them, and the regrouping
// comes after both exchanges so that it sees the level's final set of clubs. The lower divisions
// start their editions only after this one has started.
void POR_PRM::next_edition() {
  results_recorded = 0;
  POR_SECOND_B* level = por_second_b_level();
  if (level) fix_b_team_outcomes();
  promote_and_relegate(1);
  if (level) {
    exchange_with_third_division();
    regroup_second_b();
  } else {
    exchange_with_lower_level();
  }
  if (!start_next_year(false)) return;
  if (LEAGUE* second = nat_division(idx::PORTUGUESE_SECOND_DIVISION)) second->next_edition();
  if (level) level->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
