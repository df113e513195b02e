/*
 * Passes rules for 24 clubs, four of them relegated, and a Sunday final to the shared play-off
 * division, whose methods do the rest of the work.
 */
#include "comp/leagues/eng_second.h"

#include "database/index_globals.h"

namespace {
const ENG_DIVISION_RULES kSecondRules{"eng_second", 24, 2, 4, 4, &idx::ENGLISH_FIRST_DIVISION, &idx::ENGLISH_THIRD_DIVISION, true, true, -1, -1, 20000, 300000, 600000, false};
}  // namespace

int16_t ENG_SECOND::division_size(int16_t) { return kSecondRules.clubs; }

ENG_SECOND::ENG_SECOND(int16_t year, COMP_RECORD* record) : ENG_PLAYOFF_DIVISION(year, record, kSecondRules, 6, 27, ENG_SUN, ENG_AFTERNOON, false) { construct(); }
