/*
 * Runs the Finnish top league and, at its season change, moves clubs between three levels: its own
 * table, the first division's two sections and the lower pool. The constructor first folds the
 * clubs of the two section records into one first-division record, keeping the section as the
 * club's group. From then on next_edition drives the work: it exchanges clubs with the sections,
 * then with the pool, regroups the sections by latitude and starts the new season for both
 * leagues. The steps share the clubs' division and group and the outcomes marked in last season's
 * rows, so their order matters.
 */
#include "comp/leagues/fin_prm.h"

#include <algorithm>

#include "comp/cup.h"
#include "comp/leagues/fin_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kFinPrmSource = "fin_prm";
constexpr int8_t kFinPrmNoSlot = -1;

NAT_DIVISION_RULES fin_prm_rules() {
  return {{kFinPrmSource, 12, 0, 0, 1, nullptr, &idx::FINNISH_FIRST_DIVISION, true, true, -1, -1, 35000, 0, 0, false},
          FIN_LEAGUE_BODY, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

// Weekend rounds get the afternoon and the others the evening: Saturday 29 April is AFT, Wednesday
// 3 May is EVE. No round names a slot, which fits the null slot table that get_calendar passes.
#define FIN_PRM_DAY(d, m, w) {d, m, w, (w) == ENG_SAT || (w) == ENG_SUN ? AFT : EVE, kFinPrmNoSlot}
// Twelve clubs have 11 opponents each, and three meetings make 33 rounds. The club count,
// round_count and this table have to change together.
const NAT_ROUND_ROW kFinPrmRounds[33] = {
    FIN_PRM_DAY(29, APR, ENG_SAT), FIN_PRM_DAY(3, MAY, ENG_WED),  FIN_PRM_DAY(10, MAY, ENG_WED), FIN_PRM_DAY(15, MAY, ENG_MON),
    FIN_PRM_DAY(21, MAY, ENG_SUN), FIN_PRM_DAY(24, MAY, ENG_WED), FIN_PRM_DAY(28, MAY, ENG_SUN), FIN_PRM_DAY(31, MAY, ENG_WED),
    FIN_PRM_DAY(7, JUN, ENG_WED),  FIN_PRM_DAY(14, JUN, ENG_WED), FIN_PRM_DAY(19, JUN, ENG_MON), FIN_PRM_DAY(26, JUN, ENG_MON),
    FIN_PRM_DAY(3, JUL, ENG_MON),  FIN_PRM_DAY(9, JUL, ENG_SUN),  FIN_PRM_DAY(12, JUL, ENG_WED), FIN_PRM_DAY(16, JUL, ENG_SUN),
    FIN_PRM_DAY(19, JUL, ENG_WED), FIN_PRM_DAY(26, JUL, ENG_WED), FIN_PRM_DAY(30, JUL, ENG_SUN), FIN_PRM_DAY(2, AUG, ENG_WED),
    FIN_PRM_DAY(6, AUG, ENG_SUN),  FIN_PRM_DAY(13, AUG, ENG_SUN), FIN_PRM_DAY(20, AUG, ENG_SUN), FIN_PRM_DAY(27, AUG, ENG_SUN),
    FIN_PRM_DAY(6, SEP, ENG_WED),  FIN_PRM_DAY(10, SEP, ENG_SUN), FIN_PRM_DAY(17, SEP, ENG_SUN), FIN_PRM_DAY(20, SEP, ENG_WED),
    FIN_PRM_DAY(1, OCT, ENG_SUN),  FIN_PRM_DAY(15, OCT, ENG_SUN), FIN_PRM_DAY(22, OCT, ENG_SUN), FIN_PRM_DAY(25, OCT, ENG_WED),
    FIN_PRM_DAY(28, OCT, ENG_SAT),
};
#undef FIN_PRM_DAY

// Null when the object running under that record is not a FIN_FIRST, so callers test the result.
FIN_FIRST* fin_first_division() { return dynamic_cast<FIN_FIRST*>(comp_object(idx::FINNISH_FIRST_DIVISION)); }
}  // namespace

int16_t FIN_PRM::division_size(int16_t) { return fin_prm_rules().base.clubs; }

FIN_PRM::FIN_PRM(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, fin_prm_rules(), 0) {
  join_first_division_sections();
  construct();
}

// A repeated call moves nothing, because after the first no club's division names a section any
// more.
int FIN_PRM::join_first_division_sections() {
  if (idx::FINNISH_FIRST_DIVISION < 0) return 0;
  int moved = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB& club = db_clubs[c];
    // If a section's index is itself -1, a club without a division would match it; the first test
    // keeps such clubs out.
    if (club.division == -1 || (club.division != idx::FINNISH_FIRST_DIVISION_NORTH &&
                                club.division != idx::FINNISH_FIRST_DIVISION_SOUTH))
      continue;
    club.group = club.division;
    club.division = idx::FINNISH_FIRST_DIVISION;
    ++moved;
  }
  return moved;
}

int FIN_PRM::setup_edition() {
  NAT_LEAGUE::setup_edition();
  round_count = 3;
  bottom_playoff_places = 1;
  weight = 20;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> FIN_PRM::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kFinPrmRounds, 33, year, nullptr, 0, 0, JAN) : nullptr;
}

void FIN_PRM::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // The eleventh can still go down through the play-off.
  LEAGUE::set_team_outcome(club, stage, first, second, third == 11 ? 12 : third);
}

// All three tables store their positions before the first club moves. The first division's own
// rows are the northern section and the southern is a separate league, hence one exchange with
// each.
void FIN_PRM::promote_and_relegate(int) {
  FIN_FIRST* first = fin_first_division();
  store_positions();
  if (!first) return;
  first->store_positions();
  LEAGUE* south = first->southern_section();
  if (south) south->store_positions();
  move_clubs_between(this, first, 1, 1, -1, -1);
  if (south) move_clubs_between(this, south, 1, 1, -1, -1);
}

void FIN_PRM::exchange_with_lower_pool() {
  FIN_FIRST* first = fin_first_division();
  if (!first) return;
  const COMP_RECORD* division = first->record();
  // Without the play-offs (a short pool) no lower club comes up, and none goes down.
  auto* playoff = first->last_stage >= FIN_RELEGATION_PLAYOFF
                      ? dynamic_cast<CUP*>(first->get_stage(FIN_RELEGATION_PLAYOFF))
                      : nullptr;
  if (!playoff) {
    // With nobody coming up, the relegated rows of both sections are re-marked, so that later
    // readers of the outcomes find no club going down.
    for (LEAGUE* section : {static_cast<LEAGUE*>(first), first->southern_section()})
      for (int i = 0; section && section->rows && i < section->team_count; ++i)
        if (section->rows[i].outcome == ROW_RELEGATED) section->rows[i].outcome = ENG_ROW_REPRIEVED;
    return;
  }
  // A winner already in the first division keeps its place; a winner from below is moved up.
  for (int t = 0; playoff->cup_teams && t < playoff->team_count; ++t) {
    CLUB* club = playoff->team_club(t);
    if (club && playoff->cup_teams[t].status == CUP_TEAM_WINNER && club->division != first->record_id)
      change_club_division(club, division, 1);
  }
  nat_relegate_to_pool(this, {first, first->southern_section()}, idx::FINNISH_LOWER_DIVISION, true);
  for (int32_t id : first->promoted_from_lower)
    if (CLUB* club = club_at(id)) change_club_division(club, division, 1);
}

void FIN_PRM::regroup_first_division() {
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(clubs.size()) < 2 * FIN_SECTION_CLUBS;
       ++c)
    if (idx::FINNISH_FIRST_DIVISION >= 0 && db_clubs[c].division == idx::FINNISH_FIRST_DIVISION) clubs.push_back(&db_clubs[c]);
  nat_sort_by_coordinate(clubs.begin(), clubs.end(), true);
  // The numbers are running ends, not sizes: sorted places 0 to 9 go south and 10 to 19 north.
  nat_assign_blocks(clubs, {{idx::FINNISH_FIRST_DIVISION_SOUTH, FIN_SECTION_CLUBS},
                            {idx::FINNISH_FIRST_DIVISION_NORTH, 2 * FIN_SECTION_CLUBS}});
}

// The regroup waits until both exchanges have settled who is in the first division, and precedes
// that division's own next_edition so that the new sections find their groups set. If the new year
// does not start, the first division is not moved on either.
void FIN_PRM::next_edition() {
  results_recorded = 0;
  set_club_status(CLUB_PROFESSIONAL, ROW_RELEGATED, -3, 1);
  promote_and_relegate(1);
  exchange_with_lower_pool();
  regroup_first_division();
  if (!start_next_year(false)) return;
  if (FIN_FIRST* first = fin_first_division()) first->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
