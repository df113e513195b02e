/*
 * Holds the rules of the division and of its play-off as constant data and passes both to
 * IRISH_PLAYOFF_DIVISION, choosing only the league calendar itself.
 */
#include "comp/leagues/ire_first.h"

#include "database/index_globals.h"

namespace {
// The 4 is the number of meetings: nine opponents four times make 36 matches a club.
const IRISH_DIVISION_RULES kIreFirstRules{
    {"ire_first", 10, 2, 1, 0, &idx::IRISH_PREMIER_DIVISION, nullptr, true, false, -1, -1, 0, 0, 0, false},
    4,
    0,
    5,
    16,
    LEAGUE_CHAMPIONS | LEAGUE_PROMOTION,
    {{1, 3, 2}, {2, 3, 4}}};
const IRISH_PLAYOFF_RULES kIrePlayoff{&idx::IRISH_PREMIER_DIVISION, 24, eng_cal::APR, 27, eng_cal::APR, 2, 10, 12};
}  // namespace

int16_t IRE_FIRST::division_size(int16_t) { return kIreFirstRules.base.clubs; }

IRE_FIRST::IRE_FIRST(int16_t year, COMP_RECORD* record)
    : IRISH_PLAYOFF_DIVISION(year, record, kIreFirstRules, kIrePlayoff) {
  construct();
}

std::unique_ptr<STAGE_CALENDAR> IRE_FIRST::league_calendar() { return ire_league_calendar(year, true); }
