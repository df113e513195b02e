/*
 * Gives the Scottish second tier its place counts and calendar: the English set-up runs first, and
 * set_places() then fixes four meetings with two clubs up and two down, or none down in 1999.
 */
#include "comp/leagues/sco_second.h"

#include "database/index_globals.h"

namespace {
const ENG_DIVISION_RULES kScoSecondRules{"sco_second", 10, 2, 0, 2, &idx::SCOTTISH_FIRST_DIVISION, &idx::SCOTTISH_THIRD_DIVISION,
                                      false, true, -1, -1, 0, 0, 0, false};
}  // namespace

int16_t SCO_SECOND::division_size(int16_t) { return kScoSecondRules.clubs; }

SCO_SECOND::SCO_SECOND(int16_t year, COMP_RECORD* record) : SCO_LEAGUE(year, record, kScoSecondRules, 0) { construct(); }

int SCO_SECOND::setup_edition() {
  ENG_LEAGUE::setup_edition();
  // The 1999 transition relegates nobody.
  set_places(4, 2, 0, 0, year == 1999 ? 0 : 2);
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> SCO_SECOND::get_calendar(int32_t stage) {
  return stage == -1 ? second_third_calendar() : nullptr;
}
