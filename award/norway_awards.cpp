/*
 * Builds Norway's award list, decides five awards of the calendar year on one autumn day and the
 * monthly ones at each month change. It also reads older saves, in which the monthly awards were
 * either absent or held in another form. Positions in the row table tie all of this together,
 * including the test for which awards are monthly.
 */
#include "award/norway_awards.h"

#include "database/database.h"
#include "database/index_globals.h"
#include "state/game_globals.h"

namespace {
// Values for the rows' player column: 1 marks a player's award, 0 a manager's.
constexpr int32_t kNorwayPlayer = 1, kNorwayManager = 0;
// The versions at which the monthly awards' saved form changed.
constexpr int32_t kNoMonthsVersion = 253958, kOwnMonthsVersion = 253960;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kNorwayRows[] = {
    {'Y', &idx::NORWEGIAN_PLAYER_OF_THE_YEAR, nullptr, 6000, 2250, 0, 0, 0, 0, 0, kNorwayPlayer},
    {'Y', &idx::NORWEGIAN_GOALKEEPER_OF_THE_YEAR, nullptr, 4000, 1000, 0, 0, 0, 0, 0, kNorwayPlayer},
    {'Y', &idx::NORWEGIAN_DEFENDER_OF_THE_YEAR, nullptr, 4000, 1000, 0, 0, 0, 0, 0, kNorwayPlayer},
    {'Y', &idx::NORWEGIAN_MIDFIELDER_OF_THE_YEAR, nullptr, 4000, 1500, 0, 0, 0, 0, 0, kNorwayPlayer},
    {'Y', &idx::NORWEGIAN_ATTACKER_OF_THE_YEAR, nullptr, 4000, 1750, 0, 0, 0, 0, 0, kNorwayPlayer},
    {'T', &idx::NORWEGIAN_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::NORWEGIAN_PREMIER_DIVISION, 3000, 500, 0, 0, 0, 0, 0, kNorwayPlayer, 0, nullptr, 1},
    {'M', &idx::NORWEGIAN_PREMIER_DIVISION_MANAGER_OF_THE_MONTH, &idx::NORWEGIAN_PREMIER_DIVISION, 3000, 1500, 0, 3, 0, 8, 0, kNorwayManager},
    {'M', &idx::NORWEGIAN_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, &idx::NORWEGIAN_PREMIER_DIVISION, 3000, 1500, 0, 3, 0, 8, 0, kNorwayPlayer},
    {'T', &idx::NORWEGIAN_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::NORWEGIAN_FIRST_DIVISION, 1000, 100, 0, 0, 0, 0, 0, kNorwayPlayer, 0, nullptr, 1},
    {'M', &idx::NORWEGIAN_FIRST_DIVISION_MANAGER_OF_THE_MONTH, &idx::NORWEGIAN_FIRST_DIVISION, 1500, 750, 0, 3, 0, 8, 0, kNorwayManager},
    {'M', &idx::NORWEGIAN_FIRST_DIVISION_PLAYER_OF_THE_MONTH, &idx::NORWEGIAN_FIRST_DIVISION, 1000, 500, 0, 3, 0, 8, 0, kNorwayPlayer},
};
}  // namespace

NORWAY_AWARDS::NORWAY_AWARDS() : NATION_AWARDS(NORWAY_AWARDS_SLOT, AWARDS_OF_NATION, idx::NORWAY) {
  keeps_month_ratings_ = true;
  month_ = std::make_unique<MONTH_RATINGS>();
  build_awards(kNorwayRows, static_cast<int>(std::size(kNorwayRows)));
}

// The yearly awards are decided on 20 November, since months count from 0.
void NORWAY_AWARDS::process_day(const DATE& today) {
  if (is_day(today, 20, 10)) {
    // One mask for each of positions 0 to 4, in row order: 0 lets any position win the overall
    // award, 1 goes to the goalkeeper, 6 to the defender, 24 to the midfielder and 64 to the
    // attacker. The loop index picks both the award and its mask, so reordering the first five
    // rows means reordering these.
    const int masks[5] = {0, 1, 6, 24, 64};
    for (int p = 0; p < 5; ++p)
      choose_from_player_stats(today, bound<YEAR_AWARD>(p), -1, -1, -1, idx::NORWAY, -1, masks[p], 17);
  }
  // The positions of the four M rows, the same set that is_month names.
  new_season_rollover(today, {6, 7, 9, 10});
  NATION_AWARDS::process_day(today);
}

void NORWAY_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

void NORWAY_AWARDS::on_new_month() {
  manager_of_the_month(6);
  manager_of_the_month(9);
  player_of_the_month(7, -1);
  player_of_the_month(10, -1);
}

void NORWAY_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {5, 8}); }

namespace {
// Has to list exactly the M rows: a position wrongly in or out would be read in the wrong form
// from an older save and put the reader out of step for the awards after it.
bool is_month(int position) { return position == 6 || position == 7 || position == 9 || position == 10; }
}  // namespace

// A save at 253958 or below holds no data for the monthly awards, while one at 253959 does; the
// other awards are saved in both.
bool NORWAY_AWARDS::award_saved(int position) const {
  return !is_month(position) || save_version_magnitude(save_version_id) > kNoMonthsVersion;
}

// For a monthly award, 253959 and 253960 take the old year award form and 253961 the base's.
// Version 253958 would also pass as the old form here, but award_saved has already answered that
// nothing was saved.
bool NORWAY_AWARDS::load_award(int position, AWARD_READER& in) {
  if (!is_month(position) || save_version_magnitude(save_version_id) > kOwnMonthsVersion)
    return NATION_AWARDS::load_award(position, in);
  // The block is read and forgotten; the month award stays as built.
  YEAR_AWARD old(slot, position, 0, 0, 0, AWARD_NO_COMP, 0, nullptr, 0, 1);
  // Reading into a temporary moves the reader past the block, so the next award starts in the
  // right place, and a failed read is still passed on.
  return old.load_from_disk(in);
}
