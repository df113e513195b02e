/*
 * Sets up two team-of-the-week awards from a table of rows and hands both the matches and the
 * refreshing of a shown team to the shared NATION_AWARDS code.
 */
#include "award/argentina_awards.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
constexpr int32_t kArgentinaPlayer = 1;

// The list's order is part of the saved game and of every reference to an award.
const AWARD_ROW kArgentinaRows[] = {
    {'T', &idx::ARGENTINIAN_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::ARGENTINE_PREMIER_DIVISION, 2000, 0, 1, 0, 0, 0, 0, kArgentinaPlayer},
    {'T', &idx::ARGENTINIAN_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::ARGENTINE_SECOND_DIVISION, 1000, 0, 1, 0, 0, 0, 0, kArgentinaPlayer},
};
}  // namespace

ARGENTINA_AWARDS::ARGENTINA_AWARDS() : NATION_AWARDS(ARGENTINA_AWARDS_SLOT, AWARDS_OF_NATION, idx::ARGENTINA) {
  build_awards(kArgentinaRows, static_cast<int>(std::size(kArgentinaRows)));
}

void ARGENTINA_AWARDS::process_match(const FIXTURE* fixture, const MATCH_RECORD* match) {
  process_domestic_match(fixture, match);
}

// 0 and 1 are positions in kArgentinaRows, so a row moved or added there must be followed here.
void ARGENTINA_AWARDS::refresh_team_award(AWARD* shown) { refresh_teams_of_week(shown, {0, 1}); }
