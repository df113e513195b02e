/*
 * Builds the awards of the two Portuguese divisions from a table and decides the season's on a
 * single day. A second, smaller table tells for each division which row holds which award, so
 * process_day runs one loop over both divisions instead of spelling out positions. Matches go to
 * the shared domestic handling of NATION_AWARDS, and the base's own daily work runs after the
 * season's awards. No monthly award is listed, so no month's ratings are set up here.
 */
#include "award/portugal_awards.h"

#include "award/award_manager.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kPortugalRows[] = {
    {'T', &idx::PORTUGUESE_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::PORTUGUESE_PREMIER_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 0
    {'Y', &idx::PORTUGUESE_PREMIER_DIVISION_PLAYER_OF_THE_YEAR, &idx::PORTUGUESE_PREMIER_DIVISION, 5000, 1750, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'Y', &idx::PORTUGUESE_PREMIER_DIVISION_MOST_MAN_OF_THE_MATCH, &idx::PORTUGUESE_PREMIER_DIVISION, 5000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'Y', &idx::PORTUGUESE_PREMIER_DIVISION_TOP_GOALSCORER, &idx::PORTUGUESE_PREMIER_DIVISION, 5000, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 3
    {'T', &idx::PORTUGUESE_PREMIER_DIVISION_TEAM_OF_THE_YEAR, &idx::PORTUGUESE_PREMIER_DIVISION, 4500, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 4
    {'Y', &idx::PORTUGUESE_FIRST_DIVISION_MANAGER_OF_THE_YEAR, &idx::PORTUGUESE_PREMIER_DIVISION, 6000, 3000, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 5
    {'T', &idx::PORTUGUESE_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::PORTUGUESE_SECOND_DIVISION, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 6
    {'Y', &idx::PORTUGUESE_SECOND_DIVISION_PLAYER_OF_THE_YEAR, &idx::PORTUGUESE_SECOND_DIVISION, 2500, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 7
    {'Y', &idx::PORTUGUESE_SECOND_DIVISION_MOST_MAN_OF_THE_MATCH, &idx::PORTUGUESE_SECOND_DIVISION, 2500, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 8
    {'Y', &idx::PORTUGUESE_SECOND_DIVISION_TOP_GOALSCORER, &idx::PORTUGUESE_SECOND_DIVISION, 2500, 750, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 9
    {'T', &idx::PORTUGUESE_SECOND_DIVISION_TEAM_OF_THE_YEAR, &idx::PORTUGUESE_SECOND_DIVISION, 2200, 750, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 10
    {'Y', &idx::PORTUGUESE_SECOND_DIVISION_MANAGER_OF_THE_YEAR, &idx::PORTUGUESE_SECOND_DIVISION, 3000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 11
};

// Ties a division to the rows of its season awards in kPortugalRows. The numbers are plain
// positions: a row put in or moved above needs them changed too, or bound<> would be asked for
// another award. The team of the week is left out, as it is not decided in process_day.
struct PORTUGUESE_DIVISION {
  const int32_t* comp;
  int man_of_match, top_goalscorer, player, team, manager;
};
constexpr PORTUGUESE_DIVISION kPortugueseDivisions[] = {
    {&idx::PORTUGUESE_PREMIER_DIVISION, 2, 3, 1, 4, 5},
    {&idx::PORTUGUESE_SECOND_DIVISION, 8, 9, 7, 10, 11},
};
}  // namespace

PORTUGAL_AWARDS::PORTUGAL_AWARDS() : NATION_AWARDS(PORTUGAL_AWARDS_SLOT, AWARDS_OF_NATION, idx::PORTUGAL) {
  build_awards(kPortugalRows, static_cast<int>(std::size(kPortugalRows)));
}

void PORTUGAL_AWARDS::process_day(const DATE& today) {
  // Month 5 counted from 0 is June.
  if (is_day(today, 6, 5))
    for (const PORTUGUESE_DIVISION& d : kPortugueseDivisions) {
      // A division that does not run as a league is passed over, and the other is still decided.
      // The last argument picks the figure compared: 12 for the man-of-the-match award, 2 for the
      // goalscorer, 17 for the player of the year.
      if (runs_as_league(*d.comp)) choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.man_of_match), -1, 0, 12);
      if (runs_as_league(*d.comp))
        choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.top_goalscorer), -1, 0, 2);
      if (runs_as_league(*d.comp)) choose_from_comp_stats(*d.comp, today, bound<YEAR_AWARD>(d.player), -1, 0, 17);
      if (runs_as_league(*d.comp)) team_from_comp_stats(*d.comp, bound<TEAM_AWARD>(d.team));
      if (runs_as_league(*d.comp)) choose_manager_of_year(*d.comp, today, bound<YEAR_AWARD>(d.manager));
    }
  NATION_AWARDS::process_day(today);
}

void PORTUGAL_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

// The team of the week rows of the two divisions.
void PORTUGAL_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {0, 6}); }
