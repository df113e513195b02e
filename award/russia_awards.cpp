/*
 * Decides Russia's awards, whose season follows the calendar year: the player and the teams of the
 * year are chosen on one late autumn day. The players of the month come from the ratings kept in
 * month_, which the constructor creates. All the methods address awards by their row in
 * kRussiaRows, so table and numbers have to change together.
 */
#include "award/russia_awards.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kRussiaPlayer = 1;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kRussiaRows[] = {
    {'Y', &idx::RUSSIAN_PLAYER_OF_THE_YEAR, nullptr, 4000, 2000, 0, 0, 0, 0, 0, kRussiaPlayer},
    {'T', &idx::RUSSIAN_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::RUSSIAN_PREMIER_DIVISION, 0, 0, 0, 0, 0, 0, 0, kRussiaPlayer, 0, nullptr, 3},
    {'T', &idx::RUSSIAN_PREMIER_DIVISION_TEAM_OF_THE_YEAR, &idx::RUSSIAN_PREMIER_DIVISION, 0, 0, 0, 0, 0, 0, 0, kRussiaPlayer, 0, nullptr, 3},
    {'M', &idx::RUSSIAN_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, &idx::RUSSIAN_PREMIER_DIVISION, 4000, 2000, 0, 3, 0, 10, 0, kRussiaPlayer},
    {'T', &idx::RUSSIAN_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::RUSSIAN_FIRST_DIVISION, 0, 0, 0, 0, 0, 0, 0, kRussiaPlayer, 0, nullptr, 3},
    {'T', &idx::RUSSIAN_FIRST_DIVISION_TEAM_OF_THE_YEAR, &idx::RUSSIAN_FIRST_DIVISION, 0, 0, 0, 0, 0, 0, 0, kRussiaPlayer, 0, nullptr, 3},
    {'M', &idx::RUSSIAN_FIRST_DIVISION_PLAYER_OF_THE_MONTH, &idx::RUSSIAN_FIRST_DIVISION, 1000, 500, 0, 3, 0, 10, 0, kRussiaPlayer},
};
}  // namespace

RUSSIA_AWARDS::RUSSIA_AWARDS() : NATION_AWARDS(RUSSIA_AWARDS_SLOT, AWARDS_OF_NATION, idx::RUSSIA) {
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kRussiaRows, static_cast<int>(std::size(kRussiaRows)));
}

void RUSSIA_AWARDS::process_day(const DATE& today) {
  // Months count from 0, so this is 30 November.
  if (is_day(today, 30, 10)) {
    // The nation goes in the fourth value after the award, where the Scottish list gives its own
    // in the first; the fifth is the age limit, here none.
    choose_from_player_stats(today, bound<YEAR_AWARD>(0), -1, -1, -1, idx::RUSSIA, -1, 0, 17);
    // Positions 2 and 5 are the teams of the year; 1 and 4, one row before each, are the teams of
    // the week.
    if (runs_as_league(idx::RUSSIAN_PREMIER_DIVISION)) team_from_comp_stats(idx::RUSSIAN_PREMIER_DIVISION, bound<TEAM_AWARD>(2));
    if (runs_as_league(idx::RUSSIAN_FIRST_DIVISION)) team_from_comp_stats(idx::RUSSIAN_FIRST_DIVISION, bound<TEAM_AWARD>(5));
  }
  // The player of the month rows of the two divisions.
  new_season_rollover(today, {3, 6});
  NATION_AWARDS::process_day(today);
}

void RUSSIA_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

// Goes by the month the ratings are held for, not by today's date. Month 5 counted from 0 is June,
// and returning early leaves both divisions without a winner.
void RUSSIA_AWARDS::on_new_month() {
  // June is the league's break: nobody is named for it.
  if (month_ && month_->month() == 5) return;
  player_of_the_month(3, -1);
  player_of_the_month(6, -1);
}

void RUSSIA_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {1, 4}); }
