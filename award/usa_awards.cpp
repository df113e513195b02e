/*
 * Runs one league's awards from a seven-row table whose positions the methods use as numbers.
 * Matches go to the shared domestic handling, a new month settles the monthly award at position 0,
 * and 25 November settles the yearly awards and the team. The daily rollover and the base class's
 * own day follow those decisions.
 */
#include "award/usa_awards.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kUsaPlayer = 1, kUsaManager = 0;
constexpr int kUsaYoungAge = 21;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kUsaRows[] = {
    {'M', &idx::MLS_PLAYER_OF_THE_MONTH, &idx::AMERICAN_MAJOR_LEAGUE, 3000, 0, 0, 3, 0, 10, 0, kUsaPlayer},
    {'Y', &idx::MLS_MANAGER_OF_THE_YEAR, &idx::AMERICAN_MAJOR_LEAGUE, 5000, 0, 0, 0, 0, 0, 0, kUsaManager},
    {'Y', &idx::MLS_SCORING_CHAMPION, &idx::AMERICAN_MAJOR_LEAGUE, 5000, 500, 0, 0, 0, 0, 0, kUsaPlayer, 1},
    {'Y', &idx::MLS_GOALKEEPER_OF_THE_YEAR, &idx::AMERICAN_MAJOR_LEAGUE, 5000, 500, 0, 0, 0, 0, 0, kUsaPlayer},
    {'Y', &idx::MLS_DEFENDER_OF_THE_YEAR, &idx::AMERICAN_MAJOR_LEAGUE, 5000, 500, 0, 0, 0, 0, 0, kUsaPlayer},
    {'Y', &idx::MLS_ROOKIE_OF_THE_YEAR, &idx::AMERICAN_MAJOR_LEAGUE, 4000, 500, 0, 0, 0, 0, 0, kUsaPlayer},
    {'T', &idx::MLS_ALL_PRO_TEAM, &idx::AMERICAN_MAJOR_LEAGUE, 3500, 100, 0, 0, 0, 0, 0, kUsaPlayer},
};
}  // namespace

USA_AWARDS::USA_AWARDS() : NATION_AWARDS(USA_AWARDS_SLOT, AWARDS_OF_NATION, idx::UNITED_STATES) {
  // The flag and the ratings object are set up together, since the monthly award at position 0
  // depends on ratings kept through the month.
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kUsaRows, static_cast<int>(std::size(kUsaRows)));
}

void USA_AWARDS::process_day(const DATE& today) {
  // Month 10 counted from 0 is November.
  if (is_day(today, 25, 10)) {
    const int32_t league = idx::AMERICAN_MAJOR_LEAGUE;
    if (runs_as_league(league)) choose_manager_of_year(league, today, bound<YEAR_AWARD>(1));
    if (runs_as_league(league)) choose_from_comp_stats(league, today, bound<YEAR_AWARD>(3), -1, 1, 17);
    if (runs_as_league(league)) choose_from_comp_stats(league, today, bound<YEAR_AWARD>(4), -1, 6, 17);
    // The rookie is the one choice here with an age limit; the others pass -1 for none.
    if (runs_as_league(league)) choose_from_comp_stats(league, today, bound<YEAR_AWARD>(5), kUsaYoungAge, 0, 17);
    if (runs_as_league(league)) choose_from_comp_stats(league, today, bound<YEAR_AWARD>(2), -1, 0, 2);
    if (runs_as_league(league)) team_from_comp_stats(league, bound<TEAM_AWARD>(6));
  }
  // This stands outside the date test, so it is called daily, with the position of the monthly
  // award.
  new_season_rollover(today, {0});
  NATION_AWARDS::process_day(today);
}

void USA_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

void USA_AWARDS::on_new_month() {
  player_of_the_month(0, -1);
}

// Position 5 is the rookie award. It shares its constant with process_day, so the limit reported
// here matches the one used in the choice.
int USA_AWARDS::age_limit(int position) const { return position == 5 ? kUsaYoungAge : -1; }
