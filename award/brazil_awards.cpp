/*
 * Decides the Brazilian awards in two rounds, the state and regional championships in July and the
 * two national divisions in December, and passes played matches on to the shared domestic
 * handling. The table is laid out in regular blocks, five rows for a national division and four
 * for a championship, and process_day computes an award's position from that pattern instead of
 * naming it. The order of the rows, the order of the competition arrays and the position lists at
 * the end have to change together.
 */
#include "award/brazil_awards.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
// Fills the table column that the Belgian table fills with WHO_PLAYER or WHO_MANAGER.
constexpr int32_t kBrazilPlayer = 1;
// Used both for choosing the young players in process_day and for the answer of age_limit, so the
// two agree.
constexpr int kBrazilYoungAge = 21;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kBrazilRows[] = {
    {'T', &idx::BRAZILIAN_NAT__1ST_DIVISION_TEAM_OF_THE_WEEK, &idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, 2000, 0, 1, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_NAT__1ST_DIVISION_PLAYER_OF_THE_YEAR, &idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, 6000, 3500, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_NAT__1ST_DIVISION_TOP_GOALSCORER, &idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, 7000, 3000, 0, 0, 0, 0, 0, kBrazilPlayer, 1},
    {'Y', &idx::BRAZILIAN_NAT__1ST_DIVISION_YOUNG_PLAYER_OF_YEAR, &idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, 5000, 2500, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'T', &idx::BRAZILIAN_NAT__1ST_DIVISION_TEAM_OF_THE_YEAR, &idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, 5000, 2000, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'T', &idx::BRAZILIAN_NAT__2ND_DIVISION_TEAM_OF_THE_WEEK, &idx::BRAZILIAN_NATIONAL_SECOND_DIVISION, 1000, 0, 1, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_NAT__2ND_DIVISION_PLAYER_OF_THE_YEAR, &idx::BRAZILIAN_NATIONAL_SECOND_DIVISION, 3000, 500, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_NAT__2ND_DIVISION_TOP_GOALSCORER, &idx::BRAZILIAN_NATIONAL_SECOND_DIVISION, 3500, 500, 0, 0, 0, 0, 0, kBrazilPlayer, 1},
    {'Y', &idx::BRAZILIAN_NAT__2ND_DIVISION_YOUNG_PLAYER_OF_YEAR, &idx::BRAZILIAN_NATIONAL_SECOND_DIVISION, 2500, 1000, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'T', &idx::BRAZILIAN_NAT__2ND_DIVISION_TEAM_OF_THE_YEAR, &idx::BRAZILIAN_NATIONAL_SECOND_DIVISION, 2500, 100, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'T', &idx::BRAZILIAN_SAO_PAULO_TEAM_OF_THE_WEEK, &idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP, 500, 0, 1, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_SAO_PAULO_BEST_PLAYER, &idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP, 5000, 1500, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_SAO_PAULO_TOP_GOALSCORER, &idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP, 4500, 1000, 0, 0, 0, 0, 0, kBrazilPlayer, 1},
    {'Y', &idx::BRAZILIAN_SAO_PAULO_BEST_GOALKEEPER, &idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP, 3000, 0, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'T', &idx::BRAZILIAN_RIO_TEAM_OF_THE_WEEK, &idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP, 500, 0, 1, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_RIO_BEST_PLAYER, &idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP, 5000, 1500, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_RIO_TOP_GOALSCORER, &idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP, 4500, 1000, 0, 0, 0, 0, 0, kBrazilPlayer, 1},
    {'Y', &idx::BRAZILIAN_RIO_BEST_GOALKEEPER, &idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP, 3000, 0, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'T', &idx::BRAZILIAN_NORTH_TEAM_OF_THE_WEEK, &idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP, 500, 0, 1, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_NORTH_BEST_PLAYER, &idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP, 5000, 1500, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_NORTH_TOP_GOALSCORER, &idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP, 4500, 1000, 0, 0, 0, 0, 0, kBrazilPlayer, 1},
    {'Y', &idx::BRAZILIAN_NORTH_BEST_GOALKEEPER, &idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP, 3000, 0, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'T', &idx::BRAZILIAN_NORTHEAST_TEAM_OF_THE_WEEK, &idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP, 500, 0, 1, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_NORTHEAST_BEST_PLAYER, &idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP, 5000, 1500, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_NORTHEAST_TOP_GOALSCORER, &idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP, 4500, 1000, 0, 0, 0, 0, 0, kBrazilPlayer, 1},
    {'Y', &idx::BRAZILIAN_NORTHEAST_BEST_GOALKEEPER, &idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP, 3000, 0, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'T', &idx::BRAZILIAN_CENTRAL_TEAM_OF_THE_WEEK, &idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP, 500, 0, 1, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_CENTRAL_BEST_PLAYER, &idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP, 5000, 1500, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_CENTRAL_TOP_GOALSCORER, &idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP, 4500, 1000, 0, 0, 0, 0, 0, kBrazilPlayer, 1},
    {'Y', &idx::BRAZILIAN_CENTRAL_BEST_GOALKEEPER, &idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP, 3000, 0, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'T', &idx::BRAZILIAN_SOUTH_TEAM_OF_THE_WEEK, &idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP, 500, 0, 1, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_SOUTH_BEST_PLAYER, &idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP, 5000, 1500, 0, 0, 0, 0, 0, kBrazilPlayer},
    {'Y', &idx::BRAZILIAN_SOUTH_TOP_GOALSCORER, &idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP, 4500, 1000, 0, 0, 0, 0, 0, kBrazilPlayer, 1},
    {'Y', &idx::BRAZILIAN_SOUTH_BEST_GOALKEEPER, &idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP, 3000, 0, 0, 0, 0, 0, 0, kBrazilPlayer},
};
}  // namespace

// The row count is taken from the array, so a new row is built without a change here; the position
// arithmetic in process_day does not follow by itself.
BRAZIL_AWARDS::BRAZIL_AWARDS() : NATION_AWARDS(BRAZIL_AWARDS_SLOT, AWARDS_OF_NATION, idx::BRAZIL) {
  build_awards(kBrazilRows, static_cast<int>(std::size(kBrazilRows)));
}

void BRAZIL_AWARDS::process_day(const DATE& today) {
  // Months count from 0, so this is 10 July.
  if (is_day(today, 10, 6)) {
    // Same order as the championship blocks in the table: entry c belongs to the block that starts
    // at row 10 + 4 * c.
    const int32_t championships[6] = {idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP, idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP,
                                      idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP,
                                      idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP,
                                      idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP, idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP};
    for (int c = 0; c < 6; ++c) {
      // Skips this championship alone. The positions come from c, so those after it still reach
      // their own rows.
      if (!runs_as_league(championships[c])) continue;
      // Row 10 + 4 * c is the team of the week, so the year awards start one later. For c = 0 they
      // are 11, 12 and 13 (best player, top goalscorer, goalkeeper); for c = 5 they are 31, 32 and
      // 33, the last rows of the table.
      const int first = 11 + 4 * c;
      choose_from_comp_stats(championships[c], today, bound<YEAR_AWARD>(first), -1, 0, 17);
      choose_from_comp_stats(championships[c], today, bound<YEAR_AWARD>(first + 1), -1, 0, 2);
      choose_from_comp_stats(championships[c], today, bound<YEAR_AWARD>(first + 2), -1, 1, 17);
    }
  }
  // 16 December.
  if (is_day(today, 16, 11)) {
    const int32_t divisions[2] = {idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, idx::BRAZILIAN_NATIONAL_SECOND_DIVISION};
    for (int d = 0; d < 2; ++d) {
      if (!runs_as_league(divisions[d])) continue;
      // A division's block has five rows and opens with its team of the week, at 0 and 5. For d =
      // 1 first is 6: player 6, top goalscorer 7, young player 8, team of the year 9.
      const int first = 1 + 5 * d;
      choose_from_comp_stats(divisions[d], today, bound<YEAR_AWARD>(first), -1, 0, 17);
      // Row first + 3 is marked 'T', hence TEAM_AWARD here where the 'Y' rows around it are bound
      // as YEAR_AWARD.
      team_from_comp_stats(divisions[d], bound<TEAM_AWARD>(first + 3));
      choose_from_comp_stats(divisions[d], today, bound<YEAR_AWARD>(first + 1), -1, 0, 2);
      choose_from_comp_stats(divisions[d], today, bound<YEAR_AWARD>(first + 2), kBrazilYoungAge, 0, 17);
    }
  }
  // Called on every day, whether or not awards were chosen above.
  NATION_AWARDS::process_day(today);
}

// Both pointers go on unchecked and unchanged. The Belgian group declares no such override and
// keeps the inherited handling.
void BRAZIL_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

// The first row of each block: 0 and 5 for the divisions, then every fourth row from 10 to 30. The
// teams of the year at 4 and 9 are also 'T' rows but are left out, being filled once in December.
void BRAZIL_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {0, 5, 10, 14, 18, 22, 26, 30}); }

// Positions 3 and 8 are the young players of the two divisions, first + 2 in process_day. The
// championships have no such award, so the other positions give -1, no limit.
int BRAZIL_AWARDS::age_limit(int position) const { return position == 3 || position == 8 ? kBrazilYoungAge : -1; }
