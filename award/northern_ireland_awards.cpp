/*
 * Builds Northern Ireland's award list and decides its winners. The season's awards fall on one
 * fixed day: one from the season's ratings, the rest from each division's statistics and managers.
 * The managers of the month follow the month change, fed by the ratings that league matches build
 * up. The methods name awards by their position in the row table, so a change to the table's order
 * has to be carried into each of them.
 */
#include "award/northern_ireland_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kNorthernIrelandRows[] = {
    {'Y', &idx::NORTHERN_IRISH_PLAYER_OF_THE_YEAR, nullptr, 3000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 0
    {'T', &idx::NORTHERN_IRISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::NORTHERN_IRELAND_PREMIER_DIVISION, 1000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'Y', &idx::NORTHERN_IRISH_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, &idx::NORTHERN_IRELAND_PREMIER_DIVISION, 1500, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'Y', &idx::NORTHERN_IRISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, &idx::NORTHERN_IRELAND_PREMIER_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 3
    {'Y', &idx::NORTHERN_IRISH_PREMIER_DIVISION_TOP_GOALSCORER, &idx::NORTHERN_IRELAND_PREMIER_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 4
    {'Y', &idx::NORTHERN_IRISH_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, &idx::NORTHERN_IRELAND_PREMIER_DIVISION, 2500, 1200, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 5
    {'M', &idx::NORTHERN_IRISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, &idx::NORTHERN_IRELAND_PREMIER_DIVISION, 2000, 1000, 0, 7, 0, 3, 1, WHO_MANAGER},  // 6
    {'T', &idx::NORTHERN_IRISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::NORTHERN_IRELAND_FIRST_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 7
    {'Y', &idx::NORTHERN_IRISH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, &idx::NORTHERN_IRELAND_FIRST_DIVISION, 500, 200, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 8
    {'Y', &idx::NORTHERN_IRISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, &idx::NORTHERN_IRELAND_FIRST_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 9
    {'Y', &idx::NORTHERN_IRISH_FIRST_DIVISION_TOP_GOALSCORER, &idx::NORTHERN_IRELAND_FIRST_DIVISION, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 10
    {'Y', &idx::NORTHERN_IRISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, &idx::NORTHERN_IRELAND_FIRST_DIVISION, 1000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 11
    {'M', &idx::NORTHERN_IRISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, &idx::NORTHERN_IRELAND_FIRST_DIVISION, 500, 300, 0, 7, 0, 3, 1, WHO_MANAGER},  // 12
};

// One division's season awards as positions in the row table, so that one loop can decide both
// divisions alike.
struct IRISH_LEAGUE_DIVISION {
  const int32_t* comp;
  int player, top_goalscorer, young_player, manager;
};
// The positions follow the struct's field order, not the table's: the top goalscorer (4, 10)
// stands before the young player (3, 9). Swapping them would give the goalscorer's award an age
// limit and take it from the young player's.
constexpr IRISH_LEAGUE_DIVISION kNorthernIrishDivisions[] = {
    {&idx::NORTHERN_IRELAND_PREMIER_DIVISION, 2, 4, 3, 5},
    {&idx::NORTHERN_IRELAND_FIRST_DIVISION, 8, 10, 9, 11},
};
// Shared by the choosing in process_day and by age_limit, so that the limit reported for an award
// is the one its winner was chosen under.
constexpr int kNorthernIrishYoungAge = 21;
}  // namespace

// The month's ratings exist here because the list has monthly awards; the flag goes with them into
// the saved form.
NORTHERN_IRELAND_AWARDS::NORTHERN_IRELAND_AWARDS() : NATION_AWARDS(NORTHERN_IRELAND_AWARDS_SLOT, AWARDS_OF_NATION, idx::NORTHERN_IRELAND) {
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kNorthernIrelandRows, static_cast<int>(std::size(kNorthernIrelandRows)));
}

void NORTHERN_IRELAND_AWARDS::process_day(const DATE& today) {
  // Months count from 0, so 4 is May; no weekday is given, so the date is not moved.
  if (is_day(today, 20, 4)) {
    YEAR_RATINGS* season = award_manager ? award_manager->season_list() : nullptr;
    // Nationality is the one filter set, with no club nation, division or age limit, so this award
    // is not tied to either division.
    choose_from_year_ratings(today, bound<YEAR_AWARD>(0), season, idx::NORTHERN_IRELAND, -1, -1, -1, -1, 0, -1);
    for (const IRISH_LEAGUE_DIVISION& d : kNorthernIrishDivisions) {
      // The league test guards each decision, so a division that does not run as a league is
      // passed over while the other is still decided. Player and young player use the same
      // statistic, 17, and differ only in the age limit.
      if (runs_as_league(*d.comp)) choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.player), -1, 0, 17);
      if (runs_as_league(*d.comp))
        choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.top_goalscorer), -1, 0, 2);
      if (runs_as_league(*d.comp))
        choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.young_player), kNorthernIrishYoungAge, 0, 17);
      if (runs_as_league(*d.comp)) choose_manager_of_year(*d.comp, today, bound<YEAR_AWARD>(d.manager));
    }
  }
  // These are the positions of the table's two M rows. This call and the base's stand outside the
  // date test because both are needed on other days too: the base keeps the month rollover.
  new_season_rollover(today, {6, 12});
  NATION_AWARDS::process_day(today);
}

void NORTHERN_IRELAND_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

// The list has managers of the month but no player of the month, so just the two M rows are
// decided.
void NORTHERN_IRELAND_AWARDS::on_new_month() {
  manager_of_the_month(6);
  manager_of_the_month(12);
}

void NORTHERN_IRELAND_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {1, 7}); }

// Positions 3 and 9 are the young players' rows; they must match the young_player entries of the
// divisions table.
int NORTHERN_IRELAND_AWARDS::age_limit(int position) const {
  switch (position) {
    case 3:
      return kNorthernIrishYoungAge;
    case 9:
      return kNorthernIrishYoungAge;
    default:
      return -1;
  }
}
