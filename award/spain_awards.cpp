/*
 * Decides the Spanish awards of the season on one day and leaves matches and other daily work to
 * NATION_AWARDS. The manager and the player of the year belong to no competition in the table, yet
 * both are chosen from the First Division, so they depend on it running as a league. The remaining
 * season awards are chosen from their own division. Positions are rows of kSpainRows and have to
 * follow its order.
 */
#include "award/spain_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kSpainRows[] = {
    {'Y', &idx::SPANISH_MANAGER_OF_THE_YEAR, nullptr, 6000, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 0
    {'Y', &idx::SPANISH_PLAYER_OF_THE_YEAR, nullptr, 8000, 4500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'T', &idx::SPANISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::SPANISH_FIRST_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'Y', &idx::SPANISH_FIRST_DIVISION_TOP_GOALSCORER, &idx::SPANISH_FIRST_DIVISION, 8000, 5500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 3
    {'Y', &idx::SPANISH_FIRST_DIVISION_GOALKEEPER_OF_THE_YEAR, &idx::SPANISH_FIRST_DIVISION, 6000, 3000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 4
    {'T', &idx::SPANISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::SPANISH_SECOND_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 5
    {'Y', &idx::SPANISH_SECOND_DIVISION_TOP_GOALSCORER, &idx::SPANISH_SECOND_DIVISION, 4000, 2700, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 6
    {'Y', &idx::SPANISH_SECOND_DIVISION_GOALKEEPER_OF_THE_YEAR, &idx::SPANISH_SECOND_DIVISION, 3000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 7
};
}  // namespace

SPAIN_AWARDS::SPAIN_AWARDS() : NATION_AWARDS(SPAIN_AWARDS_SLOT, AWARDS_OF_NATION, idx::SPAIN) {
  // There are no monthly rows, so unlike the Scottish list no month's ratings are created.
  build_awards(kSpainRows, static_cast<int>(std::size(kSpainRows)));
}

void SPAIN_AWARDS::process_day(const DATE& today) {
  // Month 5 counted from 0 is June.
  if (is_day(today, 16, 5)) {
    // Each award asks on its own whether its division runs as a league, so a missing Second
    // Division costs only positions 6 and 7, while a missing First Division costs 0, 1, 3 and 4.
    if (runs_as_league(idx::SPANISH_FIRST_DIVISION))
      choose_manager_of_year(idx::SPANISH_FIRST_DIVISION, today, bound<YEAR_AWARD>(0));
    // The top goalscorers are compared by figure 2, with no age limit and no restriction on
    // playing position.
    if (runs_as_league(idx::SPANISH_FIRST_DIVISION))
      choose_from_comp_stats(idx::SPANISH_FIRST_DIVISION, today, bound<YEAR_AWARD>(3), -1, 0, 2);
    if (runs_as_league(idx::SPANISH_SECOND_DIVISION))
      choose_from_comp_stats(idx::SPANISH_SECOND_DIVISION, today, bound<YEAR_AWARD>(6), -1, 0, 2);
    // The goalkeepers by their per-game figure.
    if (runs_as_league(idx::SPANISH_FIRST_DIVISION))
      choose_from_comp_stats(idx::SPANISH_FIRST_DIVISION, today, bound<YEAR_AWARD>(4), -1, 1, 18);
    // The 1 before the figure is the position mask that keeps the choice to goalkeepers; the other
    // choices here pass 0 for no restriction.
    if (runs_as_league(idx::SPANISH_SECOND_DIVISION))
      choose_from_comp_stats(idx::SPANISH_SECOND_DIVISION, today, bound<YEAR_AWARD>(7), -1, 1, 18);
    // The player of the year, of no competition, is the First Division's best-rated.
    if (runs_as_league(idx::SPANISH_FIRST_DIVISION))
      choose_from_comp_stats(idx::SPANISH_FIRST_DIVISION, today, bound<YEAR_AWARD>(1), -1, 0, 17);
  }
  NATION_AWARDS::process_day(today);
}

void SPAIN_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

// The team of the week rows of the two divisions.
void SPAIN_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {2, 5}); }
