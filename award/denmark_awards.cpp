/*
 * Builds Denmark's awards from one table and decides them on two days of the year: the national
 * player in December from the calendar list, the divisions' players in June from their competition
 * statistics. Positions are row indexes, and the divisions' rows lie in equal blocks of three,
 * which process_day, refresh_team_award and age_limit all count on.
 */
#include "award/denmark_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kDenmarkPlayer = 1;
// Used both when the young players are chosen and in age_limit, so the two cannot disagree.
constexpr int kDenmarkYoungAge = 21;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kDenmarkRows[] = {
    {'Y', &idx::DANISH_PLAYER_OF_THE_YEAR, nullptr, 6000, 2500, 0, 0, 0, 0, 0, kDenmarkPlayer},
    {'T', &idx::DANISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::DANISH_PREMIER_DIVISION, 0, 0, 1, 0, 0, 0, 0, kDenmarkPlayer},
    {'Y', &idx::DANISH_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, &idx::DANISH_PREMIER_DIVISION, 5000, 1500, 1, 0, 0, 0, 0, kDenmarkPlayer},
    {'Y', &idx::DANISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, &idx::DANISH_PREMIER_DIVISION, 4500, 1000, 1, 0, 0, 0, 0, kDenmarkPlayer},
    {'T', &idx::DANISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::DANISH_FIRST_DIVISION, 0, 0, 1, 0, 0, 0, 0, kDenmarkPlayer},
    {'Y', &idx::DANISH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, &idx::DANISH_FIRST_DIVISION, 3000, 0, 1, 0, 0, 0, 0, kDenmarkPlayer},
    {'Y', &idx::DANISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_YEAR, &idx::DANISH_FIRST_DIVISION, 2000, 0, 1, 0, 0, 0, 0, kDenmarkPlayer},
    {'T', &idx::DANISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::DANISH_SECOND_DIVISION, 0, 0, 1, 0, 0, 0, 0, kDenmarkPlayer},
    {'Y', &idx::DANISH_SECOND_DIVISION_PLAYER_OF_THE_YEAR, &idx::DANISH_SECOND_DIVISION, 2000, 0, 1, 0, 0, 0, 0, kDenmarkPlayer},
    {'Y', &idx::DANISH_SECOND_DIVISION_YOUNG_PLAYER_OF_YEAR, &idx::DANISH_SECOND_DIVISION, 1000, 0, 1, 0, 0, 0, 0, kDenmarkPlayer},
};
}  // namespace

DENMARK_AWARDS::DENMARK_AWARDS() : NATION_AWARDS(DENMARK_AWARDS_SLOT, AWARDS_OF_NATION, idx::DENMARK) {
  build_awards(kDenmarkRows, static_cast<int>(std::size(kDenmarkRows)));
}

void DENMARK_AWARDS::process_day(const DATE& today) {
  if (is_day(today, 20, 11)) {
    // Decided on 20 December, as months count from zero. This is the one award here without a
    // division, so no league has to be running for it.
    choose_from_year_ratings(today, bound<YEAR_AWARD>(0), award_manager->calendar_list(), idx::DENMARK, -1, -1, -1, -1, 0, -1);
  }
  if (is_day(today, 6, 5)) {
    const int32_t divisions[3] = {idx::DANISH_PREMIER_DIVISION, idx::DANISH_FIRST_DIVISION, idx::DANISH_SECOND_DIVISION};
    for (int d = 0; d < 3; ++d) {
      if (!runs_as_league(divisions[d])) continue;
      // Division d has its team of the week at 1 + 3 * d, its player at 2 + 3 * d and its young
      // player at 3 + 3 * d. The second division, d = 2, therefore uses 7, 8 and 9. A row added
      // inside or before these blocks shifts the sums here and the fixed positions below.
      choose_from_comp_stats(divisions[d], today, bound<YEAR_AWARD>(2 + 3 * d), -1, 0, 17);
      choose_from_comp_stats(divisions[d], today, bound<YEAR_AWARD>(3 + 3 * d), kDenmarkYoungAge, 0, 17);
    }
  }
  NATION_AWARDS::process_day(today);
}

void DENMARK_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {1, 4, 7}); }

// These are the young players' rows, 3 + 3 * d for d from 0 to 2; -1 stands for no age limit.
int DENMARK_AWARDS::age_limit(int position) const { return position == 3 || position == 6 || position == 9 ? kDenmarkYoungAge : -1; }
