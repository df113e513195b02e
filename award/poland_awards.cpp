/*
 * Lays out Poland's awards as one table and decides them through the helpers of NATION_AWARDS. An
 * award is known by its row number, so the positions written in process_day, on_new_month,
 * refresh_team_award and age_limit have to follow the table. The constructor builds the awards and
 * the month's ratings; the season's awards are chosen on one day in May, the managers of the month
 * in on_new_month.
 */
#include "award/poland_awards.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kPolandPlayer = 1, kPolandManager = 0;
constexpr int kPolandYoungAge = 21;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kPolandRows[] = {
    {'T', &idx::POLISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::POLISH_FIRST_DIVISION, 0, 0, 1, 0, 0, 0, 0, kPolandPlayer},
    {'Y', &idx::POLISH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, &idx::POLISH_FIRST_DIVISION, 3000, 0, 1, 0, 0, 0, 0, kPolandPlayer},
    {'Y', &idx::POLISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, &idx::POLISH_FIRST_DIVISION, 2000, 0, 1, 0, 0, 0, 0, kPolandPlayer},
    {'Y', &idx::POLISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, &idx::POLISH_FIRST_DIVISION, 2500, 1200, 1, 0, 0, 0, 0, kPolandManager},
    {'M', &idx::POLISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, &idx::POLISH_FIRST_DIVISION, 2000, 1000, 0, 6, 0, 4, 1, kPolandManager},
    {'T', &idx::POLISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::POLISH_SECOND_DIVISION, 0, 0, 1, 0, 0, 0, 0, kPolandPlayer},
    {'Y', &idx::POLISH_SECOND_DIVISION_PLAYER_OF_THE_YEAR, &idx::POLISH_SECOND_DIVISION, 2000, 0, 1, 0, 0, 0, 0, kPolandPlayer},
    {'Y', &idx::POLISH_SECOND_DIVISION_YOUNG_PLAYER_OF_YEAR, &idx::POLISH_SECOND_DIVISION, 1000, 0, 1, 0, 0, 0, 0, kPolandPlayer},
    {'Y', &idx::POLISH_SECOND_DIVISION_MANAGER_OF_THE_YEAR, &idx::POLISH_SECOND_DIVISION, 1500, 1000, 1, 0, 0, 0, 0, kPolandManager},
    {'M', &idx::POLISH_SECOND_DIVISION_MANAGER_OF_THE_MONTH, &idx::POLISH_SECOND_DIVISION, 1000, 500, 0, 6, 0, 4, 1, kPolandManager},
};
}  // namespace

POLAND_AWARDS::POLAND_AWARDS() : NATION_AWARDS(POLAND_AWARDS_SLOT, AWARDS_OF_NATION, idx::POLAND) {
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kPolandRows, static_cast<int>(std::size(kPolandRows)));
}

void POLAND_AWARDS::process_day(const DATE& today) {
  // Months count from 0, so this is 30 May.
  if (is_day(today, 30, 4)) {
    const int32_t divisions[2] = {idx::POLISH_FIRST_DIVISION, idx::POLISH_SECOND_DIVISION};
    for (int d = 0; d < 2; ++d) {
      if (!runs_as_league(divisions[d])) continue;
      // Each division has five rows, its team of the week first: d = 0 gives positions 1, 2 and 3
      // for the player, young player and manager, d = 1 gives 6, 7 and 8.
      const int first = 1 + 5 * d;
      choose_from_comp_stats(divisions[d], today, bound<YEAR_AWARD>(first), -1, 0, 17);
      choose_from_comp_stats(divisions[d], today, bound<YEAR_AWARD>(first + 1), kPolandYoungAge, 0, 17);
      choose_manager_of_year(divisions[d], today, bound<YEAR_AWARD>(first + 2));
    }
  }
  // The two monthly rows, the same pair that on_new_month names.
  new_season_rollover(today, {4, 9});
  NATION_AWARDS::process_day(today);
}

void POLAND_AWARDS::on_new_month() {
  manager_of_the_month(4);
  manager_of_the_month(9);
}

void POLAND_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {0, 5}); }

// The young player rows; the limit must agree with the one process_day passes for them, and -1
// stands for no limit.
int POLAND_AWARDS::age_limit(int position) const { return position == 2 || position == 7 ? kPolandYoungAge : -1; }
