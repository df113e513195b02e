/*
 * Supplies the division's rules, play-off settings and Sunday calendar to IRISH_PLAYOFF_DIVISION,
 * which runs the season.
 */
#include "comp/leagues/nir_first.h"

#include "database/index_globals.h"

namespace {
const IRISH_DIVISION_RULES kNirFirstRules{
    {"nir_first", 10, 1, 1, 0, &idx::NORTHERN_IRELAND_PREMIER_DIVISION, nullptr, true, false, -1, -1, 300, 0, 0, false},
    4,
    0,
    3,
    36,
    LEAGUE_CHAMPIONS | LEAGUE_PROMOTION,
    {{1, 2, 1}, {2, 2, 3}}};
const IRISH_PLAYOFF_RULES kNirPlayoff{&idx::NORTHERN_IRELAND_PREMIER_DIVISION, 29, eng_cal::APR, 5, eng_cal::MAY, 7, 8, 10};
}  // namespace

// Reads the same rules the constructor passes on, so the required club count and the table size
// cannot drift apart.
int16_t NIR_FIRST::division_size(int16_t) { return kNirFirstRules.base.clubs; }

NIR_FIRST::NIR_FIRST(int16_t year, COMP_RECORD* record)
    : IRISH_PLAYOFF_DIVISION(year, record, kNirFirstRules, kNirPlayoff) {
  construct();
}

std::unique_ptr<STAGE_CALENDAR> NIR_FIRST::league_calendar() { return nir_league_calendar(year, ENG_SUN); }
