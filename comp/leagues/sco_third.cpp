/*
 * Runs the lowest of the four Scottish tiers: nobody goes down, and four meetings of ten clubs
 * make 4 x 9 = 36 rounds, dated by the calendar it shares with the Second Division.
 */
#include "comp/leagues/sco_third.h"

#include "database/index_globals.h"

namespace {
const ENG_DIVISION_RULES kScoThirdRules{"sco_third", 10, 2, 0, 0, &idx::SCOTTISH_SECOND_DIVISION, nullptr, false, true, -1, -1,
                                     0, 0, 0, false};
}  // namespace

int16_t SCO_THIRD::division_size(int16_t) { return kScoThirdRules.clubs; }

SCO_THIRD::SCO_THIRD(int16_t year, COMP_RECORD* record) : SCO_LEAGUE(year, record, kScoThirdRules, 0) { construct(); }

int SCO_THIRD::setup_edition() {
  ENG_LEAGUE::setup_edition();
  set_places(4, 2, 0, 0, 0);
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> SCO_THIRD::get_calendar(int32_t stage) {
  return stage == -1 ? second_third_calendar() : nullptr;
}
