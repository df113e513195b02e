/*
 * Decides the awards of the four Scottish divisions and of Scotland as a whole. One table lists
 * the awards, a second gives each division's positions in it, and the methods loop over that
 * second table to treat the divisions alike. The season's awards fall on one Sunday in May, the
 * month's in on_new_month from the ratings in month_. Rollover, team of the week and age limits
 * use literal positions instead, so a change to the table has to be carried into those as well.
 */
#include "award/scotland_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kScotlandRows[] = {
    {'Y', &idx::SCOTTISH_PLAYER_OF_THE_YEAR, nullptr, 6000, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 0
    {'Y', &idx::SCOTTISH_TOP_GOALSCORER, nullptr, 5000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 1
    {'Y', &idx::SCOTTISH_YOUNG_PLAYER_OF_THE_YEAR, nullptr, 4000, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'T', &idx::SCOTTISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::SCOTTISH_PREMIER_DIVISION, 2000, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 3
    {'M', &idx::SCOTTISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, &idx::SCOTTISH_PREMIER_DIVISION, 3000, 1000, 0, 7, 0, 4, 1, WHO_MANAGER},  // 4
    {'M', &idx::SCOTTISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, &idx::SCOTTISH_PREMIER_DIVISION, 3500, 500, 0, 7, 0, 4, 1, WHO_PLAYER},  // 5
    {'M', &idx::SCOTTISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_MONTH, &idx::SCOTTISH_PREMIER_DIVISION, 2500, 0, 0, 7, 0, 4, 1, WHO_PLAYER},  // 6
    {'Y', &idx::SCOTTISH_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, &idx::SCOTTISH_PREMIER_DIVISION, 5000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 7
    {'T', &idx::SCOTTISH_PREMIER_DIVISION_TEAM_OF_THE_YEAR, &idx::SCOTTISH_PREMIER_DIVISION, 4000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 8
    {'T', &idx::SCOTTISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::SCOTTISH_FIRST_DIVISION, 1000, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 9
    {'M', &idx::SCOTTISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH, &idx::SCOTTISH_FIRST_DIVISION, 2000, 0, 0, 7, 0, 4, 1, WHO_MANAGER},  // 10
    {'M', &idx::SCOTTISH_FIRST_DIVISION_PLAYER_OF_THE_MONTH, &idx::SCOTTISH_FIRST_DIVISION, 1500, 0, 0, 7, 0, 4, 1, WHO_PLAYER},  // 11
    {'M', &idx::SCOTTISH_FIRST_DIVISION_YOUNG_PLAYER_OF_MONTH, &idx::SCOTTISH_FIRST_DIVISION, 1000, 0, 0, 7, 0, 4, 1, WHO_PLAYER},  // 12
    {'Y', &idx::SCOTTISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, &idx::SCOTTISH_FIRST_DIVISION, 3000, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 13
    {'T', &idx::SCOTTISH_FIRST_DIVISION_TEAM_OF_THE_YEAR, &idx::SCOTTISH_FIRST_DIVISION, 3000, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 14
    {'T', &idx::SCOTTISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::SCOTTISH_SECOND_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 15
    {'M', &idx::SCOTTISH_SECOND_DIVISION_MANAGER_OF_THE_MONTH, &idx::SCOTTISH_SECOND_DIVISION, 500, 0, 0, 7, 0, 4, 1, WHO_MANAGER},  // 16
    {'M', &idx::SCOTTISH_SECOND_DIVISION_PLAYER_OF_THE_MONTH, &idx::SCOTTISH_SECOND_DIVISION, 500, 0, 0, 7, 0, 4, 1, WHO_PLAYER},  // 17
    {'M', &idx::SCOTTISH_SECOND_DIVISION_YOUNG_PLAYER_OF_MONTH, &idx::SCOTTISH_SECOND_DIVISION, 200, 0, 0, 7, 0, 4, 1, WHO_PLAYER},  // 18
    {'Y', &idx::SCOTTISH_SECOND_DIVISION_MANAGER_OF_THE_YEAR, &idx::SCOTTISH_SECOND_DIVISION, 1000, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 19
    {'T', &idx::SCOTTISH_SECOND_DIVISION_TEAM_OF_THE_YEAR, &idx::SCOTTISH_SECOND_DIVISION, 1000, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 20
    {'T', &idx::SCOTTISH_THIRD_DIVISION_TEAM_OF_THE_WEEK, &idx::SCOTTISH_THIRD_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 21
    {'M', &idx::SCOTTISH_THIRD_DIVISION_MANAGER_OF_THE_MONTH, &idx::SCOTTISH_THIRD_DIVISION, 200, 0, 0, 7, 0, 4, 1, WHO_MANAGER},  // 22
    {'M', &idx::SCOTTISH_THIRD_DIVISION_PLAYER_OF_THE_MONTH, &idx::SCOTTISH_THIRD_DIVISION, 200, 0, 0, 7, 0, 4, 1, WHO_PLAYER},  // 23
    {'M', &idx::SCOTTISH_THIRD_DIVISION_YOUNG_PLAYER_OF_MONTH, &idx::SCOTTISH_THIRD_DIVISION, 100, 0, 0, 7, 0, 4, 1, WHO_PLAYER},  // 24
    {'Y', &idx::SCOTTISH_THIRD_DIVISION_MANAGER_OF_THE_YEAR, &idx::SCOTTISH_THIRD_DIVISION, 500, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 25
    {'T', &idx::SCOTTISH_THIRD_DIVISION_TEAM_OF_THE_YEAR, &idx::SCOTTISH_THIRD_DIVISION, 500, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 26
};

// The divisions from the top with the positions of their awards.
struct SCOTTISH_DIVISION {
  // The address of the competition's index, so that its value is read when an award is decided.
  const int32_t* comp;
  int manager_of_month, player_of_month, young_player_of_month, manager_of_year, team_of_year;
};
// After the three national rows each division has six, its team of the week first: division d,
// counted from 0, has its monthly awards at 4 + 6d, 5 + 6d and 6 + 6d, which for the third
// division (d = 3) gives 22, 23 and 24.
constexpr SCOTTISH_DIVISION kScottishDivisions[] = {
    {&idx::SCOTTISH_PREMIER_DIVISION, 4, 5, 6, 7, 8},
    {&idx::SCOTTISH_FIRST_DIVISION, 10, 11, 12, 13, 14},
    {&idx::SCOTTISH_SECOND_DIVISION, 16, 17, 18, 19, 20},
    {&idx::SCOTTISH_THIRD_DIVISION, 22, 23, 24, 25, 26},
};
// The young players of the month and of the season alike.
constexpr int kScottishYoungAge = 21;
// The weekday given to is_day, which makes the decision fall on a Sunday rather than on a fixed
// date.
constexpr int kScottishSunday = 6;
}  // namespace

SCOTLAND_AWARDS::SCOTLAND_AWARDS() : NATION_AWARDS(SCOTLAND_AWARDS_SLOT, AWARDS_OF_NATION, idx::SCOTLAND) {
  // The monthly awards need the month's ratings, so they are created here before the awards are
  // built.
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kScotlandRows, static_cast<int>(std::size(kScotlandRows)));
}

void SCOTLAND_AWARDS::process_day(const DATE& today) {
  // Month 4 counted from 0 is May. When the 23rd is a Wednesday, for example, the nearest Sunday
  // is the 20th, three days before, and not the 27th, four days after.
  if (is_day(today, 23, 4, kScottishSunday)) {
    for (const SCOTTISH_DIVISION& d : kScottishDivisions)
      if (runs_as_league(*d.comp)) choose_manager_of_year(*d.comp, today, bound<YEAR_AWARD>(d.manager_of_year));
    // The national awards look over all Scottish clubs and so do not ask whether any one division
    // runs as a league.
    choose_from_player_stats(today, bound<YEAR_AWARD>(0), idx::SCOTLAND, -1, -1, -1, -1, 0, 17);
    // The same choice as the player of the year but with the age limit, so one young player can
    // win both.
    choose_from_player_stats(today, bound<YEAR_AWARD>(2), idx::SCOTLAND, -1, -1, -1, kScottishYoungAge, 0, 17);
    // Compares by figure 2, as the other nations' top goalscorer awards do, where the two choices
    // above use 17.
    choose_from_player_stats(today, bound<YEAR_AWARD>(1), idx::SCOTLAND, -1, -1, -1, -1, 0, 2);
    // A second pass over the divisions, which keeps the order of decision: all managers, then the
    // national awards, then the teams.
    for (const SCOTTISH_DIVISION& d : kScottishDivisions)
      if (runs_as_league(*d.comp)) team_from_comp_stats(*d.comp, bound<TEAM_AWARD>(d.team_of_year));
  }
  // The manager, player and young player of the month of each division, the same twelve positions
  // that on_new_month decides through kScottishDivisions.
  new_season_rollover(today, {4, 5, 6, 10, 11, 12, 16, 17, 18, 22, 23, 24});
  NATION_AWARDS::process_day(today);
}

void SCOTLAND_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

void SCOTLAND_AWARDS::on_new_month() {
  // The managers first, then each division's players and young players.
  for (const SCOTTISH_DIVISION& d : kScottishDivisions) manager_of_the_month(d.manager_of_month);
  // Within a division the player comes before the young player. The first call sets no age limit,
  // so a young player stands for both awards.
  for (const SCOTTISH_DIVISION& d : kScottishDivisions) {
    player_of_the_month(d.player_of_month, -1);
    player_of_the_month(d.young_player_of_month, kScottishYoungAge);
  }
}

// The team of the week rows, one a division and six apart.
void SCOTLAND_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {3, 9, 15, 21}); }

// Gives the limit for the young player rows: 2 for the season, then 6, 12, 18 and 24 for the month
// in each division. The limits have to match those passed in process_day and on_new_month, which
// do not ask this method; -1 means any age.
int SCOTLAND_AWARDS::age_limit(int position) const {
  switch (position) {
    case 2:
      return kScottishYoungAge;
    case 6:
      return kScottishYoungAge;
    case 12:
      return kScottishYoungAge;
    case 18:
      return kScottishYoungAge;
    case 24:
      return kScottishYoungAge;
    default:
      return -1;
  }
}
