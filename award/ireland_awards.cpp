/*
 * Runs the Irish awards from a table of rows and a separate map of positions, so that a derived
 * list with other rows can reuse the same decisions. Monthly winners are chosen in on_new_month
 * and yearly ones in process_day, which also asks for the season rollover of the monthly awards
 * every day. Positions 0, 1 and 2 are fixed numbers in the code; the others come from the map.
 */
#include "award/ireland_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "state/game_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kIrelandRows[] = {
    {'Y', &idx::IRISH_PLAYER_OF_THE_YEAR, nullptr, 3000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 0
    {'Y', &idx::IRISH_YOUNG_PLAYER_OF_THE_YEAR, nullptr, 1500, 750, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'Y', &idx::IRISH_PERSONALITY_OF_THE_YEAR, nullptr, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'M', &idx::IRISH_PLAYER_OF_THE_MONTH, nullptr, 3000, 1500, 0, 8, 0, 3, 1, WHO_PLAYER},  // 3
    {'T', &idx::IRISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::IRISH_PREMIER_DIVISION, 1000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 4
    {'Y', &idx::IRISH_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, &idx::IRISH_PREMIER_DIVISION, 1500, 750, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 5
    {'Y', &idx::IRISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, &idx::IRISH_PREMIER_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 6
    {'Y', &idx::IRISH_LEAGUE_GOLDEN_BOOT, &idx::IRISH_PREMIER_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 7
    {'T', &idx::IRISH_PREMIER_DIVISION_TEAM_OF_THE_YEAR, &idx::IRISH_PREMIER_DIVISION, 1500, 750, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 8
    {'Y', &idx::IRISH_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, &idx::IRISH_PREMIER_DIVISION, 2500, 1200, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 9
    {'M', &idx::IRISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, &idx::IRISH_PREMIER_DIVISION, 2000, 1000, 0, 8, 0, 3, 1, WHO_MANAGER},  // 10
    {'T', &idx::IRISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::IRISH_FIRST_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 11
    {'Y', &idx::IRISH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, &idx::IRISH_FIRST_DIVISION, 750, 400, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 12
    {'Y', &idx::IRISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, &idx::IRISH_FIRST_DIVISION, 300, 150, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 13
    {'Y', &idx::IRISH_LEAGUE_BRONZE_BOOT, &idx::IRISH_FIRST_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 14
    {'T', &idx::IRISH_FIRST_DIVISION_TEAM_OF_THE_YEAR, &idx::IRISH_FIRST_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 15
    {'Y', &idx::IRISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, &idx::IRISH_FIRST_DIVISION, 1000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 16
    {'M', &idx::IRISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, &idx::IRISH_FIRST_DIVISION, 1000, 500, 0, 8, 0, 3, 1, WHO_MANAGER},  // 17
};
// Must match the row numbers above. The premier division's figures are team of the week 4, player
// 5, young player 6, top goalscorer 7, team 8, manager 9 and manager of the month 10; the first
// division's are each 7 higher. The leading 3 is the player of the month.
const IRISH_AWARD_POSITIONS kIrelandPositions = {
    3,
    {{&idx::IRISH_PREMIER_DIVISION, 4, 5, 6, 7, 8, 9, 10}, {&idx::IRISH_FIRST_DIVISION, 11, 12, 13, 14, 15, 16, 17}}};
// Shared by the national young player award and those of both divisions.
constexpr int kIrishYoungAge = 23;
}  // namespace

IRELAND_AWARDS::IRELAND_AWARDS()
    : IRELAND_AWARDS(kIrelandRows, static_cast<int>(std::size(kIrelandRows)), kIrelandPositions) {}

// positions_ is a reference, so the positions passed in must outlive the object. kIrelandPositions
// does, being a namespace constant; a temporary would leave the reference dangling.
IRELAND_AWARDS::IRELAND_AWARDS(const AWARD_ROW* rows, int count, const IRISH_AWARD_POSITIONS& positions)
    : NATION_AWARDS(IRELAND_AWARDS_SLOT, AWARDS_OF_NATION, idx::REPUBLIC_OF_IRELAND), positions_(positions) {
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(rows, count);
}

void IRELAND_AWARDS::process_day(const DATE& today) {
  const IRISH_AWARD_POSITIONS& p = positions_;
  // Month 4 is May, as months count from 0.
  if (is_day(today, 1, 4)) {
    YEAR_RATINGS* season = award_manager ? award_manager->season_list() : nullptr;
    const int32_t irish = idx::REPUBLIC_OF_IRELAND;
    // Ireland goes into the first filter after the list here, while the personality award below
    // puts it into the fourth, so the same nation selects a different group of players.
    choose_from_year_ratings(today, bound<YEAR_AWARD>(0), season, irish, -1, -1, -1, -1, 0, -1);
    // The last argument is the age limit, and -1 in the neighbouring calls means none.
    choose_from_year_ratings(today, bound<YEAR_AWARD>(1), season, irish, -1, -1, -1, -1, 0, kIrishYoungAge);
    // The personality of the year: home-grown players by their own ranking.
    choose_from_year_ratings(today, bound<YEAR_AWARD>(2), season, -1, -1, -1, irish, -1, 5, -1);
    // comp points at the variable holding the division's index, so the value is read here and not
    // when the map was set up.
    for (const IRISH_DIVISION_AWARDS& d : p.divisions) {
      if (runs_as_league(*d.comp)) choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.player), -1, 0, 17);
      if (runs_as_league(*d.comp))
        choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.young_player), kIrishYoungAge, 0, 17);
      if (runs_as_league(*d.comp))
        choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.top_goalscorer), -1, 0, 2);
      // The team of the season is a 'T' row and is bound as TEAM_AWARD; the other four are 'Y'
      // rows bound as YEAR_AWARD.
      if (runs_as_league(*d.comp)) team_from_comp_stats(*d.comp, bound<TEAM_AWARD>(d.team));
      if (runs_as_league(*d.comp)) choose_manager_of_year(*d.comp, today, bound<YEAR_AWARD>(d.manager));
    }
  }
  // Outside the date test, so the positions of the monthly awards go to the rollover every day.
  const int premier = p.divisions[0].manager_of_month, first = p.divisions[1].manager_of_month;
  // A list without a player of the month holds -1 here, which is not a position and must not be
  // passed on.
  if (p.player_of_month >= 0)
    new_season_rollover(today, {p.player_of_month, premier, first});
  else
    new_season_rollover(today, {premier, first});
  NATION_AWARDS::process_day(today);
}

void IRELAND_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

void IRELAND_AWARDS::on_new_month() {
  // The player of the month has no competition: the best of either division wins it.
  if (positions_.player_of_month >= 0) player_of_the_month(positions_.player_of_month, -1);
  for (const IRISH_DIVISION_AWARDS& d : positions_.divisions) manager_of_the_month(d.manager_of_month);
}

// Covers the weekly teams only, 4 and 11 in the list above. The teams of the season are 'T' rows
// too but are not refreshed here.
void IRELAND_AWARDS::refresh_team_award(AWARD* shown) {
  refresh_teams_of_week(shown, {positions_.divisions[0].team_of_week, positions_.divisions[1].team_of_week});
}

int IRELAND_AWARDS::age_limit(int position) const {
  // The national young player is not in the map, so every list given to the constructor must keep
  // that award at position 1.
  if (position == 1) return kIrishYoungAge;
  for (const IRISH_DIVISION_AWARDS& d : positions_.divisions)
    if (position == d.young_player) return kIrishYoungAge;
  return -1;
}

// The comparison is strict: a save of exactly the named version counts as one without the flag.
bool IRELAND_AWARDS::month_flag_saved() const {
  return save_version_magnitude(save_version_id) > AWARDS_MONTH_FLAG_VERSION;
}
