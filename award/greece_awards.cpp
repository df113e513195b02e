/*
 * Builds ten awards from one table and decides the yearly ones on a single day. A row's index is
 * the award's position, and bound<>() and refresh_teams_of_week() get these positions as plain
 * numbers, so moving a row means changing process_day and refresh_team_award as well. The two
 * national awards come first, then four rows for each division in the same order.
 */
#include "award/greece_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kGreecePlayer = 1, kGreeceManager = 0;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kGreeceRows[] = {
    {'Y', &idx::GREEK_PLAYER_OF_THE_YEAR, nullptr, 4000, 2000, 1, 0, 0, 0, 0, kGreecePlayer},
    {'Y', &idx::GREEK_FOREIGN_PLAYER_OF_THE_YEAR, nullptr, 4000, 2000, 1, 0, 0, 0, 0, kGreecePlayer},
    {'T', &idx::GREEK_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::GREEK_PREMIER_DIVISION, 0, 0, 1, 0, 0, 0, 0, kGreecePlayer},
    {'Y', &idx::GREEK_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, &idx::GREEK_PREMIER_DIVISION, 2000, 1000, 1, 0, 0, 0, 0, kGreecePlayer},
    {'Y', &idx::GREEK_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, &idx::GREEK_PREMIER_DIVISION, 2000, 1000, 1, 0, 0, 0, 0, kGreeceManager},
    {'Y', &idx::GREEK_PREMIER_DIVISION_TOP_GOALSCORER, &idx::GREEK_PREMIER_DIVISION, 2000, 1000, 1, 0, 0, 0, 0, kGreecePlayer, 1},
    {'T', &idx::GREEK_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::GREEK_SECOND_DIVISION, 0, 0, 1, 0, 0, 0, 0, kGreecePlayer},
    {'Y', &idx::GREEK_SECOND_DIVISION_PLAYER_OF_THE_YEAR, &idx::GREEK_SECOND_DIVISION, 1000, 500, 1, 0, 0, 0, 0, kGreecePlayer},
    {'Y', &idx::GREEK_SECOND_DIVISION_MANAGER_OF_THE_YEAR, &idx::GREEK_SECOND_DIVISION, 1000, 500, 1, 0, 0, 0, 0, kGreeceManager},
    {'Y', &idx::GREEK_SECOND_DIVISION_TOP_GOALSCORER, &idx::GREEK_SECOND_DIVISION, 1000, 500, 1, 0, 0, 0, 0, kGreecePlayer, 1},
};
}  // namespace

GREECE_AWARDS::GREECE_AWARDS() : NATION_AWARDS(GREECE_AWARDS_SLOT, AWARDS_OF_NATION, idx::GREECE) {
  build_awards(kGreeceRows, static_cast<int>(std::size(kGreeceRows)));
}

void GREECE_AWARDS::process_day(const DATE& today) {
  // Months count from 0, so 4 is May.
  if (is_day(today, 30, 4)) {
    choose_from_year_ratings(today, bound<YEAR_AWARD>(0), award_manager->season_list(), idx::GREECE, -1, -1, -1, -1, 0, -1);
    choose_from_player_stats(today, bound<YEAR_AWARD>(1), idx::GREECE, -1, idx::GREECE, -1, -1, 0, 17);
    const int32_t divisions[2] = {idx::GREEK_PREMIER_DIVISION, idx::GREEK_SECOND_DIVISION};
    for (int d = 0; d < 2; ++d) {
      // A division that does not run as a league is passed over; the other is still handled.
      if (!runs_as_league(divisions[d])) continue;
      // Steps over each division's team of the week: 3, 4 and 5 are the premier player, manager
      // and top goalscorer, and d = 1 gives 7, 8 and 9 for the second division.
      const int first = 3 + 4 * d;
      choose_from_comp_stats(divisions[d], today, bound<YEAR_AWARD>(first), -1, 0, 17);
      choose_manager_of_year(divisions[d], today, bound<YEAR_AWARD>(first + 1));
      choose_from_comp_stats(divisions[d], today, bound<YEAR_AWARD>(first + 2), -1, 0, 2);
    }
  }
  // Runs every day, 30 May included, after the yearly choices.
  NATION_AWARDS::process_day(today);
}

void GREECE_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {2, 6}); }
