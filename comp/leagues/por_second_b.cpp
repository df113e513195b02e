/*
 * Plays one level as three parallel tables: the object itself is the North group, and the Central
 * and South groups are its stages 0 and 1. Group number g therefore means stage g - 1 throughout,
 * and group_table hides the difference from callers. Clubs carry the level's record as their
 * division and the regional record as their group, and the groups are filled by that pair. When
 * all tables of the pyramid are final, is_complete has POR_PRM correct the B teams once.
 */
#include "comp/leagues/por_second_b.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/league_stage.h"
#include "comp/leagues/por_prm.h"
#include "comp/leagues/por_second.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kPorSecondBSource = "por_second_b";
constexpr int16_t kPorFirstSeason = 2000;
// Indexed by group number, like the codes below, so stage i reads entry i + 1.
constexpr int16_t kPorGroupClubs[3] = {20, 19, 20};
constexpr int16_t kPorGroupCodes[3] = {POR_NORTH_CODE, POR_CENTRAL_CODE, POR_SOUTH_CODE};
constexpr int8_t kPorBNo = -1;

// Built by a call and not as a constant table, because the North record is copied by value and
// must be read when the competition is created.
NAT_DIVISION_RULES second_b_rules() {
  return {{kPorSecondBSource, 20, 1, 0, 4, &idx::PORTUGUESE_SECOND_DIVISION, nullptr, false, false, -1, -1, 0, 0, 0, false},
          POR_LEAGUE_BODY, 5, 3, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, idx::PORTUGUESE_SECOND_DIVISION_B_NORTH, NAT_SCAN::report_and_stop, false};
}

// One table serves all groups. Twenty clubs need 2 x 19 = 38 rounds; nineteen need 38 as well,
// since with an odd number one club rests in each round.
const NAT_ROUND_ROW kPorSecondBRounds[38] = {
    {29, AUG, ENG_SUN, AFT, kPorBNo}, {12, SEP, ENG_SUN, AFT, kPorBNo}, {26, SEP, ENG_SUN, AFT, kPorBNo}, {2, OCT, ENG_SAT, AFT, kPorBNo},
    {17, OCT, ENG_SUN, AFT, kPorBNo}, {24, OCT, ENG_SUN, AFT, kPorBNo}, {31, OCT, ENG_SUN, AFT, kPorBNo}, {7, NOV, ENG_SUN, AFT, kPorBNo},
    {21, NOV, ENG_SUN, AFT, kPorBNo}, {28, NOV, ENG_SUN, AFT, kPorBNo}, {4, DEC, ENG_SAT, AFT, kPorBNo},  {8, DEC, ENG_WED, EVE, kPorBNo},
    {12, DEC, ENG_SUN, AFT, kPorBNo}, {19, DEC, ENG_SUN, AFT, kPorBNo}, {2, JAN, ENG_SUN, AFT, kPorBNo},  {16, JAN, ENG_SUN, AFT, kPorBNo},
    {23, JAN, ENG_SUN, AFT, kPorBNo}, {30, JAN, ENG_SUN, AFT, kPorBNo}, {6, FEB, ENG_SUN, AFT, kPorBNo},  {13, FEB, ENG_SUN, AFT, kPorBNo},
    {20, FEB, ENG_SUN, AFT, kPorBNo}, {27, FEB, ENG_SUN, AFT, kPorBNo}, {4, MAR, ENG_SAT, AFT, kPorBNo},  {12, MAR, ENG_SUN, AFT, kPorBNo},
    {19, MAR, ENG_SUN, AFT, kPorBNo}, {26, MAR, ENG_SUN, AFT, kPorBNo}, {2, APR, ENG_SUN, AFT, kPorBNo},  {9, APR, ENG_SUN, AFT, kPorBNo},
    {16, APR, ENG_SUN, AFT, kPorBNo}, {22, APR, ENG_SAT, AFT, kPorBNo}, {30, APR, ENG_SUN, AFT, kPorBNo}, {7, MAY, ENG_SUN, AFT, kPorBNo},
    {10, MAY, ENG_WED, EVE, kPorBNo}, {14, MAY, ENG_SUN, AFT, kPorBNo}, {20, MAY, ENG_SAT, AFT, kPorBNo}, {28, MAY, ENG_SUN, AFT, kPorBNo},
    {4, JUN, ENG_SUN, AFT, kPorBNo},  {11, JUN, ENG_SUN, AFT, kPorBNo},
};
}  // namespace

// The merge has to come before construct(), so that the clubs already stand under the level's
// record when the competition is built.
POR_SECOND_B::POR_SECOND_B(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, second_b_rules(), 2) {
  // In the first season the level's clubs still play under the regional records.
  if (year == kPorFirstSeason) merge_regional_records();
  construct();
}

int32_t POR_SECOND_B::group_record(int g) {
  switch (g) {
    case 0: return idx::PORTUGUESE_SECOND_DIVISION_B_NORTH;
    case 1: return idx::PORTUGUESE_SECOND_DIVISION_B_CENTRAL;
    case 2: return idx::PORTUGUESE_SECOND_DIVISION_B_SOUTH;
    default: return -1;
  }
}

std::unique_ptr<STAGE_CALENDAR> POR_SECOND_B::get_calendar(int32_t stage) {
  if (stage < -1 || stage > 1) return nullptr;
  // Stage -1 takes the North code, stage 0 the Central and stage 1 the South.
  return nat_league_calendar(kPorSecondBRounds, 38, year, nullptr, 0, kPorGroupCodes[stage + 1]);
}

void POR_SECOND_B::merge_regional_records() {
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB& club = db_clubs[c];
    for (int g = 0; g < 3; ++g)
      if (group_record(g) >= 0 && club.division == group_record(g)) {
        // The group is saved before the division is overwritten, as it is then the only trace of
        // the club's region: a Central club ends with the Central record as group and the level's
        // record as division.
        club.group = group_record(g);
        club.division = idx::PORTUGUESE_SECOND_DIVISION_B;
      }
  }
}

// The result is the base class's answer, whatever happens to the B teams. The flag is set only
// after the correction has run, so while the higher tables are still open a later call tries
// again, and once settled it is not repeated.
bool POR_SECOND_B::is_complete(int with_stages, int outcomes) {
  const bool done = NAT_LEAGUE::is_complete(with_stages, outcomes);
  // Once every table of the pyramid is final, the B teams' corrections are settled before
  // the results are written, so the histories hold the clubs that move.
  if (done && !b_teams_settled && nat_stages_complete(this))
    if (auto* premier = dynamic_cast<POR_PRM*>(comp_object(idx::PORTUGUESE_PREMIER_DIVISION)); premier && premier->chain_tables_final()) {
      premier->fix_b_team_outcomes();
      b_teams_settled = true;
    }
  return done;
}

bool POR_SECOND_B::fill_table() {
  // A new table needs its own correction, so the flag is cleared even if the fill then fails.
  b_teams_settled = false;
  if (!NAT_LEAGUE::fill_table()) return false;
  for (int i = 0; i < 2; ++i) build_group_stage(i);
  return true;
}

// South, group 2, is asked for only once last_stage has reached 1; until then, and for a number
// outside 0 to 2, the answer is null.
LEAGUE* POR_SECOND_B::group_table(int g) {
  if (g == 0) return this;
  return g >= 1 && g <= 2 && last_stage >= g - 1 ? as_league_comp(get_stage(g - 1)) : nullptr;
}

void POR_SECOND_B::build_group_stage(int i) {
  // A group that cannot be built stays an empty slot, which counts as complete.
  last_stage = std::max(last_stage, i);
  if (!stages || i < 0 || i >= stage_capacity) {
    report_failure(kPorSecondBSource, __LINE__);
    return;
  }
  delete stages[i];
  // The slot owns its stage. It is cleared at once so that the early return below leaves it empty
  // and not pointing at the deleted stage.
  stages[i] = nullptr;
  const int16_t size = kPorGroupClubs[i + 1];
  std::vector<CLUB*> clubs =
      nat_scan_clubs(idx::PORTUGUESE_SECOND_DIVISION_B, group_record(i + 1), size, NAT_SCAN::report_and_go_on, kPorSecondBSource);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(i);
  if (!table || static_cast<int>(clubs.size()) < size) {
    report_failure(kPorSecondBSource, __LINE__, "a second division B group has too few clubs");
    return;
  }
  // One place up and four down, the same as the rules give the North group; the two must be
  // changed together.
  const int8_t places[4] = {1, 0, 0, 4};
  stages[i] = new LEAGUE_STAGE(this, size, clubs.data(), 2, record(), table->league_rounds.data(),
                               static_cast<int16_t>(table->league_rounds.size()), 3, 1, 2, tie_breaks, places, year,
                               static_cast<int8_t>(i), table->stage_code, weight, scope, 0, league_flags, -1, 0, PRIZE_NONE);
}

// All three groups are ranked into the one statistics object of the level, which is why it must
// exist first.
void POR_SECOND_B::rank_teams() {
  if (!stats) {
    report_failure(kPorSecondBSource, __LINE__);
    return;
  }
  for (int g = 0; g < 3; ++g) nat_rank_group(stats, group_table(g), 3);
}

void POR_SECOND_B::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // Place p of a group is place 3p - 2 of the level.
  auto overall = [](uint8_t p) { return p > 0 && p < 80 ? static_cast<uint8_t>(3 * p - 2) : p; };
  if (stage >= -1 && stage <= 1)
    LEAGUE::set_team_outcome(club, stage, overall(first), overall(second), overall(third));
  else
    LEAGUE::set_team_outcome(club, stage, first, second, third);
}

// Lists the clubs of all the groups, North first, where the object's own rows hold only the North.
// A group without a table or rows adds nothing; full groups give 20 + 19 + 20 = 59.
int16_t POR_SECOND_B::get_team_ids(std::vector<int32_t>& ids) {
  ids.clear();
  for (int g = 0; g < 3; ++g)
    if (LEAGUE* t = group_table(g))
      // By value: the rows are packed.
      for (int i = 0; t->rows && i < t->team_count; ++i) ids.push_back(int32_t{t->rows[i].club});
  return static_cast<int16_t>(ids.size());
}
