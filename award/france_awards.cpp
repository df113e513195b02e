/*
 * Decides the French awards in two rounds, the calendar year's in December and the season's in
 * June. The awards outside the divisions sit at fixed positions 0 to 5, while those of the
 * divisions are found through a table handed to the constructor. That lets a derived class bring
 * its own rows and divisions and still use the same deciding code. The rows and the division table
 * must describe the same layout, since nothing here compares them.
 */
#include "award/france_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "state/game_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kFranceRows[] = {
    {'Y', &idx::FRENCH_MANAGER_OF_THE_YEAR, nullptr, 6000, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 0
    {'Y', &idx::FRENCH_PLAYER_OF_THE_YEAR, nullptr, 7000, 4500, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'Y', &idx::FRENCH_FOREIGN_PLAYER_OF_THE_YEAR, nullptr, 6500, 3500, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'Y', &idx::FRENCH_UNDER_23_PLAYER_OF_THE_YEAR, nullptr, 5000, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 3
    {'Y', &idx::FRENCH_MOST_POPULAR_PLAYER_OF_THE_YEAR, nullptr, 5000, 1500, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 4
    {'Y', &idx::FRENCH_MOST_UNPOPULAR_PLAYER_OF_THE_YEAR, nullptr, 0, 0, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 5
    {'T', &idx::FRENCH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::FRENCH_FIRST_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 6
    {'T', &idx::FRENCH_FIRST_DIVISION_TEAM_OF_THE_YEAR, &idx::FRENCH_FIRST_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 7
    {'Y', &idx::FRENCH_PLAYERS_FIRST_DIVISION_PLAYER_OF_THE_YEAR, &idx::FRENCH_FIRST_DIVISION, 6000, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 8
    {'Y', &idx::FRENCH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, &idx::FRENCH_FIRST_DIVISION, 6000, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 9
    {'Y', &idx::FRENCH_FIRST_DIVISION_GOALKEEPER_OF_THE_YEAR, &idx::FRENCH_FIRST_DIVISION, 5500, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 10
    {'T', &idx::FRENCH_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::FRENCH_SECOND_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 11
    {'T', &idx::FRENCH_SECOND_DIVISION_TEAM_OF_THE_YEAR, &idx::FRENCH_SECOND_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 12
    {'Y', &idx::FRENCH_PLAYERS_SECOND_DIVISION_PLAYER_OF_THE_YEAR, &idx::FRENCH_SECOND_DIVISION, 4500, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 13
    {'Y', &idx::FRENCH_SECOND_DIVISION_PLAYER_OF_THE_YEAR, &idx::FRENCH_SECOND_DIVISION, 4500, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 14
    {'Y', &idx::FRENCH_SECOND_DIVISION_GOALKEEPER_OF_THE_YEAR, &idx::FRENCH_SECOND_DIVISION, 4000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 15
    {'T', &idx::FRENCH_NATIONAL_TEAM_OF_THE_WEEK, &idx::FRENCH_NATIONAL, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 16
    {'T', &idx::FRENCH_NATIONAL_TEAM_OF_THE_YEAR, &idx::FRENCH_NATIONAL, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 17
    {'Y', &idx::FRENCH_PLAYERS_NATIONAL_PLAYER_OF_THE_YEAR, &idx::FRENCH_NATIONAL, 4500, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 18
    {'Y', &idx::FRENCH_NATIONAL_PLAYER_OF_THE_YEAR, &idx::FRENCH_NATIONAL, 1500, 700, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 19
    {'Y', &idx::FRENCH_NATIONAL_GOALKEEPER_OF_THE_YEAR, &idx::FRENCH_NATIONAL, 1000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 20
};
// The fields do not follow the row order: in the first division the goalkeeper is at 10 and the
// player at 9, so the entry reads 10 before 9. The team of the year comes last although its row,
// 7, is the second of the block.
const FRENCH_DIVISION_AWARDS kFrenchDivisions[] = {
    {&idx::FRENCH_FIRST_DIVISION, 6, 8, 10, 9, 7},
    {&idx::FRENCH_SECOND_DIVISION, 11, 13, 15, 14, 12},
    {&idx::FRENCH_NATIONAL, 16, 18, 20, 19, 17},
};
constexpr int kUnder23Age = 23;
}  // namespace

// Passes the full list with its three divisions on to the other constructor, which does all the
// building.
FRANCE_AWARDS::FRANCE_AWARDS()
    : FRANCE_AWARDS(kFranceRows, static_cast<int>(std::size(kFranceRows)), kFrenchDivisions,
                    static_cast<int>(std::size(kFrenchDivisions))) {}

// The division table is kept as a pointer and not copied, so it must outlive the group; a table
// with static storage, as here, does. Any list given must keep positions 0 to 5 as in kFranceRows,
// because process_day and age_limit use those numbers directly.
FRANCE_AWARDS::FRANCE_AWARDS(const AWARD_ROW* rows, int count, const FRENCH_DIVISION_AWARDS* divisions,
                             int division_count)
    : NATION_AWARDS(FRANCE_AWARDS_SLOT, AWARDS_OF_NATION, idx::FRANCE),
      divisions_(divisions),
      division_count_(division_count) {
  build_awards(rows, count);
}

void FRANCE_AWARDS::process_day(const DATE& today) {
  const int32_t france = idx::FRANCE;
  if (is_day(today, 20, 11)) {
    // The calendar year's: the French player, the foreign player at a French club, and the
    // most popular and most unpopular players by their own rankings.
    YEAR_RATINGS* calendar = award_manager ? award_manager->calendar_list() : nullptr;
    // The nation stands in the first filter here. Ranking 0, the argument before the last, orders
    // both this award and the next.
    choose_from_year_ratings(today, bound<YEAR_AWARD>(1), calendar, france, -1, -1, -1, -1, 0, -1);
    // The first filter is left at -1 and the nation is given twice instead, which turns the choice
    // to foreign players at French clubs.
    choose_from_year_ratings(today, bound<YEAR_AWARD>(2), calendar, -1, france, france, -1, -1, 0, -1);
    // Ranking 3 orders by popularity and 4, in the next call, by unpopularity; the remaining
    // filters of the two calls are the same.
    choose_from_year_ratings(today, bound<YEAR_AWARD>(4), calendar, -1, france, -1, -1, -1, 3, -1);
    choose_from_year_ratings(today, bound<YEAR_AWARD>(5), calendar, -1, france, -1, -1, -1, 4, -1);
  }
  if (is_day(today, 6, 5)) {
    // The national manager and under-23 player both come from the first division alone, so neither
    // is chosen when it does not run as a league.
    if (runs_as_league(idx::FRENCH_FIRST_DIVISION))
      choose_manager_of_year(idx::FRENCH_FIRST_DIVISION, today, bound<YEAR_AWARD>(0));
    if (runs_as_league(idx::FRENCH_FIRST_DIVISION))
      choose_from_comp_stats(idx::FRENCH_FIRST_DIVISION, today, bound<YEAR_AWARD>(3), kUnder23Age, 0, 17);
    // The players' player is the best-rated, the goalkeeper the best-rated goalkeeper, the
    // player of the year the top-scoring outfield player.
    for (int i = 0; i < division_count_; ++i) {
      // For the second division, i = 1, the positions are 13 for the players' player, 15 for the
      // goalkeeper, 14 for the player and 12 for the team.
      const FRENCH_DIVISION_AWARDS& d = divisions_[i];
      if (runs_as_league(*d.comp))
        choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.players_player), -1, 0, 17);
      if (runs_as_league(*d.comp)) choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.goalkeeper), -1, 1, 17);
      // Mask 126 is 2 + 4 + 8 + 16 + 32 + 64, each position bit but the goalkeeper's 1. Ranking 2
      // then goes by goals, where the two calls above use 17 for ratings.
      if (runs_as_league(*d.comp)) choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.player), -1, 126, 2);
      // The test for -1 must come before the lookup, since a list without teams of the season has
      // no award to find.
      if (d.team >= 0 && runs_as_league(*d.comp)) team_from_comp_stats(*d.comp, bound<TEAM_AWARD>(d.team));
    }
  }
  NATION_AWARDS::process_day(today);
}

void FRANCE_AWARDS::refresh_team_award(AWARD* shown) {
  // Asks for one division at a time because the positions come from the table and their number
  // varies with the list.
  for (int i = 0; i < division_count_; ++i) refresh_teams_of_week(shown, {divisions_[i].team_of_week});
}

// Position 3 is the under-23 award in any list used with this class, and the limit is the one
// process_day chooses by.
int FRANCE_AWARDS::age_limit(int position) const { return position == 3 ? kUnder23Age : -1; }

// The comparison is strict: a save of exactly AWARDS_MONTH_FLAG_VERSION counts as having no flag.
bool FRANCE_AWARDS::month_flag_saved() const {
  return save_version_magnitude(save_version_id) > AWARDS_MONTH_FLAG_VERSION;
}
