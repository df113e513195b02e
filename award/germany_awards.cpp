/*
 * Decides Germany's awards from one table: players by position, top goalscorers, player and
 * managers of the year on a single June day, and the two divisions' players of the month in
 * on_new_month. Matches are handed to the shared domestic processing. The first five rows are
 * ordered so that a loop index serves as both award position and mask index, and the other awards
 * are addressed by fixed row numbers.
 */
#include "award/germany_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kGermanyRows[] = {
    {'Y', &idx::GERMAN_GOALKEEPER_OF_THE_YEAR, nullptr, 6000, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 0
    {'Y', &idx::GERMAN_SWEEPER_OF_THE_YEAR, nullptr, 6500, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'Y', &idx::GERMAN_DEFENDER_OF_THE_YEAR, nullptr, 6500, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'Y', &idx::GERMAN_MIDFIELDER_OF_THE_YEAR, nullptr, 6500, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 3
    {'Y', &idx::GERMAN_STRIKER_OF_THE_YEAR, nullptr, 7000, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 4
    {'Y', &idx::GERMAN_PLAYER_OF_THE_YEAR, nullptr, 7500, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 5
    {'T', &idx::GERMAN_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::GERMAN_FIRST_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 0, nullptr, 2},  // 6
    {'M', &idx::GERMAN_FIRST_DIVISION_PLAYER_OF_THE_MONTH, &idx::GERMAN_FIRST_DIVISION, 6000, 2000, 0, 7, 0, 4, 1, WHO_PLAYER},  // 7
    {'Y', &idx::GERMAN_FIRST_DIVISION_MANAGER_OF_THE_YEAR, &idx::GERMAN_FIRST_DIVISION, 6000, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 8
    {'Y', &idx::GERMAN_FIRST_DIVISION_TOP_GOALSCORER, &idx::GERMAN_FIRST_DIVISION, 5000, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 9
    {'T', &idx::GERMAN_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::GERMAN_SECOND_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 0, nullptr, 2},  // 10
    {'M', &idx::GERMAN_SECOND_DIVISION_PLAYER_OF_THE_MONTH, &idx::GERMAN_SECOND_DIVISION, 4500, 1000, 0, 7, 0, 4, 1, WHO_PLAYER},  // 11
    {'Y', &idx::GERMAN_SECOND_DIVISION_MANAGER_OF_THE_YEAR, &idx::GERMAN_SECOND_DIVISION, 4500, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 12
    {'Y', &idx::GERMAN_SECOND_DIVISION_TOP_GOALSCORER, &idx::GERMAN_SECOND_DIVISION, 3000, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 13
};
// The second division's player of the month is a young player; the first's has no limit.
constexpr int kSecondDivisionMonthAge = 20;
}  // namespace

GERMANY_AWARDS::GERMANY_AWARDS() : NATION_AWARDS(GERMANY_AWARDS_SLOT, AWARDS_OF_NATION, idx::GERMANY) {
  // Set together with the ratings object, which the group owns, because this group gives monthly
  // awards.
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kGermanyRows, static_cast<int>(std::size(kGermanyRows)));
}

void GERMANY_AWARDS::process_day(const DATE& today) {
  // Months count from zero, so this is 6 June.
  if (is_day(today, 6, 5)) {
    // The goalkeeper, sweeper, defender, midfielder and striker of the year.
    const int masks[] = {1, 2, 4, 16, 64};
    // Index p picks both the award and its mask, so rows 0 to 4 and the masks must stay in step: p
    // = 1 is the sweeper with mask 2. The midfielder's mask is the single bit 16, narrower than
    // the 56 (8 + 16 + 32) used for Europe's midfielder.
    for (int p = 0; p < 5; ++p)
      choose_from_player_stats(today, bound<YEAR_AWARD>(p), idx::GERMANY, idx::GERMANY, -1, -1, -1, masks[p], 17);
    // Ranking 2 goes by goals, and mask 0 leaves all positions open. Each division is tested for
    // itself, so one that does not run as a league does not hold back the other.
    if (runs_as_league(idx::GERMAN_FIRST_DIVISION))
      choose_from_comp_stats(idx::GERMAN_FIRST_DIVISION, today, bound<YEAR_AWARD>(9), -1, 0, 2);
    if (runs_as_league(idx::GERMAN_SECOND_DIVISION))
      choose_from_comp_stats(idx::GERMAN_SECOND_DIVISION, today, bound<YEAR_AWARD>(13), -1, 0, 2);
    // The same filters and rating order as in the loop above, but with mask 0, so players of any
    // position compete. It needs no division to be running.
    choose_from_player_stats(today, bound<YEAR_AWARD>(5), idx::GERMANY, idx::GERMANY, -1, -1, -1, 0, 17);
    if (runs_as_league(idx::GERMAN_FIRST_DIVISION))
      choose_manager_of_year(idx::GERMAN_FIRST_DIVISION, today, bound<YEAR_AWARD>(8));
    if (runs_as_league(idx::GERMAN_SECOND_DIVISION))
      choose_manager_of_year(idx::GERMAN_SECOND_DIVISION, today, bound<YEAR_AWARD>(12));
  }
  // Positions 7 and 11 are the monthly awards, the ones on_new_month decides.
  new_season_rollover(today, {7, 11});
  NATION_AWARDS::process_day(today);
}

void GERMANY_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

void GERMANY_AWARDS::on_new_month() {
  // The first division's award is open to all ages, the second's to players within the limit of
  // 20; age_limit has to give the same answers.
  player_of_the_month(7, -1);
  player_of_the_month(11, kSecondDivisionMonthAge);
}

// Positions 6 and 10 are the only team awards in this table, so each of its teams is a team of the
// week.
void GERMANY_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {6, 10}); }

// Position 11 alone has a limit. The others give -1, including 7, the first division's player of
// the month.
int GERMANY_AWARDS::age_limit(int position) const {
  switch (position) {
    case 11:
      return kSecondDivisionMonthAge;
    default:
      return -1;
  }
}
