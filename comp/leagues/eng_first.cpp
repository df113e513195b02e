/*
 * Gives the shared play-off division its rules and final date for the First Division, builds it in
 * the constructor and overrides none of its methods.
 */
#include "comp/leagues/eng_first.h"

#include "database/index_globals.h"

namespace {
const ENG_DIVISION_RULES kFirstRules{"eng_first", 24, 2, 4, 3, &idx::ENGLISH_PREMIER_DIVISION, &idx::ENGLISH_SECOND_DIVISION, true, true, -1, -1, 70000, 1000000, 2000000, false};
}  // namespace

int16_t ENG_FIRST::division_size(int16_t) { return kFirstRules.clubs; }

ENG_FIRST::ENG_FIRST(int16_t year, COMP_RECORD* record) : ENG_PLAYOFF_DIVISION(year, record, kFirstRules, 6, 28, ENG_MON, ENG_EVENING, true) { construct(); }
