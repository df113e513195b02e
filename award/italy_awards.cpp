/*
 * Treats the Italian divisions alike by giving each a block of five consecutive awards, so that a
 * position is computed and not written out. Position 0 stands before the blocks and holds the
 * national young player. The constructor takes the whole table or only its front part, and
 * with_serie_c2() later reads that choice back from the award count to set how many divisions the
 * loops visit. award_saved() tells which positions a save of the current version id holds.
 */
#include "award/italy_awards.h"

#include "database/database.h"
#include "database/index_globals.h"
#include "state/game_globals.h"

namespace {
// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kItalyRows[] = {
    {'Y', &idx::ITALIAN_YOUNG_PLAYER_OF_THE_YEAR, nullptr, 7500, 4000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 0
    {'T', &idx::ITALIAN_SERIE_A_TEAM_OF_THE_WEEK, &idx::ITALIAN_SERIE_A, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 1
    {'T', &idx::ITALIAN_SERIE_A_TEAM_OF_THE_YEAR, &idx::ITALIAN_SERIE_A, 6500, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 2
    {'Y', &idx::ITALIAN_SERIE_A_MANAGER_OF_THE_YEAR, &idx::ITALIAN_SERIE_A, 7000, 2500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 3
    {'Y', &idx::ITALIAN_SERIE_A_PLAYER_OF_THE_YEAR, &idx::ITALIAN_SERIE_A, 8500, 5000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 4
    {'Y', &idx::ITALIAN_SERIE_A_TOP_GOALSCORER, &idx::ITALIAN_SERIE_A, 8000, 5000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 5
    {'T', &idx::ITALIAN_SERIE_B_TEAM_OF_THE_WEEK, &idx::ITALIAN_SERIE_B, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 6
    {'T', &idx::ITALIAN_SERIE_B_TEAM_OF_THE_YEAR, &idx::ITALIAN_SERIE_B, 3500, 1750, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 7
    {'Y', &idx::ITALIAN_SERIE_B_MANAGER_OF_THE_YEAR, &idx::ITALIAN_SERIE_B, 5000, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 8
    {'Y', &idx::ITALIAN_SERIE_B_PLAYER_OF_THE_YEAR, &idx::ITALIAN_SERIE_B, 6000, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 9
    {'Y', &idx::ITALIAN_SERIE_B_TOP_GOALSCORER, &idx::ITALIAN_SERIE_B, 5500, 2000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 10
    {'T', &idx::ITALIAN_SERIE_C1_A_TEAM_OF_THE_WEEK, &idx::ITALIAN_SERIE_C1_A, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 11
    {'T', &idx::ITALIAN_SERIE_C1_A_TEAM_OF_THE_YEAR, &idx::ITALIAN_SERIE_C1_A, 1500, 750, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 12
    {'Y', &idx::ITALIAN_SERIE_C1_A_MANAGER_OF_THE_YEAR, &idx::ITALIAN_SERIE_C1_A, 3000, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 13
    {'Y', &idx::ITALIAN_SERIE_C1_A_PLAYER_OF_THE_YEAR, &idx::ITALIAN_SERIE_C1_A, 4500, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 14
    {'Y', &idx::ITALIAN_SERIE_C1_A_TOP_GOALSCORER, &idx::ITALIAN_SERIE_C1_A, 2000, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 15
    {'T', &idx::ITALIAN_SERIE_C1_B_TEAM_OF_THE_WEEK, &idx::ITALIAN_SERIE_C1_B, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 16
    {'T', &idx::ITALIAN_SERIE_C1_B_TEAM_OF_THE_YEAR, &idx::ITALIAN_SERIE_C1_B, 1500, 750, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 17
    {'Y', &idx::ITALIAN_SERIE_C1_B_MANAGER_OF_THE_YEAR, &idx::ITALIAN_SERIE_C1_B, 3000, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 18
    {'Y', &idx::ITALIAN_SERIE_C1_B_PLAYER_OF_THE_YEAR, &idx::ITALIAN_SERIE_C1_B, 4500, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 19
    {'Y', &idx::ITALIAN_SERIE_C1_B_TOP_GOALSCORER, &idx::ITALIAN_SERIE_C1_B, 2000, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 20
    {'T', &idx::ITALIAN_SERIE_C2_A_TEAM_OF_THE_WEEK, &idx::ITALIAN_SERIE_C2_A, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 21
    {'T', &idx::ITALIAN_SERIE_C2_A_TEAM_OF_THE_YEAR, &idx::ITALIAN_SERIE_C2_A, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 22
    {'Y', &idx::ITALIAN_SERIE_C2_A_MANAGER_OF_THE_YEAR, &idx::ITALIAN_SERIE_C2_A, 3000, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 23
    {'Y', &idx::ITALIAN_SERIE_C2_A_PLAYER_OF_THE_YEAR, &idx::ITALIAN_SERIE_C2_A, 4500, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 24
    {'Y', &idx::ITALIAN_SERIE_C2_A_TOP_GOALSCORER, &idx::ITALIAN_SERIE_C2_A, 1000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 25
    {'T', &idx::ITALIAN_SERIE_C2_B_TEAM_OF_THE_WEEK, &idx::ITALIAN_SERIE_C2_B, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 26
    {'T', &idx::ITALIAN_SERIE_C2_B_TEAM_OF_THE_YEAR, &idx::ITALIAN_SERIE_C2_B, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 27
    {'Y', &idx::ITALIAN_SERIE_C2_B_MANAGER_OF_THE_YEAR, &idx::ITALIAN_SERIE_C2_B, 3000, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 28
    {'Y', &idx::ITALIAN_SERIE_C2_B_PLAYER_OF_THE_YEAR, &idx::ITALIAN_SERIE_C2_B, 4500, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 29
    {'Y', &idx::ITALIAN_SERIE_C2_B_TOP_GOALSCORER, &idx::ITALIAN_SERIE_C2_B, 1000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 30
    {'T', &idx::ITALIAN_SERIE_C2_C_TEAM_OF_THE_WEEK, &idx::ITALIAN_SERIE_C2_C, 0, 0, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 31
    {'T', &idx::ITALIAN_SERIE_C2_C_TEAM_OF_THE_YEAR, &idx::ITALIAN_SERIE_C2_C, 500, 250, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 32
    {'Y', &idx::ITALIAN_SERIE_C2_C_MANAGER_OF_THE_YEAR, &idx::ITALIAN_SERIE_C2_C, 3000, 1000, SPAN_SEASON, 0, 0, 0, 0, WHO_MANAGER},  // 33
    {'Y', &idx::ITALIAN_SERIE_C2_C_PLAYER_OF_THE_YEAR, &idx::ITALIAN_SERIE_C2_C, 4500, 1500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER},  // 34
    {'Y', &idx::ITALIAN_SERIE_C2_C_TOP_GOALSCORER, &idx::ITALIAN_SERIE_C2_C, 1000, 500, SPAN_SEASON, 0, 0, 0, 0, WHO_PLAYER, 1},  // 35
};
// One young player award plus five for each of the four divisions down to Serie C1 B: 1 + 4 * 5 =
// 21. The Serie C2 rows fill 21 to 35, so cutting them off the end leaves all other positions
// unchanged.
constexpr int kItalianLeagueAwards = 21;
// Each division's five awards from position 1 + 5 d: the team of the week, the team, the
// manager, the player and the top goalscorer of the season.
const int32_t* const kItalianDivisions[] = {&idx::ITALIAN_SERIE_A,    &idx::ITALIAN_SERIE_B,    &idx::ITALIAN_SERIE_C1_A,
                                     &idx::ITALIAN_SERIE_C1_B, &idx::ITALIAN_SERIE_C2_A, &idx::ITALIAN_SERIE_C2_B,
                                     &idx::ITALIAN_SERIE_C2_C};
// Offsets within a division's block, starting at 1 because position 0 lies outside the blocks.
// They must follow the order of the rows in the table.
constexpr int kItalianTeamOfWeek = 1, kItalianTeam = 2, kItalianManager = 3, kItalianPlayer = 4, kItalianTopGoalscorer = 5;
// Used for the choice in process_day and for age_limit, so both give the same answer.
constexpr int kItalianYoungAge = 24;
// The division is an index into kItalianDivisions. Serie C1 B is 3, so its manager is at 5 * 3 + 3
// = 18, and the last division's top goalscorer is at 5 * 6 + 5 = 35, the table's last row.
int italian_position(int division, int award) { return 5 * division + award; }
}  // namespace

// The nation's record has to be in the database before this runs, since the length of the list is
// settled here. Without the record the short list is built.
ITALY_AWARDS::ITALY_AWARDS() : NATION_AWARDS(ITALY_AWARDS_SLOT, AWARDS_OF_NATION, idx::ITALY) {
  const NATION* italy = nation_at(idx::ITALY);
  // activity is a set of flags, of which one bit decides whether Serie C2 takes part.
  const bool serie_c2 = italy && (italy->activity & NATION_EXTRA_DIVISION);
  // Gives 36 or 21 awards. with_serie_c2() compares the count with 36, so adding a row to the
  // table means changing that number too.
  build_awards(kItalyRows, serie_c2 ? static_cast<int>(std::size(kItalyRows)) : kItalianLeagueAwards);
}

void ITALY_AWARDS::process_day(const DATE& today) {
  // With the short list the loops must stop after four divisions: a fifth would ask for positions
  // from 21 on, past the last award built.
  const int divisions = with_serie_c2() ? 7 : 4;
  // Month 5 is June, as months count from 0.
  if (is_day(today, 6, 5)) {
    // The young player's row names no competition, but he is chosen from the statistics of Serie A
    // alone, with 24 as the age limit.
    if (runs_as_league(idx::ITALIAN_SERIE_A))
      choose_from_comp_stats(idx::ITALIAN_SERIE_A, today, bound<YEAR_AWARD>(0), kItalianYoungAge, 0, 17);
    for (int d = 0; d < divisions; ++d)
      if (runs_as_league(*kItalianDivisions[d]))
        choose_manager_of_year(*kItalianDivisions[d], today, bound<YEAR_AWARD>(italian_position(d, kItalianManager)));
    // Player and top goalscorer use the same statistics without an age limit and differ in the
    // last argument, 17 for the player and 2 for the scorer.
    for (int d = 0; d < divisions; ++d) {
      if (runs_as_league(*kItalianDivisions[d]))
        choose_from_comp_stats(*kItalianDivisions[d], today, bound<YEAR_AWARD>(italian_position(d, kItalianPlayer)), -1,
                               0, 17);
      if (runs_as_league(*kItalianDivisions[d]))
        choose_from_comp_stats(*kItalianDivisions[d], today,
                               bound<YEAR_AWARD>(italian_position(d, kItalianTopGoalscorer)), -1, 0, 2);
    }
    // Offset 2 is the team of the season, a 'T' row and so bound as TEAM_AWARD. The team of the
    // week at offset 1 is not decided here.
    for (int d = 0; d < divisions; ++d)
      if (runs_as_league(*kItalianDivisions[d]))
        team_from_comp_stats(*kItalianDivisions[d], bound<TEAM_AWARD>(italian_position(d, kItalianTeam)));
  }
  // Reached every day, whether or not the yearly awards were decided.
  NATION_AWARDS::process_day(today);
}

void ITALY_AWARDS::refresh_team_award(AWARD* shown) {
  const int divisions = with_serie_c2() ? 7 : 4;
  // One call for each division, because their number varies: positions 1, 6, 11 and 16, and with
  // Serie C2 also 21, 26 and 31.
  for (int d = 0; d < divisions; ++d) refresh_teams_of_week(shown, {italian_position(d, kItalianTeamOfWeek)});
}

// Position 0 is the young player; -1 means no limit.
int ITALY_AWARDS::age_limit(int position) const { return position == 0 ? kItalianYoungAge : -1; }

// Only top goalscorers depend on the version. Position 10 is a multiple of 5 and is Serie B's
// scorer; position 0 is a multiple too but holds the young player, which is why it is excluded.
bool ITALY_AWARDS::award_saved(int position) const {
  // The top goalscorers came into the saves later: an older save has nothing for them.
  const bool top_goalscorer = position % 5 == 0 && position > 0;
  // A strict comparison, so a save of exactly the named version still lacks the scorers.
  return !top_goalscorer || save_version_magnitude(save_version_id) > AWARDS_ITALIAN_SCORERS_VERSION;
}
