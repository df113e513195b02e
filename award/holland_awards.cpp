/*
 * Splits the Dutch awards over two days: ratings of the calendar year decide the golden boots, and
 * the statistics of each division decide the player awards of the season. The numbers given to
 * bound<>() are the row indexes noted beside the table. The first three rows name no competition,
 * so process_day supplies the premier division for them.
 */
#include "award/holland_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kHollandRows[] = {
    {'Y', &idx::DUTCH_MANAGER_OF_THE_YEAR, nullptr, 6000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 0
    {'Y', &idx::DUTCH_GOALKEEPER_OF_THE_YEAR, nullptr, 5000, 1500, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'Y', &idx::DUTCH_YOUNG_PLAYER_OF_THE_YEAR, nullptr, 6000, 2500, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'T', &idx::DUTCH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::DUTCH_KPN_TELECOMPETITION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 3
    {'Y', &idx::DUTCH_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, &idx::DUTCH_KPN_TELECOMPETITION, 6000, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 4
    {'Y', &idx::DUTCH_PREMIER_DIVISION_TOP_GOALSCORER, &idx::DUTCH_KPN_TELECOMPETITION, 6000, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 5
    {'Y', &idx::DUTCH_PREMIER_DIVISION_GOLDEN_BOOT, &idx::DUTCH_KPN_TELECOMPETITION, 6000, 2500, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 6
    {'T', &idx::DUTCH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::DUTCH_TOTO_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 7
    {'Y', &idx::DUTCH_FIRST_DIVISION_PLAYER_OF_THE_YEAR, &idx::DUTCH_TOTO_DIVISION, 4000, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 8
    {'Y', &idx::DUTCH_FIRST_DIVISION_GOLDEN_BOOT, &idx::DUTCH_TOTO_DIVISION, 4000, 1000, SPAN_YEAR, 0, 0, 0, 0, WHO_PLAYER},  // 9
};
// Used both to choose the young player and to answer age_limit, which keeps the two in step.
constexpr int kDutchYoungAge = 21;
}  // namespace

HOLLAND_AWARDS::HOLLAND_AWARDS() : NATION_AWARDS(HOLLAND_AWARDS_SLOT, AWARDS_OF_NATION, idx::HOLLAND) {
  build_awards(kHollandRows, static_cast<int>(std::size(kHollandRows)));
}

void HOLLAND_AWARDS::process_day(const DATE& today) {
  // Months count from 0, so 11 is December and the 2 further down is March.
  if (is_day(today, 20, 11)) {
    // Without an award manager there is no calendar list, and null is passed in its place.
    YEAR_RATINGS* calendar = award_manager ? award_manager->calendar_list() : nullptr;
    // Both golden boots filter by the Dutch nation and by their own division, with -1 for no age
    // limit.
    choose_from_year_ratings(today, bound<YEAR_AWARD>(6), calendar, -1, idx::HOLLAND, -1, -1,
                             idx::DUTCH_KPN_TELECOMPETITION, 0, -1);
    choose_from_year_ratings(today, bound<YEAR_AWARD>(9), calendar, -1, idx::HOLLAND, -1, -1, idx::DUTCH_TOTO_DIVISION,
                             0, -1);
  }
  if (is_day(today, 25, 2)) {
    if (runs_as_league(idx::DUTCH_KPN_TELECOMPETITION))
      choose_manager_of_year(idx::DUTCH_KPN_TELECOMPETITION, today, bound<YEAR_AWARD>(0));
    // The 1 before the last argument sets the goalkeeper's choice apart; the other choices from
    // these statistics pass 0 there.
    if (runs_as_league(idx::DUTCH_KPN_TELECOMPETITION))
      choose_from_comp_stats(idx::DUTCH_KPN_TELECOMPETITION, today, bound<YEAR_AWARD>(1), -1, 1, 17);
    // The argument after the award is the age limit, 21 here and -1 where there is none.
    if (runs_as_league(idx::DUTCH_KPN_TELECOMPETITION))
      choose_from_comp_stats(idx::DUTCH_KPN_TELECOMPETITION, today, bound<YEAR_AWARD>(2), kDutchYoungAge, 0, 17);
    if (runs_as_league(idx::DUTCH_KPN_TELECOMPETITION))
      choose_from_comp_stats(idx::DUTCH_KPN_TELECOMPETITION, today, bound<YEAR_AWARD>(4), -1, 0, 17);
    // The last argument is 2 for the top goalscorer and 17 for the other choices from the
    // division's statistics.
    if (runs_as_league(idx::DUTCH_KPN_TELECOMPETITION))
      choose_from_comp_stats(idx::DUTCH_KPN_TELECOMPETITION, today, bound<YEAR_AWARD>(5), -1, 0, 2);
    if (runs_as_league(idx::DUTCH_TOTO_DIVISION))
      choose_from_comp_stats(idx::DUTCH_TOTO_DIVISION, today, bound<YEAR_AWARD>(8), -1, 0, 17);
  }
  NATION_AWARDS::process_day(today);
}

void HOLLAND_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {3, 7}); }

// The position is a row index. Only row 2, the young player, has a limit.
int HOLLAND_AWARDS::age_limit(int position) const {
  switch (position) {
    case 2:
      return kDutchYoungAge;
    default:
      return -1;
  }
}
