/*
 * Runs the 18-club top division and, at the season change, moves clubs between it, the second
 * division, the two regional groups and the pool below them. next_edition() drives it all in a
 * fixed order: B teams, promotion and relegation, the regional level's exchange with the pool, the
 * new split into groups, and only then the new editions. The moves work on the ended season's
 * tables and write each club's division and group. Where the regional level has no league object,
 * a simpler exchange takes the place of the table-based one.
 */
#include "comp/leagues/ger_first.h"

#include <algorithm>

#include "comp/leagues/ger_regional.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kGerFirstSource = "ger_first";
// Two groups of 18, the sizes that regroup_regional() asks for.
constexpr int kGerFirstRegionalClubs = 36;
constexpr int kGerFirstPoolCandidates = 200;

NAT_DIVISION_RULES ger_first_rules() {
  return {{kGerFirstSource, 18, 0, 0, 3, nullptr, &idx::GERMAN_SECOND_DIVISION, true, false, -1, -1, 200000, 5000000, 5000000,
           false},
          GER_LEAGUE_BODY, 6, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

// A: Sunday afternoon twice, Saturday and Friday evening; B: the first three of A.
const NAT_SLOT_SET kGerFirstSlots[2] = {
    {4, {{ENG_SUN, AFT}, {ENG_SUN, AFT}, {ENG_SAT, EVE}, {ENG_FRI, EVE}}},
    {3, {{ENG_SUN, AFT}, {ENG_SUN, AFT}, {ENG_SAT, EVE}}},
};
constexpr int8_t kA = 0, kB = 1, kNo = -1;
// Eighteen clubs meeting twice need 2 x 17 = 34 rounds. Set B, the one without a Friday match,
// stands on the two Saturdays that follow a Wednesday round, 9 September and 16 December. The last
// two rounds move no match.
const NAT_ROUND_ROW kGerFirstRounds[34] = {
    {12, AUG, ENG_SAT, AFT, kA}, {19, AUG, ENG_SAT, AFT, kA}, {6, SEP, ENG_WED, EVE, kNo},  {9, SEP, ENG_SAT, AFT, kB},
    {16, SEP, ENG_SAT, AFT, kA}, {23, SEP, ENG_SAT, AFT, kA}, {30, SEP, ENG_SAT, AFT, kA}, {14, OCT, ENG_SAT, AFT, kA},
    {21, OCT, ENG_SAT, AFT, kA}, {28, OCT, ENG_SAT, AFT, kA}, {4, NOV, ENG_SAT, AFT, kA},  {11, NOV, ENG_SAT, AFT, kA},
    {18, NOV, ENG_SAT, AFT, kA}, {25, NOV, ENG_SAT, AFT, kA}, {2, DEC, ENG_SAT, AFT, kA},  {9, DEC, ENG_SAT, AFT, kA},
    {13, DEC, ENG_WED, EVE, kNo}, {16, DEC, ENG_SAT, AFT, kB}, {27, JAN, ENG_SAT, AFT, kA}, {3, FEB, ENG_SAT, AFT, kA},
    {10, FEB, ENG_SAT, AFT, kA}, {17, FEB, ENG_SAT, AFT, kA}, {24, FEB, ENG_SAT, AFT, kA}, {3, MAR, ENG_SAT, AFT, kA},
    {10, MAR, ENG_SAT, AFT, kA}, {17, MAR, ENG_SAT, AFT, kA}, {31, MAR, ENG_SAT, AFT, kA}, {7, APR, ENG_SAT, AFT, kA},
    {14, APR, ENG_SAT, AFT, kA}, {21, APR, ENG_SAT, AFT, kA}, {28, APR, ENG_SAT, AFT, kA}, {5, MAY, ENG_SAT, AFT, kA},
    {12, MAY, ENG_SAT, AFT, kNo}, {19, MAY, ENG_SAT, AFT, kNo},
};
constexpr int8_t kGerFirstSlotKind = 1;

// The cast also gives null when the object is of another type, so callers treat that like a level
// that is not there.
GER_REGIONAL* ger_regional_level() { return dynamic_cast<GER_REGIONAL*>(comp_object(idx::GERMAN_REGIONAL)); }
}  // namespace

int16_t GER_FIRST::division_size(int16_t) { return ger_first_rules().base.clubs; }

GER_FIRST::GER_FIRST(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, ger_first_rules(), 0) { construct(); }

std::unique_ptr<STAGE_CALENDAR> GER_FIRST::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kGerFirstRounds, 34, year, kGerFirstSlots, kGerFirstSlotKind, 0) : nullptr;
}

void GER_FIRST::merge_regional_divisions() {
  const int32_t groups[4] = {idx::GERMAN_REGIONAL_DIVISION_WEST_SOUTHWEST, idx::GERMAN_REGIONAL_DIVISION_EAST,
                             idx::GERMAN_REGIONAL_DIVISION_NORTH, idx::GERMAN_REGIONAL_DIVISION_SOUTH};
  if (idx::GERMAN_REGIONAL < 0) return;
  // The nation clubs stand at the end of the club table, and the bound leaves them out.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB& club = db_clubs[c];
    // An index below 0 is skipped, since it would otherwise match clubs whose division is -1. The
    // old division is kept as the group, because the regional level finds its South clubs by
    // division and group together.
    for (int32_t g : groups)
      if (g >= 0 && club.division == g) {
        club.group = g;
        club.division = idx::GERMAN_REGIONAL;
      }
  }
}

bool GER_FIRST::fill_table() {
  if (year == 2000) merge_regional_divisions();
  return NAT_LEAGUE::fill_table();
}

void GER_FIRST::relegate_b_teams() {
  GER_REGIONAL* level = ger_regional_level();
  if (!level) return;
  nat_relegate_b_teams(nat_division(idx::GERMAN_SECOND_DIVISION), nat_tables(level), idx::GERMAN_REGIONAL, kGerFirstSource);
}

void GER_FIRST::promote_and_relegate(int swap) {
  LEAGUE* second = nat_division(idx::GERMAN_SECOND_DIVISION);
  // Both tables' positions are stored before the first club moves between them.
  store_positions();
  if (second) second->store_positions();
  if (second) move_clubs_between(this, second, 1, 1, -1, -1);
  GER_REGIONAL* level = ger_regional_level();
  // The exchange with the first division is already done here. Without a regional level,
  // replace_without_regional() deals with the bottom of the second division.
  if (!second || !level) return;
  const std::vector<LEAGUE*> groups = nat_tables(level);
  for (LEAGUE* g : groups) g->store_positions();
  // The second division's relegated clubs pair with the North's promoted, then the South's.
  for (LEAGUE* g : groups) move_clubs_between(second, g, 1, swap ? swap : 1, -1, -1);
}

void GER_FIRST::refill_regional() {
  GER_REGIONAL* level = ger_regional_level();
  if (!level) return;
  std::vector<CLUB*> candidates;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(candidates.size()) < kGerFirstPoolCandidates;
       ++c) {
    CLUB* club = &db_clubs[c];
    // Only German clubs without a division or in the lower pool can come up.
    if (club->nation != idx::GERMANY || (club->division != -1 && club->division != idx::A_LOWER_DIVISION)) continue;
    // A B team is passed over while its first team plays at the regional level or below it, so it
    // can come up only under a first team in a higher division.
    CLUB* first = nullptr;
    if (nat_is_b_team(club, &first) &&
        (first->division == idx::GERMAN_REGIONAL || first->division == idx::A_LOWER_DIVISION || first->division == -1))
      continue;
    candidates.push_back(club);
  }
  // Only the first regional season has a North of 19. One club fewer then comes up: if 9 go down,
  // 8 replace them, and 37 clubs become the 36 that regroup_regional() needs.
  const bool north_of_19 = level->team_count == 19;
  const int down = nat_relegate_to_pool(this, nat_tables(level), idx::A_LOWER_DIVISION, true);
  nat_promote_from_pool(this, candidates, down - (north_of_19 ? 1 : 0), idx::GERMAN_REGIONAL, true, kGerFirstSource);
}

void GER_FIRST::replace_without_regional() {
  LEAGUE* second = nat_division(idx::GERMAN_SECOND_DIVISION);
  if (!second) return;
  std::vector<CLUB*> candidates;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == idx::GERMAN_REGIONAL && !nat_is_b_team(&db_clubs[c])) candidates.push_back(&db_clubs[c]);
  // Promotion goes first because its count decides the rest: when no club can come up, none goes
  // down and the second division keeps its size.
  if (nat_promote_from_pool(this, candidates, 4, idx::GERMAN_SECOND_DIVISION, false, kGerFirstSource) == 0) return;
  nat_relegate_to_pool(this, {second}, idx::GERMAN_REGIONAL, false);
}

bool GER_FIRST::regroup_regional() {
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(clubs.size()) < kGerFirstRegionalClubs; ++c)
    if (db_clubs[c].division == idx::GERMAN_REGIONAL) clubs.push_back(&db_clubs[c]);
  // With fewer than 36 clubs the groups stay as they were, and the season change goes on.
  if (static_cast<int>(clubs.size()) < kGerFirstRegionalClubs) {
    report_failure(kGerFirstSource, __LINE__, "too few regional clubs to regroup");
    return false;
  }
  const NAT_REGROUP rule{idx::GERMAN_REGIONAL_DIVISION_NORTH, idx::GERMAN_REGIONAL_DIVISION_SOUTH, 18, 18, true,
                         54.321, 47.55, 0.3, 0.278, 100};
  return nat_regroup(clubs, rule);
}

void GER_FIRST::next_edition() {
  results_recorded = 0;
  const bool with_regional = ger_regional_level() != nullptr;
  if (with_regional) relegate_b_teams();
  promote_and_relegate(1);
  if (with_regional)
    refill_regional();
  else
    replace_without_regional();
  // This runs with or without a regional league object, since it reads only the clubs' divisions.
  regroup_regional();
  // The club moves above are already made when this fails; the lower leagues then get no new
  // edition from here and the managers no notice.
  if (!start_next_year(false)) return;
  // Every club that plays in the second division next season is professional.
  if (LEAGUE* second = nat_division(idx::GERMAN_SECOND_DIVISION)) {
    second->set_club_status(CLUB_PROFESSIONAL, ROW_RELEGATED, -3, 1);
    second->next_edition();
  }
  if (GER_REGIONAL* level = ger_regional_level()) level->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
