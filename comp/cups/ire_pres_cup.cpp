/*
 * Sets up a one-match cup from shared parts: the constructor hands over to construct_ranked,
 * get_calendar supplies the single round and choose_entrants leaves the pair to the shared history
 * lookup.
 */
#include "comp/cups/ire_pres_cup.h"

#include "database/index_globals.h"

namespace {
using namespace eng_cal;
// Penalties when drawn, no extra time, at a ground the stadium rules choose.
const IRISH_CUP_ROW kPresRound{{5, JUL, ENG_SAT, 4, AUG, ENG_FRI, EVE, 64, 0, 1, 2, 0, 1, 0, 0, 1, 0, 0, 6}, 0, 0, 0};
}  // namespace

IRE_PRES_CUP::IRE_PRES_CUP(int16_t year, COMP_RECORD* record)
    : IRISH_CUP(year, record, "ire_pres_cup", 0, 16, 5, false, &idx::IRISH_PREMIER_DIVISION) {
  construct_ranked();
}

std::unique_ptr<STAGE_CALENDAR> IRE_PRES_CUP::get_calendar(int32_t stage) {
  // The cup has no stages, so -1, the cup itself, is the one value with a calendar.
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = irish_cup_rounds(&kPresRound, 1, year, JUL);
  return table;
}

bool IRE_PRES_CUP::choose_entrants() {
  return choose_history_pair(idx::IRISH_PREMIER_DIVISION, idx::IRISH_SENIOR_CHALLENGE_CUP, false);
}
