/*
 * Builds a Finnish award list with a single monthly award and runs it through the year. The yearly
 * decisions go to a routine outside the class, which is told where some of this list's awards
 * stand; the rest of the work goes to the base's shared steps. Positions in the row table link the
 * methods to the awards.
 */
#include "award/old_finland_awards.h"

#include "award/finland_awards.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
// Values for the rows' player column: 1 marks a player's award, 0 a manager's.
constexpr int32_t kOldFinlandPlayer = 1, kOldFinlandManager = 0;
// The limit age_limit reports for the young player of the year.
constexpr int kOldFinlandYoungAge = 21;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kOldFinlandRows[] = {
    {'Y', &idx::FINNISH_PLAYER_OF_THE_YEAR, nullptr, 3000, 1500, 0, 0, 0, 0, 0, kOldFinlandPlayer},
    {'Y', &idx::FINNISH_YOUNG_PLAYER_OF_THE_YEAR, nullptr, 1500, 1000, 0, 0, 0, 0, 0, kOldFinlandPlayer},
    {'Y', &idx::FINNISH_GOALKEEPER_OF_THE_YEAR, nullptr, 1000, 500, 0, 0, 0, 0, 0, kOldFinlandPlayer},
    {'Y', &idx::FINNISH_MANAGER_OF_THE_YEAR, nullptr, 2000, 1000, 0, 0, 0, 0, 0, kOldFinlandManager},
    {'Y', &idx::FINNISH_PREMIER_DIVISION_TOP_GOALSCORER, &idx::FINNISH_PREMIER_DIVISION, 2500, 1250, 0, 0, 0, 0, 0, kOldFinlandPlayer, 1},
    {'M', &idx::FINNISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, &idx::FINNISH_PREMIER_DIVISION, 1000, 500, 0, 4, 0, 9, 0, kOldFinlandPlayer},
    {'T', &idx::FINNISH_PREMIER_DIVISION_TEAM_OF_THE_YEAR, &idx::FINNISH_PREMIER_DIVISION, 0, 0, 0, 0, 0, 0, 0, kOldFinlandPlayer},
    {'T', &idx::FINNISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::FINNISH_PREMIER_DIVISION, 0, 0, 0, 0, 0, 0, 0, kOldFinlandPlayer},
    {'Y', &idx::FINNISH_FIRST_DIVISION_TOP_GOALSCORER, &idx::FINNISH_FIRST_DIVISION, 1200, 600, 0, 0, 0, 0, 0, kOldFinlandPlayer, 1},
    {'T', &idx::FINNISH_FIRST_DIVISION_TEAM_OF_THE_YEAR, &idx::FINNISH_FIRST_DIVISION, 0, 0, 0, 0, 0, 0, 0, kOldFinlandPlayer},
    {'T', &idx::FINNISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::FINNISH_FIRST_DIVISION, 0, 0, 0, 0, 0, 0, 0, kOldFinlandPlayer},
};
}  // namespace

// The ratings are created for the one monthly award, the premier division's player of the month.
OLD_FINLAND_AWARDS::OLD_FINLAND_AWARDS() : NATION_AWARDS(OLD_FINLAND_AWARDS_SLOT, AWARDS_OF_NATION, idx::FINLAND) {
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kOldFinlandRows, static_cast<int>(std::size(kOldFinlandRows)));
}

void OLD_FINLAND_AWARDS::process_day(const DATE& today) {
  // Month 10 counted from 0 is November. The positions handed over are the premier division's team
  // of the year (6), the first division's top goalscorer (8) and its team of the year (9). They
  // must follow any change in the table's order.
  if (is_day(today, 15, 10)) decide_finnish_year(*this, today, 6, 8, 9);
  // Position 5 is the list's only M row, so it alone moves to the next season.
  new_season_rollover(today, {5});
  NATION_AWARDS::process_day(today);
}

void OLD_FINLAND_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

void OLD_FINLAND_AWARDS::on_new_month() {
  player_of_the_month(5, -1);
}

// Only the teams of the week, 7 and 10, are rebuilt for showing; the teams of the year at 6 and 9
// are also T rows but are left as decided.
void OLD_FINLAND_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {7, 10}); }

// Position 1 is the young player's row; the others have no limit.
int OLD_FINLAND_AWARDS::age_limit(int position) const { return position == 1 ? kOldFinlandYoungAge : -1; }
