/*
 * Builds six awards from a table and decides the yearly ones on 30 May, when both divisions' teams
 * of the year are picked too. The constructor binds the rows by position, and the other methods
 * reach an award through that position, so row order and the numbers used here must change
 * together. Daily and match work then passes to the base class.
 */
#include "award/turkey_awards.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kTurkeyPlayer = 1, kTurkeyManager = 0;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kTurkeyRows[] = {
    {'Y', &idx::TURKISH_PLAYER_OF_THE_YEAR, nullptr, 3000, 1500, 0, 0, 0, 0, 0, kTurkeyPlayer},
    {'Y', &idx::TURKISH_MANAGER_OF_THE_YEAR, nullptr, 2000, 1000, 0, 0, 0, 0, 0, kTurkeyManager},
    {'T', &idx::TURKISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::TURKISH_FIRST_DIVISION, 0, 0, 0, 0, 0, 0, 0, kTurkeyPlayer},
    {'T', &idx::TURKISH_FIRST_DIVISION_TEAM_OF_THE_YEAR, &idx::TURKISH_FIRST_DIVISION, 0, 0, 0, 0, 0, 0, 0, kTurkeyPlayer},
    {'T', &idx::TURKISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::TURKISH_SECOND_DIVISION, 0, 0, 0, 0, 0, 0, 0, kTurkeyPlayer},
    {'T', &idx::TURKISH_SECOND_DIVISION_TEAM_OF_THE_YEAR, &idx::TURKISH_SECOND_DIVISION, 0, 0, 0, 0, 0, 0, 0, kTurkeyPlayer},
};
}  // namespace

TURKEY_AWARDS::TURKEY_AWARDS() : NATION_AWARDS(TURKEY_AWARDS_SLOT, AWARDS_OF_NATION, idx::TURKEY) {
  build_awards(kTurkeyRows, static_cast<int>(std::size(kTurkeyRows)));
}

void TURKEY_AWARDS::process_day(const DATE& today) {
  // Months count from 0, so 4 is May.
  if (is_day(today, 30, 4)) {
    choose_from_player_stats(today, bound<YEAR_AWARD>(0), -1, -1, -1, idx::TURKEY, -1, 0, 17);
    // The manager is judged on the first division although his row names no competition, so this
    // waits for that league to run; the player's choice above does not.
    if (runs_as_league(idx::TURKISH_FIRST_DIVISION)) choose_manager_of_year(idx::TURKISH_FIRST_DIVISION, today, bound<YEAR_AWARD>(1));
    if (runs_as_league(idx::TURKISH_FIRST_DIVISION)) team_from_comp_stats(idx::TURKISH_FIRST_DIVISION, bound<TEAM_AWARD>(3));
    if (runs_as_league(idx::TURKISH_SECOND_DIVISION)) team_from_comp_stats(idx::TURKISH_SECOND_DIVISION, bound<TEAM_AWARD>(5));
  }
  NATION_AWARDS::process_day(today);
}

void TURKEY_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

// Positions 2 and 4 are the weekly teams; the yearly ones at 3 and 5 are filled in process_day.
void TURKEY_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {2, 4}); }
