/*
 * Supplies the division's rules and Saturday calendar to IRISH_PREMIER, which runs the season.
 */
#include "comp/leagues/nir_prm.h"

#include "database/index_globals.h"

namespace {
const IRISH_DIVISION_RULES kNirPrmRules{
    {"nir_prm", 10, 0, 0, 1, nullptr, &idx::NORTHERN_IRELAND_FIRST_DIVISION, false, false, -1, -1, 500, 0, 0, false},
    4,
    1,
    3,
    36,
    LEAGUE_CHAMPIONS | LEAGUE_PROMOTION,
    {{1, 9, 8}, {2, 9, 10}}};
}  // namespace

int16_t NIR_PRM::division_size(int16_t) { return kNirPrmRules.base.clubs; }

NIR_PRM::NIR_PRM(int16_t year, COMP_RECORD* record) : IRISH_PREMIER(year, record, kNirPrmRules) { construct(); }

std::unique_ptr<STAGE_CALENDAR> NIR_PRM::get_calendar(int32_t stage) {
  // Only the league itself has a calendar here; the play-off's settings are kept with the first
  // division.
  return stage == -1 ? nir_league_calendar(year, ENG_SAT) : nullptr;
}
