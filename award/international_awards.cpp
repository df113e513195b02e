/*
 * Decides the yearly world and continental awards from the season's ratings, in steps spread over
 * three days. The FIFA award takes two of them: a shortlist on 6 May, then the votes on 6 June.
 * Positions are row indexes, and a shorter list is the front part of the same table, so an index
 * keeps its meaning in both.
 */
#include "award/international_awards.h"

#include "award/award_manager.h"
#include "database/index_globals.h"

namespace {
constexpr uint8_t kInternationalSeason = 1;
const AWARD_ROW kInternationalRows[] = {
    {'Y', &idx::FIFA_WORLD_PLAYER_OF_THE_YEAR, nullptr, 9000, 8000, kInternationalSeason, 0, 0, 0, 0, 1, 0, &FIFA_SHORTLIST},
    {'Y', &idx::WORLD_FOOTBALLER_OF_THE_YEAR, nullptr, 9000, 8000, kInternationalSeason, 0, 0, 0, 0, 1},
    {'Y', &idx::AFRICAN_FOOTBALLER_OF_THE_YEAR, nullptr, 7000, 5250, kInternationalSeason, 0, 0, 0, 0, 1},
    {'Y', &idx::EUROPEAN_FOOTBALLER_OF_THE_YEAR, nullptr, 9000, 8000, kInternationalSeason, 0, 0, 0, 0, 1},
    {'Y', &idx::SOUTH_AMERICAN_FOOTBALLER_OF_THE_YEAR, nullptr, 7000, 6000, kInternationalSeason, 0, 0, 0, 0, 1},
    {'Y', &idx::OCEANIA_PLAYER_OF_THE_YEAR, nullptr, 5000, 3000, kInternationalSeason, 0, 0, 0, 0, 1},
};
}  // namespace

INTERNATIONAL_AWARDS::INTERNATIONAL_AWARDS() : INTERNATIONAL_AWARDS(static_cast<int>(std::size(kInternationalRows))) {}

// The count must not exceed the table's six rows. The nation is -1 because these awards belong to
// none.
INTERNATIONAL_AWARDS::INTERNATIONAL_AWARDS(int count) : NATION_AWARDS(1, AWARDS_INTERNATIONAL, -1) {
  build_awards(kInternationalRows, count);
}

void INTERNATIONAL_AWARDS::process_day(const DATE& today) {
  // The game's first season gives none.
  if (today.get_year() == 2000 || !award_manager) return;
  YEAR_RATINGS* season = award_manager->season_list();
  if (is_day(today, 6, 4)) choose_from_year_ratings(today, bound<YEAR_AWARD>(0), season, -1, -1, -1, -1, -1, 2, -1);
  if (is_day(today, 6, 5)) {
    // Relies on the shortlist made for the same award a month earlier.
    choose_from_votes(today, bound<YEAR_AWARD>(0));
    choose_from_year_ratings(today, bound<YEAR_AWARD>(1), season, -1, -1, -1, -1, -1, 3, -1);
  }
  if (is_day(today, 16, 5)) {
    // Same order as rows 2 to 5. With five awards the loop ends after i = 2, so Oceania at
    // position 5 is left out.
    const int32_t continents[] = {idx::AFRICA, idx::EUROPE, idx::SOUTH_AMERICA, idx::OCEANIA};
    // The continents the list has awards for, from position 2.
    for (int i = 0; i < 4 && 2 + i < award_count(); ++i)
      choose_from_year_ratings_by_region(today, bound<YEAR_AWARD>(2 + i), season, continents[i], 0, 1, nullptr);
  }
}
