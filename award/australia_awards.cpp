/*
 * Decides one league's awards of the season, the month and the week. The constructor turns the row
 * table into awards, and from then on a row's position, 0 to 8, is the handle by which the methods
 * name an award. Matches go to the shared NATION_AWARDS code, the year awards are chosen on one
 * fixed day, and the month awards are chosen when a month turns.
 */
#include "award/australia_awards.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kAustraliaPlayer = 1, kAustraliaManager = 0;
constexpr int kAustraliaYoungAge = 21;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kAustraliaRows[] = {
    {'T', &idx::AUSTRALIAN_NSL_TEAM_OF_THE_WEEK, &idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 1000, 500, 1, 0, 0, 0, 0, kAustraliaPlayer},
    {'M', &idx::AUSTRALIAN_NSL_MANAGER_OF_THE_MONTH, &idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 1500, 700, 0, 9, 0, 4, 1, kAustraliaManager},
    {'M', &idx::AUSTRALIAN_NSL_PLAYER_OF_THE_MONTH, &idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 1000, 500, 0, 9, 0, 4, 1, kAustraliaPlayer},
    {'M', &idx::AUSTRALIAN_NSL_YOUNG_PLAYER_OF_THE_MONTH, &idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 800, 400, 0, 9, 0, 4, 1, kAustraliaPlayer},
    {'Y', &idx::AUSTRALIAN_NSL_PLAYER_OF_THE_YEAR, &idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 2000, 1000, 1, 0, 0, 0, 0, kAustraliaPlayer},
    {'Y', &idx::AUSTRALIAN_NSL_YOUNG_PLAYER_OF_THE_YEAR, &idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 1500, 750, 1, 0, 0, 0, 0, kAustraliaPlayer},
    {'Y', &idx::AUSTRALIAN_NSL_GOALKEEPER_OF_THE_YEAR, &idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 1500, 750, 1, 0, 0, 0, 0, kAustraliaPlayer},
    {'Y', &idx::AUSTRALIAN_NSL_TOP_GOALSCORER, &idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 1500, 750, 1, 0, 0, 0, 0, kAustraliaPlayer, 1},
    {'Y', &idx::AUSTRALIAN_NSL_MANAGER_OF_THE_YEAR, &idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 1500, 750, 1, 0, 0, 0, 0, kAustraliaManager},
};
}  // namespace

AUSTRALIA_AWARDS::AUSTRALIA_AWARDS() : NATION_AWARDS(AUSTRALIA_AWARDS_SLOT, AWARDS_OF_NATION, idx::AUSTRALIA) {
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kAustraliaRows, static_cast<int>(std::size(kAustraliaRows)));
}

void AUSTRALIA_AWARDS::process_day(const DATE& today) {
  // The five year awards, positions 4 to 8, are decided on this one day of the year. Each choice
  // asks again whether the competition runs as a league and is skipped if it does not.
  if (is_day(today, 20, 5)) {
    const int32_t league = idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE;
    if (runs_as_league(league)) choose_from_comp_stats(league, today, bound<YEAR_AWARD>(4), -1, 0, 17);
    if (runs_as_league(league)) choose_from_comp_stats(league, today, bound<YEAR_AWARD>(5), kAustraliaYoungAge, 0, 17);
    if (runs_as_league(league)) choose_from_comp_stats(league, today, bound<YEAR_AWARD>(6), -1, 1, 17);
    if (runs_as_league(league)) choose_from_comp_stats(league, today, bound<YEAR_AWARD>(7), -1, 0, 2);
    if (runs_as_league(league)) choose_manager_of_year(league, today, bound<YEAR_AWARD>(8));
  }
  // Positions 1 to 3 are the month awards of the table.
  new_season_rollover(today, {1, 2, 3});
  NATION_AWARDS::process_day(today);
}

void AUSTRALIA_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

void AUSTRALIA_AWARDS::on_new_month() {
  manager_of_the_month(1);
  player_of_the_month(2, -1);
  player_of_the_month(3, kAustraliaYoungAge);
}

void AUSTRALIA_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {0}); }

// Positions 3 and 5 are the young players' month and year awards. The same limit is passed
// directly in on_new_month and process_day, so the three places must agree. Position 2, for one,
// gives -1, the value those calls pass where no age limit applies.
int AUSTRALIA_AWARDS::age_limit(int position) const { return position == 3 || position == 5 ? kAustraliaYoungAge : -1; }
