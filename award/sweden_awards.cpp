/*
 * Decides Sweden's awards at the end of the calendar year in which its season is played. The
 * sources differ: the manager and the top goalscorer come from the Premier Division, the two
 * player awards from the ratings list held by award_manager, and the four positional awards from
 * player statistics across the nation. Only the first two depend on the Premier Division running
 * as a league. Positions are rows of kSwedenRows.
 */
#include "award/sweden_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kSwedenPlayer = 1, kSwedenManager = 0;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kSwedenRows[] = {
    {'Y', &idx::SWEDISH_MANAGER_OF_THE_YEAR, nullptr, 4000, 500, 1, 0, 0, 0, 0, kSwedenManager},
    {'Y', &idx::SWEDISH_PLAYER_OF_THE_YEAR, nullptr, 5000, 2500, 1, 0, 0, 0, 0, kSwedenPlayer},
    {'Y', &idx::SWEDISH_FANS_PLAYER_OF_THE_YEAR, nullptr, 4500, 2500, 1, 0, 0, 0, 0, kSwedenPlayer},
    {'Y', &idx::SWEDISH_GOALKEEPER_OF_THE_YEAR, nullptr, 3000, 1000, 1, 0, 0, 0, 0, kSwedenPlayer},
    {'Y', &idx::SWEDISH_DEFENDER_OF_THE_YEAR, nullptr, 3000, 1000, 1, 0, 0, 0, 0, kSwedenPlayer},
    {'Y', &idx::SWEDISH_MIDFIELDER_OF_THE_YEAR, nullptr, 300, 1000, 1, 0, 0, 0, 0, kSwedenPlayer},
    {'Y', &idx::SWEDISH_FORWARD_OF_THE_YEAR, nullptr, 3000, 100, 1, 0, 0, 0, 0, kSwedenPlayer},
    {'T', &idx::SWEDISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::SWEDISH_PREMIER_DIVISION, 1000, 0, 1, 0, 0, 0, 0, kSwedenPlayer},
    {'Y', &idx::SWEDISH_PREMIER_DIVISION_TOP_GOALSCORER, &idx::SWEDISH_PREMIER_DIVISION, 5000, 2500, 1, 0, 0, 0, 0, kSwedenPlayer, 1},
    {'T', &idx::SWEDISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::SWEDISH_FIRST_DIVISION, 500, 0, 1, 0, 0, 0, 0, kSwedenPlayer},
};
}  // namespace

SWEDEN_AWARDS::SWEDEN_AWARDS() : NATION_AWARDS(SWEDEN_AWARDS_SLOT, AWARDS_OF_NATION, idx::SWEDEN) {
  build_awards(kSwedenRows, static_cast<int>(std::size(kSwedenRows)));
}

void SWEDEN_AWARDS::process_day(const DATE& today) {
  // Months count from 0, so this is 1 December.
  if (is_day(today, 1, 11)) {
    if (runs_as_league(idx::SWEDISH_PREMIER_DIVISION)) choose_manager_of_year(idx::SWEDISH_PREMIER_DIVISION, today, bound<YEAR_AWARD>(0));
    // Reads the list through award_manager, which therefore has to exist before days are
    // processed. The fans' award below uses the same list and differs only in the value before the
    // last, 3 instead of 0.
    choose_from_year_ratings(today, bound<YEAR_AWARD>(1), award_manager->calendar_list(), -1, -1, -1, idx::SWEDEN, -1, 0, -1);
    choose_from_year_ratings(today, bound<YEAR_AWARD>(2), award_manager->calendar_list(), -1, -1, -1, idx::SWEDEN, -1, 3, -1);
    // Position masks in the order of rows 3 to 6: goalkeeper 1, defender 6 (2 + 4), midfielder 56
    // (8 + 16 + 32) and forward 64. With p = 2 the mask 56 goes to row 5, the midfielder of the
    // year.
    const int masks[4] = {1, 6, 56, 64};
    for (int p = 0; p < 4; ++p)
      choose_from_player_stats(today, bound<YEAR_AWARD>(3 + p), -1, -1, -1, idx::SWEDEN, -1, masks[p], 17);
    if (runs_as_league(idx::SWEDISH_PREMIER_DIVISION)) choose_from_comp_stats(idx::SWEDISH_PREMIER_DIVISION, today, bound<YEAR_AWARD>(8), -1, 0, 2);
  }
  NATION_AWARDS::process_day(today);
}

void SWEDEN_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

// The team of the week rows; the top goalscorer stands between them at 8.
void SWEDEN_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {7, 9}); }
