/*
 * Chooses Europe's four positional awards once a year, on 16 June, from the season list. Nothing
 * is decided in the year 2000 or while there is no award manager. The award at position i takes
 * the mask at index i, so the table and kEuropeanMasks must keep the same order.
 */
#include "award/european_awards.h"

#include "award/award_manager.h"
#include "database/index_globals.h"

namespace {
constexpr uint8_t kEuropeanSeason = 1;
const AWARD_ROW kEuropeanRows[] = {
    {'Y', &idx::EUROPEAN_GOALKEEPER_OF_THE_YEAR, nullptr, 8000, 7000, kEuropeanSeason, 0, 0, 0, 0, 1},
    {'Y', &idx::EUROPEAN_DEFENDER_OF_THE_YEAR, nullptr, 8000, 7000, kEuropeanSeason, 0, 0, 0, 0, 1},
    {'Y', &idx::EUROPEAN_MIDFIELDER_OF_THE_YEAR, nullptr, 8000, 7000, kEuropeanSeason, 0, 0, 0, 0, 1},
    {'Y', &idx::EUROPEAN_STRIKER_OF_THE_YEAR, nullptr, 8000, 7000, kEuropeanSeason, 0, 0, 0, 0, 1},
};
// Goalkeepers; sweepers and defenders; every midfield role; forwards.
constexpr int kEuropeanMasks[4] = {1, 6, 56, 64};
}  // namespace

EUROPEAN_AWARDS::EUROPEAN_AWARDS() : NATION_AWARDS(2, AWARDS_CONTINENTAL, -1) {
  build_awards(kEuropeanRows, static_cast<int>(std::size(kEuropeanRows)));
}

void EUROPEAN_AWARDS::process_day(const DATE& today) {
  if (today.get_year() == 2000 || !award_manager || !is_day(today, 16, 5)) return;
  // One list serves all four calls, so a player placed as goalkeeper or defender is already known
  // when the later awards are chosen; a fresh list for each call would lose that.
  std::vector<int32_t> placed;
  for (int i = 0; i < 4; ++i)
    choose_from_year_ratings_by_region(today, bound<YEAR_AWARD>(i), award_manager->season_list(), idx::EUROPE,
                                       kEuropeanMasks[i], 1, &placed);
}
