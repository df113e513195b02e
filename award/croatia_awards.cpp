/*
 * Holds the table of Croatia's awards and the rules for deciding them. The constructor turns the
 * rows into awards, and the other methods find them again by row index, so the numbers in
 * process_day and refresh_team_award must follow the table. The season's awards are chosen once a
 * year from each division's competition statistics, while the teams of the week are left to
 * refresh_team_award.
 */
#include "award/croatia_awards.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kCroatiaPlayer = 1;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kCroatiaRows[] = {
    {'T', &idx::CROATIAN_A1_DIVISION_TEAM_OF_THE_WEEK, &idx::CROATIAN_FIRST_DIVISION, 0, 0, 1, 0, 0, 0, 0, kCroatiaPlayer, 0, nullptr, 2},
    {'Y', &idx::CROATIAN_A1_DIVISION_PLAYER_OF_THE_YEAR, &idx::CROATIAN_FIRST_DIVISION, 1500, 800, 1, 0, 0, 0, 0, kCroatiaPlayer},
    {'Y', &idx::CROATIAN_A1_DIVISION_TOP_GOALSCORER, &idx::CROATIAN_FIRST_DIVISION, 1200, 600, 1, 0, 0, 0, 0, kCroatiaPlayer, 1},
    {'T', &idx::CROATIAN_A2A_DIVISION_TEAM_OF_THE_WEEK, &idx::CROATIAN_SECOND_DIVISION, 0, 0, 1, 0, 0, 0, 0, kCroatiaPlayer, 0, nullptr, 2},
    {'Y', &idx::CROATIAN_A2A_DIVISION_PLAYER_OF_THE_YEAR, &idx::CROATIAN_SECOND_DIVISION, 700, 400, 1, 0, 0, 0, 0, kCroatiaPlayer},
    {'Y', &idx::CROATIAN_A2A_DIVISION_TOP_GOALSCORER, &idx::CROATIAN_SECOND_DIVISION, 700, 400, 1, 0, 0, 0, 0, kCroatiaPlayer, 1},
};
}  // namespace

CROATIA_AWARDS::CROATIA_AWARDS() : NATION_AWARDS(CROATIA_AWARDS_SLOT, AWARDS_OF_NATION, idx::CROATIA) {
  build_awards(kCroatiaRows, static_cast<int>(std::size(kCroatiaRows)));
}

void CROATIA_AWARDS::process_day(const DATE& today) {
  // Months count from zero, so this is 30 May. The last argument picks the ranking: 17 takes the
  // best-rated player, 2 the top goalscorer. A division that does not run as a league is skipped,
  // so its two awards get no choice that day.
  if (is_day(today, 30, 4)) {
    if (runs_as_league(idx::CROATIAN_FIRST_DIVISION)) choose_from_comp_stats(idx::CROATIAN_FIRST_DIVISION, today, bound<YEAR_AWARD>(1), -1, 0, 17);
    if (runs_as_league(idx::CROATIAN_FIRST_DIVISION)) choose_from_comp_stats(idx::CROATIAN_FIRST_DIVISION, today, bound<YEAR_AWARD>(2), -1, 0, 2);
    if (runs_as_league(idx::CROATIAN_SECOND_DIVISION)) choose_from_comp_stats(idx::CROATIAN_SECOND_DIVISION, today, bound<YEAR_AWARD>(4), -1, 0, 17);
    if (runs_as_league(idx::CROATIAN_SECOND_DIVISION)) choose_from_comp_stats(idx::CROATIAN_SECOND_DIVISION, today, bound<YEAR_AWARD>(5), -1, 0, 2);
  }
  // The shared daily work is needed on each day, so it stays outside the date test.
  NATION_AWARDS::process_day(today);
}

void CROATIA_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {0, 3}); }
