/*
 * Decides Finland's awards of the year on one November day, and its monthly awards and teams of
 * the week through separate overrides. The yearly work sits in a free function that takes the
 * group and some positions as arguments, so that lists with a different layout can share it.
 * Everything refers to awards by row index, which ties the numbers in each method to the table.
 */
#include "award/finland_awards.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kFinlandPlayer = 1, kFinlandManager = 0;
constexpr int kFinlandYoungAge = 21;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kFinlandRows[] = {
    {'Y', &idx::FINNISH_PLAYER_OF_THE_YEAR, nullptr, 3000, 1500, 0, 0, 0, 0, 0, kFinlandPlayer},
    {'Y', &idx::FINNISH_YOUNG_PLAYER_OF_THE_YEAR, nullptr, 1500, 1000, 0, 0, 0, 0, 0, kFinlandPlayer},
    {'Y', &idx::FINNISH_GOALKEEPER_OF_THE_YEAR, nullptr, 1000, 500, 0, 0, 0, 0, 0, kFinlandPlayer},
    {'Y', &idx::FINNISH_MANAGER_OF_THE_YEAR, nullptr, 2000, 1000, 0, 0, 0, 0, 0, kFinlandManager},
    {'Y', &idx::FINNISH_PREMIER_DIVISION_TOP_GOALSCORER, &idx::FINNISH_PREMIER_DIVISION, 2500, 1250, 0, 0, 0, 0, 0, kFinlandPlayer, 1},
    {'M', &idx::FINNISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, &idx::FINNISH_PREMIER_DIVISION, 1000, 500, 0, 4, 0, 9, 0, kFinlandPlayer},
    {'M', &idx::FINNISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, &idx::FINNISH_PREMIER_DIVISION, 1000, 500, 0, 4, 0, 9, 0, kFinlandManager},
    {'T', &idx::FINNISH_PREMIER_DIVISION_TEAM_OF_THE_YEAR, &idx::FINNISH_PREMIER_DIVISION, 0, 0, 0, 0, 0, 0, 0, kFinlandPlayer},
    {'T', &idx::FINNISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::FINNISH_PREMIER_DIVISION, 0, 0, 0, 0, 0, 0, 0, kFinlandPlayer},
    {'Y', &idx::FINNISH_FIRST_DIVISION_TOP_GOALSCORER, &idx::FINNISH_FIRST_DIVISION, 1200, 600, 0, 0, 0, 0, 0, kFinlandPlayer, 1},
    {'M', &idx::FINNISH_FIRST_DIVISION_PLAYER_OF_THE_MONTH, &idx::FINNISH_FIRST_DIVISION, 500, 200, 0, 4, 0, 9, 0, kFinlandPlayer},
    {'M', &idx::FINNISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, &idx::FINNISH_FIRST_DIVISION, 500, 200, 0, 4, 0, 9, 0, kFinlandManager},
    {'T', &idx::FINNISH_FIRST_DIVISION_TEAM_OF_THE_YEAR, &idx::FINNISH_FIRST_DIVISION, 0, 0, 0, 0, 0, 0, 0, kFinlandPlayer},
    {'T', &idx::FINNISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::FINNISH_FIRST_DIVISION, 0, 0, 0, 0, 0, 0, 0, kFinlandPlayer},
};
}  // namespace

// Positions 0 to 4 are fixed, so a list using this function must begin with the same five awards;
// only the three positions passed in may differ.
void decide_finnish_year(NATION_AWARDS& group, const DATE& today, int premier_team, int first_scorer, int first_team) {
  // The casts give null when the row at that position is of another kind, so a wrong position does
  // not end up treating a team award as a yearly one.
  auto year = [&group](int p) { return dynamic_cast<YEAR_AWARD*>(group.award(p)); };
  auto team = [&group](int p) { return dynamic_cast<TEAM_AWARD*>(group.award(p)); };
  // These three do not depend on a division running as a league. All rank by rating (17); the
  // second adds the age limit of 21, and the third has position mask 1, which admits goalkeepers
  // only.
  group.choose_from_player_stats(today, year(0), -1, -1, -1, idx::FINLAND, -1, 0, 17);
  group.choose_from_player_stats(today, year(1), idx::FINLAND, idx::FINLAND, -1, -1, kFinlandYoungAge, 0, 17);
  group.choose_from_player_stats(today, year(2), -1, idx::FINLAND, -1, -1, -1, 1, 17);
  // The national manager of the year comes from the premier division, so without that league
  // position 3 gets no choice here, like the top goalscorer and the team.
  if (NATION_AWARDS::runs_as_league(idx::FINNISH_PREMIER_DIVISION)) {
    group.choose_manager_of_year(idx::FINNISH_PREMIER_DIVISION, today, year(3));
    group.choose_from_comp_stats(idx::FINNISH_PREMIER_DIVISION, today, year(4), -1, 0, 2);
    group.team_from_comp_stats(idx::FINNISH_PREMIER_DIVISION, team(premier_team));
  }
  if (NATION_AWARDS::runs_as_league(idx::FINNISH_FIRST_DIVISION)) {
    group.choose_from_comp_stats(idx::FINNISH_FIRST_DIVISION, today, year(first_scorer), -1, 0, 2);
    group.team_from_comp_stats(idx::FINNISH_FIRST_DIVISION, team(first_team));
  }
}

FINLAND_AWARDS::FINLAND_AWARDS() : NATION_AWARDS(FINLAND_AWARDS_SLOT, AWARDS_OF_NATION, idx::FINLAND) {
  // Needed for the monthly awards: the flag and the ratings object, which the group owns, go
  // together.
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kFinlandRows, static_cast<int>(std::size(kFinlandRows)));
}

void FINLAND_AWARDS::process_day(const DATE& today) {
  // Month 10 is November, counting from zero. In this table 7 is the premier division's team of
  // the year, 9 the first division's top goalscorer and 12 its team of the year.
  if (is_day(today, 15, 10)) decide_finnish_year(*this, today, 7, 9, 12);
  // These are the four monthly awards, the same positions that on_new_month decides; the two lists
  // must change together.
  new_season_rollover(today, {5, 6, 10, 11});
  NATION_AWARDS::process_day(today);
}

void FINLAND_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

void FINLAND_AWARDS::on_new_month() {
  // Managers are at 6 and 11, players at 5 and 10, so the two kinds alternate in the table and are
  // easy to swap by mistake. The -1 means the players have no age limit.
  manager_of_the_month(6);
  manager_of_the_month(11);
  player_of_the_month(5, -1);
  player_of_the_month(10, -1);
}

// Only the teams of the week are listed; the teams of the year at 7 and 12 keep their November
// choice.
void FINLAND_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {8, 13}); }

int FINLAND_AWARDS::age_limit(int position) const { return position == 1 ? kFinlandYoungAge : -1; }
