/*
 * Handles six awards of a single division, addressed by their row number in the table. The
 * season's awards are settled on 11 May, the manager of the month when a month turns, and the team
 * of the week when it is refreshed for display. Match results pass through the shared domestic
 * handling, and the base class finishes each day.
 */
#include "award/wales_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kWalesRows[] = {
    {'T', &idx::WELSH_TEAM_OF_THE_WEEK, &idx::WELSH_PREMIER_DIVISION, 1000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 0
    {'Y', &idx::WELSH_PLAYER_OF_THE_YEAR, &idx::WELSH_PREMIER_DIVISION, 1500, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'Y', &idx::WELSH_YOUNG_PLAYER_OF_THE_YEAR, &idx::WELSH_PREMIER_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'Y', &idx::WELSH_TOP_GOALSCORER, &idx::WELSH_PREMIER_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 3
    {'Y', &idx::WELSH_MANAGER_OF_THE_YEAR, &idx::WELSH_PREMIER_DIVISION, 2500, 1200, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 4
    {'M', &idx::WELSH_MANAGER_OF_THE_MONTH, &idx::WELSH_PREMIER_DIVISION, 2000, 1000, 0, 7, 0, 3, 1, WHO_MANAGER},  // 5
};
constexpr int kWelshYoungAge = 21;
}  // namespace

WALES_AWARDS::WALES_AWARDS() : NATION_AWARDS(WALES_AWARDS_SLOT, AWARDS_OF_NATION, idx::WALES) {
  // Monthly ratings are switched on and created here because the award at position 5 is decided
  // month by month.
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kWalesRows, static_cast<int>(std::size(kWalesRows)));
}

void WALES_AWARDS::process_day(const DATE& today) {
  // Month 4 counted from 0 is May.
  if (is_day(today, 11, 4)) {
    // Each choice repeats the league test, so none is made in a game where the division does not
    // run as a league.
    if (runs_as_league(idx::WELSH_PREMIER_DIVISION))
      choose_from_comp_stats(idx::WELSH_PREMIER_DIVISION, today, bound<YEAR_AWARD>(1), -1, 0, 17);
    if (runs_as_league(idx::WELSH_PREMIER_DIVISION))
      choose_from_comp_stats(idx::WELSH_PREMIER_DIVISION, today, bound<YEAR_AWARD>(3), -1, 0, 2);
    // Position 2 is the young player, the one choice here limited by age.
    if (runs_as_league(idx::WELSH_PREMIER_DIVISION))
      choose_from_comp_stats(idx::WELSH_PREMIER_DIVISION, today, bound<YEAR_AWARD>(2), kWelshYoungAge, 0, 17);
    if (runs_as_league(idx::WELSH_PREMIER_DIVISION))
      choose_manager_of_year(idx::WELSH_PREMIER_DIVISION, today, bound<YEAR_AWARD>(4));
  }
  // Called daily, after any decisions of the day, for the monthly award at position 5.
  new_season_rollover(today, {5});
  NATION_AWARDS::process_day(today);
}

void WALES_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

void WALES_AWARDS::on_new_month() { manager_of_the_month(5); }

void WALES_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {0}); }

// Must agree with the age passed in process_day for the same position; -1 stands for no limit.
int WALES_AWARDS::age_limit(int position) const {
  switch (position) {
    case 2:
      return kWelshYoungAge;
    default:
      return -1;
  }
}
