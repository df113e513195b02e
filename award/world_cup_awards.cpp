/*
 * Decides a top scorer and a team from international competition statistics, once in a World Cup
 * year, and does nothing on other days.
 */
#include "award/world_cup_awards.h"

#include "database/index_globals.h"

namespace {
const AWARD_ROW kWorldCupRows[] = {
    {'Y', &idx::WORLD_CUP_GOLDEN_BOOT, &idx::FIFA_WORLD_CUP, 9000, 7000, 0, 0, 0, 0, 0, 1, 1},
    {'T', &idx::WORLD_CUP_DREAM_TEAM, &idx::FIFA_WORLD_CUP, 8500, 6750, 0, 0, 0, 0, 0, 1},
};
}  // namespace

// The -1 stands for no nation, as the group is international.
WORLD_CUP_AWARDS::WORLD_CUP_AWARDS() : NATION_AWARDS(0, AWARDS_INTERNATIONAL, -1) {
  build_awards(kWorldCupRows, static_cast<int>(std::size(kWorldCupRows)));
}

void WORLD_CUP_AWARDS::process_day(const DATE& today) {
  // A World Cup year: 1998, 2002, 2006 ... on the Monday nearest 13 July.
  if (today.get_year() % 4 != 2 || !is_day(today, 13, 6, 0)) return;
  // Positions 0 and 1 follow the table's row order.
  choose_from_international_comp_stats(idx::FIFA_WORLD_CUP, today, bound<YEAR_AWARD>(0), -1, 0, 2);
  team_from_international_comp_stats(idx::FIFA_WORLD_CUP, bound<TEAM_AWARD>(1));
}
