/*
 * Stands in for the level below the Spanish second division when the lower leagues are not played.
 * It is a full league with a table and a calendar, but its clubs stay under other division records
 * and belong to it only through their group field. The constructor restores a saved level or
 * starts a new one, and both it and next_edition() build an edition through start_placeholder().
 * SPA_FIRST owns the object and takes clubs from its table to fill the second division.
 */
#include "comp/leagues/spa_lower.h"

#include "comp/comp_util.h"
#include "comp/leagues/spa_second.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kSpaLowerSource = "spa_lower";
constexpr int kSpaLowerCandidates = 100;
constexpr uint8_t kSpaLowerNoBody = 255;
constexpr int8_t kSpaL1 = SPA_ONE_SLOT, kSpaLNo = SPA_NO_SLOTS;

NAT_DIVISION_RULES lower_rules() {
  return {{kSpaLowerSource, SPA_LOWER_CLUBS, 2, 2, 4, &idx::SPANISH_FIRST_DIVISION, nullptr, false, false, -1, -1, 0, 0, 0,
           false},
          kSpaLowerNoBody, 7, 3, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_PLAIN_ORDER, -1, NAT_SCAN::stop, false};
}

// Odd years; the holiday round is round 21 (index 20). The round of 2 September falls on the
// Sunday of the round of 30 August in some years, so it is played on the Wednesday nearest.
const NAT_ROUND_ROW kSpaLowerOdd[41] = {
    {16, AUG, ENG_SUN, AFT, kSpaL1},  {23, AUG, ENG_SUN, AFT, kSpaL1},  {26, AUG, ENG_WED, EVE, kSpaLNo}, {30, AUG, ENG_SUN, AFT, kSpaL1},
    {2, SEP, ENG_WED, EVE, kSpaLNo},  {13, SEP, ENG_SUN, AFT, kSpaL1},  {20, SEP, ENG_SUN, AFT, kSpaL1},  {27, SEP, ENG_SUN, AFT, kSpaL1},
    {4, OCT, ENG_SUN, AFT, kSpaL1},   {11, OCT, ENG_SUN, AFT, kSpaL1},  {18, OCT, ENG_SUN, AFT, kSpaL1},  {25, OCT, ENG_SUN, AFT, kSpaL1},
    {1, NOV, ENG_SUN, AFT, kSpaL1},   {8, NOV, ENG_SUN, AFT, kSpaL1},   {15, NOV, ENG_SUN, AFT, kSpaL1},  {22, NOV, ENG_SUN, AFT, kSpaL1},
    {29, NOV, ENG_SUN, AFT, kSpaL1},  {6, DEC, ENG_SUN, AFT, kSpaL1},   {13, DEC, ENG_SUN, AFT, kSpaL1},  {20, DEC, ENG_SUN, AFT, kSpaL1},
    {3, JAN, ENG_SUN, AFT, kSpaL1},   {10, JAN, ENG_SUN, AFT, kSpaL1},  {17, JAN, ENG_SUN, AFT, kSpaL1},  {24, JAN, ENG_SUN, AFT, kSpaL1},
    {31, JAN, ENG_SUN, AFT, kSpaL1},  {7, FEB, ENG_SUN, AFT, kSpaL1},   {14, FEB, ENG_SUN, AFT, kSpaL1},  {21, FEB, ENG_SUN, AFT, kSpaL1},
    {28, FEB, ENG_SUN, AFT, kSpaL1},  {7, MAR, ENG_SUN, AFT, kSpaL1},   {14, MAR, ENG_SUN, AFT, kSpaL1},  {21, MAR, ENG_SUN, AFT, kSpaL1},
    {28, MAR, ENG_SUN, AFT, kSpaL1},  {4, APR, ENG_SUN, AFT, kSpaL1},   {11, APR, ENG_SUN, AFT, kSpaL1},  {14, APR, ENG_WED, EVE, kSpaLNo},
    {18, APR, ENG_SUN, AFT, kSpaL1},  {25, APR, ENG_SUN, AFT, kSpaL1},  {2, MAY, ENG_SUN, AFT, kSpaL1},   {9, MAY, ENG_SUN, AFT, kSpaL1},
    {16, MAY, ENG_SUN, AFT, kSpaL1},
};

bool in_second_division_b_record(const CLUB& club) {
  return (idx::SPANISH_SECOND_DIVISION_B1 >= 0 && club.division == idx::SPANISH_SECOND_DIVISION_B1) ||
         (idx::SPANISH_SECOND_DIVISION_B2 >= 0 && club.division == idx::SPANISH_SECOND_DIVISION_B2) ||
         (idx::SPANISH_SECOND_DIVISION_B3 >= 0 && club.division == idx::SPANISH_SECOND_DIVISION_B3) ||
         (idx::SPANISH_SECOND_DIVISION_B4 >= 0 && club.division == idx::SPANISH_SECOND_DIVISION_B4);
}
}  // namespace

SPA_LOWER::SPA_LOWER(int16_t year) : NAT_LEAGUE(year, comp_at(idx::SPANISH_LOWER_DIVISION), lower_rules(), 0) {
  // Its clubs play under other records, so it starts whether or not its own record holds any.
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  parent_stage = -1;
  last_stage = -1;
  if (record()) start_placeholder();
}

bool SPA_LOWER::start_placeholder() {
  complete = false;
  match_rounds = -1;
  season_complete = 0;
  results_recorded = 0;
  // The steps run in this order and stop at the first failure. complete turns true only after the
  // last one, so a half-built edition does not pass for a finished one.
  if (setup_edition() != 1 || !fill_table() || !build_schedule()) {
    report_failure(kSpaLowerSource, __LINE__, "the lower level could not start its edition");
    return false;
  }
  complete = true;
  return true;
}

void SPA_LOWER::next_edition() {
  results_recorded = 0;
  free_table();
  calendar.clear();
  calendar_count = 0;
  free_stages();
  // The year goes up before the start because get_calendar() picks the even or odd calendar by it.
  // The old table, calendar and stages have been dropped by then.
  ++year;
  last_stage = -1;
  if (start_placeholder() && officials_manager) officials_manager->renew_referees(record());
}

std::unique_ptr<STAGE_CALENDAR> SPA_LOWER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  if (year % 2 == 0) return spa_second_even_calendar(year, kSpaLowerSource);
  // The 41 rows and the holiday round give 42 rounds. Index 20 puts that round after the 20 rows
  // that end on 20 December and before the one of 3 January.
  return spa_league_calendar(kSpaLowerOdd, 41, year, 20, false, SPA_ONE_SLOT, 0, kSpaLowerSource);
}

std::vector<CLUB*> SPA_LOWER::table_clubs() {
  const int32_t end = db_club_count - db_nation_club_count;
  for (int32_t c = 0; c < end; ++c)
    if (db_clubs[c].division == idx::SPANISH_LOWER_DIVISION) db_clubs[c].division = idx::A_LOWER_DIVISION;
  std::vector<CLUB*> table;
  // The B teams of the first division's clubs, then of the second's; every other club
  // below the two divisions leaves the placeholder.
  for (const int32_t above : {idx::SPANISH_FIRST_DIVISION, idx::SPANISH_SECOND_DIVISION})
    for (int32_t c = 0; c < end; ++c) {
      CLUB& club = db_clubs[c];
      if (club.nation != idx::SPAIN || club.division == idx::SPANISH_FIRST_DIVISION ||
          club.division == idx::SPANISH_SECOND_DIVISION)
        continue;
      CLUB* first = nullptr;
      // A club taken in the first pass has to be recognised in the second, where its first team no
      // longer matches above and its group would be reset to -1. Its division is not touched in
      // either pass.
      const bool listed = std::find(table.begin(), table.end(), &club) != table.end();
      if (!listed && nat_is_b_team(&club, &first) && first->division == above &&
          static_cast<int>(table.size()) < SPA_LOWER_CLUBS) {
        table.push_back(&club);
        club.group = idx::SPANISH_LOWER_DIVISION;
      } else if (!listed) {
        club.group = -1;
      }
    }
  std::vector<CLUB*> candidates;
  for (int32_t c = 0; c < end && static_cast<int>(candidates.size()) < kSpaLowerCandidates; ++c) {
    CLUB& club = db_clubs[c];
    const bool below = in_second_division_b_record(club) || (club.nation == idx::SPAIN && club.division == idx::A_LOWER_DIVISION);
    // Clubs with a linked club are left out here, as B teams come in by the passes above. The scan
    // goes in database order and ends at 100 candidates.
    if (below && !linked_club(&club, nullptr, 0)) candidates.push_back(&club);
  }
  const int free_rows = SPA_LOWER_CLUBS - static_cast<int>(table.size());
  // Too few candidates are all used unshuffled, and the table stays short. Otherwise the shuffled
  // order decides, since the loop below takes clubs from the front: with 5 B teams placed,
  // SPA_LOWER_CLUBS - 5 rows are left to fill.
  if (static_cast<int>(candidates.size()) < free_rows) {
    report_failure(kSpaLowerSource, __LINE__, "too few clubs for the lower level");
  } else if (free_rows > 0) {
    seed_and_shuffle_teams(candidates.data(), static_cast<int16_t>(candidates.size()), static_cast<int16_t>(free_rows));
  }
  for (CLUB* club : candidates) {
    if (static_cast<int>(table.size()) >= SPA_LOWER_CLUBS) break;
    table.push_back(club);
    club->group = idx::SPANISH_LOWER_DIVISION;
  }
  return table;
}
