/*
 * Builds the Third Division on the shared play-off division, with its rules made afresh on each
 * call.
 */
#include "comp/leagues/eng_third.h"

#include "database/database.h"
#include "database/index_globals.h"

namespace {
// The conference lies below only where the nation runs its extra division.
ENG_DIVISION_RULES third_rules() {
  const NATION* england = nation_at(idx::ENGLAND);
  const bool conference = england && (england->activity & NATION_EXTRA_DIVISION);
  // lower is null unless England has the extra division, so without it the rules name no division
  // below, though the size stays 24.
  return {"eng_third", 24, 3, 4, 1, &idx::ENGLISH_SECOND_DIVISION, conference ? &idx::ENGLISH_CONFERENCE : nullptr, true, true,
          -1, -1, 10000, 200000, 400000, false};
}
}  // namespace

int16_t ENG_THIRD::division_size(int16_t) { return third_rules().clubs; }

ENG_THIRD::ENG_THIRD(int16_t year, COMP_RECORD* record)
    : ENG_PLAYOFF_DIVISION(year, record, third_rules(), 7, 26, ENG_SAT, ENG_AFTERNOON, false) {
  construct();
}
