/*
 * Decides the Belgian awards on two fixed days and leaves the rest of the daily work to
 * NATION_AWARDS. The constructor builds the awards from the table, and from then on an award is
 * known by its row number, which process_day, refresh_team_award and age_limit all repeat as
 * literals. Inserting or moving a row therefore means changing all three.
 */
#include "award/belgium_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kBelgiumRows[] = {
    {'Y', &idx::BELGIAN_MANAGER_OF_THE_YEAR, nullptr, 6000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 0
    {'Y', &idx::BELGIAN_GOLDEN_BOOT, nullptr, 5000, 2500, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'T', &idx::BELGIAN_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::BELGIAN_FIRST_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'Y', &idx::BELGIAN_FIRST_DIVISION_PLAYER_OF_THE_YEAR, &idx::BELGIAN_FIRST_DIVISION, 5500, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 3
    {'Y', &idx::BELGIAN_FIRST_DIVISION_TOP_GOALSCORER, &idx::BELGIAN_FIRST_DIVISION, 3000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 4
    {'Y', &idx::BELGIAN_FIRST_DIVISION_GOALKEEPER_OF_THE_YEAR, &idx::BELGIAN_FIRST_DIVISION, 5000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 5
    {'Y', &idx::BELGIAN_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, &idx::BELGIAN_FIRST_DIVISION, 4000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 6
    {'T', &idx::BELGIAN_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::BELGIAN_SECOND_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 7
    {'Y', &idx::BELGIAN_SECOND_DIVISION_TOP_GOALSCORER, &idx::BELGIAN_SECOND_DIVISION, 1500, 750, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 8
    {'Y', &idx::BELGIAN_SECOND_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, &idx::BELGIAN_SECOND_DIVISION, 1000, 700, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 9
    {'T', &idx::BELGIAN_THIRD_DIVISION_TEAM_OF_THE_WEEK, &idx::BELGIAN_THIRD_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 10
    {'Y', &idx::BELGIAN_THIRD_DIVISION_TOP_GOALSCORER, &idx::BELGIAN_THIRD_DIVISION, 750, 350, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 11
};
// The young player (or revelation) of the year in each division.
constexpr int kBelgianYoungAge = 23;
}  // namespace

// The value of idx::BELGIUM is read here, so the database indexes have to be set before this
// object is made.
BELGIUM_AWARDS::BELGIUM_AWARDS() : NATION_AWARDS(BELGIUM_AWARDS_SLOT, AWARDS_OF_NATION, idx::BELGIUM) {
  build_awards(kBelgiumRows, static_cast<int>(std::size(kBelgiumRows)));
}

void BELGIUM_AWARDS::process_day(const DATE& today) {
  // Months count from 0, so 29, 11 is 29 December. This award draws on the calendar year's list,
  // not on one competition's statistics.
  if (is_day(today, 29, 11)) {
    // With no award manager a null list is passed on.
    YEAR_RATINGS* calendar = award_manager ? award_manager->calendar_list() : nullptr;
    choose_from_year_ratings(today, bound<YEAR_AWARD>(1), calendar, -1, idx::BELGIUM, -1, -1, -1, 0, -1);
  }
  // 6 June. Each choice is guarded by its own division, so one that does not run as a league loses
  // its own awards and no others.
  if (is_day(today, 6, 5)) {
    if (runs_as_league(idx::BELGIAN_FIRST_DIVISION))
      choose_manager_of_year(idx::BELGIAN_FIRST_DIVISION, today, bound<YEAR_AWARD>(0));
    if (runs_as_league(idx::BELGIAN_FIRST_DIVISION))
      choose_from_comp_stats(idx::BELGIAN_FIRST_DIVISION, today, bound<YEAR_AWARD>(3), -1, 126, 17);
    if (runs_as_league(idx::BELGIAN_FIRST_DIVISION))
      choose_from_comp_stats(idx::BELGIAN_FIRST_DIVISION, today, bound<YEAR_AWARD>(4), -1, 0, 2);
    if (runs_as_league(idx::BELGIAN_FIRST_DIVISION))
      choose_from_comp_stats(idx::BELGIAN_FIRST_DIVISION, today, bound<YEAR_AWARD>(5), -1, 1, 17);
    // The age passed here is the one age_limit gives for position 6; both use the same constant so
    // that they cannot drift apart.
    if (runs_as_league(idx::BELGIAN_FIRST_DIVISION))
      choose_from_comp_stats(idx::BELGIAN_FIRST_DIVISION, today, bound<YEAR_AWARD>(6), kBelgianYoungAge, 0, 17);
    if (runs_as_league(idx::BELGIAN_SECOND_DIVISION))
      choose_from_comp_stats(idx::BELGIAN_SECOND_DIVISION, today, bound<YEAR_AWARD>(8), -1, 0, 2);
    if (runs_as_league(idx::BELGIAN_THIRD_DIVISION))
      choose_from_comp_stats(idx::BELGIAN_THIRD_DIVISION, today, bound<YEAR_AWARD>(11), -1, 0, 2);
    if (runs_as_league(idx::BELGIAN_SECOND_DIVISION))
      choose_from_comp_stats(idx::BELGIAN_SECOND_DIVISION, today, bound<YEAR_AWARD>(9), kBelgianYoungAge, 0, 17);
  }
  // Runs on every day, and on the two award days after the choices above.
  NATION_AWARDS::process_day(today);
}

// These are the rows marked 'T' in the table, one for each division.
void BELGIUM_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {2, 7, 10}); }

// Positions 6 and 9 are the two young player awards; -1 means no limit, as it does in the calls in
// process_day.
int BELGIUM_AWARDS::age_limit(int position) const {
  switch (position) {
    case 6:
      return kBelgianYoungAge;
    case 9:
      return kBelgianYoungAge;
    default:
      return -1;
  }
}
