/*
 * Decides all of Japan's yearly awards on one day and refreshes the teams of the week on request.
 * The first four rows name no competition, so process_day supplies J-League 1 for them. The
 * numbers given to bound<>() are row indexes: 0 to 3 are the national awards, 4 and 5 the J-League
 * 1 teams, 6 and 7 the J-League 2 teams.
 */
#include "award/japan_awards.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kJapanPlayer = 1, kJapanManager = 0;
constexpr int kJapanYoungAge = 21;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kJapanRows[] = {
    {'Y', &idx::JAPANESE_MANAGER_OF_THE_YEAR, nullptr, 5000, 0, 0, 0, 0, 0, 0, kJapanManager},
    {'Y', &idx::JAPANESE_PLAYER_OF_THE_YEAR, nullptr, 5500, 1500, 0, 0, 0, 0, 0, kJapanPlayer},
    {'Y', &idx::JAPANESE_TOP_GOALSCORER, nullptr, 5000, 500, 0, 0, 0, 0, 0, kJapanPlayer},
    {'Y', &idx::JAPANESE_YOUNG_PLAYER_OF_THE_YEAR, nullptr, 3000, 100, 0, 0, 0, 0, 0, kJapanPlayer},
    {'T', &idx::JAPANESE_J_LEAGUE_1_TEAM_OF_THE_WEEK, &idx::JAPANESE_J_LEAGUE_1, 2000, 0, 1, 0, 0, 0, 0, kJapanPlayer},
    {'T', &idx::JAPANESE_J_LEAGUE_1_TEAM_OF_THE_YEAR, &idx::JAPANESE_J_LEAGUE_1, 3000, 100, 0, 0, 0, 0, 0, kJapanPlayer},
    {'T', &idx::JAPANESE_J_LEAGUE_2_TEAM_OF_THE_WEEK, &idx::JAPANESE_J_LEAGUE_2, 1000, 0, 1, 0, 0, 0, 0, kJapanPlayer},
    {'T', &idx::JAPANESE_J_LEAGUE_2_TEAM_OF_THE_YEAR, &idx::JAPANESE_J_LEAGUE_2, 1500, 50, 0, 0, 0, 0, 0, kJapanPlayer},
};
}  // namespace

JAPAN_AWARDS::JAPAN_AWARDS() : NATION_AWARDS(JAPAN_AWARDS_SLOT, AWARDS_OF_NATION, idx::JAPAN) {
  build_awards(kJapanRows, static_cast<int>(std::size(kJapanRows)));
}

void JAPAN_AWARDS::process_day(const DATE& today) {
  // Months count from 0, so this is 20 December.
  if (is_day(today, 20, 11)) {
    if (runs_as_league(idx::JAPANESE_J_LEAGUE_1)) choose_from_comp_stats(idx::JAPANESE_J_LEAGUE_1, today, bound<YEAR_AWARD>(1), -1, 0, 17);
    // The last argument is 2 for the top goalscorer and 17 for the two player awards beside it.
    if (runs_as_league(idx::JAPANESE_J_LEAGUE_1)) choose_from_comp_stats(idx::JAPANESE_J_LEAGUE_1, today, bound<YEAR_AWARD>(2), -1, 0, 2);
    // The age limit of 21 must agree with what age_limit gives for position 3.
    if (runs_as_league(idx::JAPANESE_J_LEAGUE_1)) choose_from_comp_stats(idx::JAPANESE_J_LEAGUE_1, today, bound<YEAR_AWARD>(3), kJapanYoungAge, 0, 17);
    if (runs_as_league(idx::JAPANESE_J_LEAGUE_1)) choose_manager_of_year(idx::JAPANESE_J_LEAGUE_1, today, bound<YEAR_AWARD>(0));
    if (runs_as_league(idx::JAPANESE_J_LEAGUE_1)) team_from_comp_stats(idx::JAPANESE_J_LEAGUE_1, bound<TEAM_AWARD>(5));
    // Tested apart from J-League 1, so either division can get its team without the other.
    if (runs_as_league(idx::JAPANESE_J_LEAGUE_2)) team_from_comp_stats(idx::JAPANESE_J_LEAGUE_2, bound<TEAM_AWARD>(7));
  }
  NATION_AWARDS::process_day(today);
}

void JAPAN_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

// Rows 4 and 6 are the weekly teams; 5 and 7 are the teams of the year.
void JAPAN_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {4, 6}); }

int JAPAN_AWARDS::age_limit(int position) const { return position == 3 ? kJapanYoungAge : -1; }
