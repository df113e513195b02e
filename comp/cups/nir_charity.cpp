#include "comp/cups/nir_charity.h"

#include "database/index_globals.h"

namespace {
using namespace eng_cal;
// The entrant order is kept, so the first club is at home; no extra time or penalties.
const IRISH_CUP_ROW kShieldRound{{5, JUL, ENG_SAT, 5, AUG, ENG_SAT, AFT, 0, 0, 1, 2, 0, 1, 0, 0, 0x200, 0, 0, 6}, 0, 0, 0};
}  // namespace

NIR_CHARITY::NIR_CHARITY(int16_t year, COMP_RECORD* record)
    : IRISH_CUP(year, record, "nir_charity", 0, 36, 3, false, &idx::NORTHERN_IRELAND_PREMIER_DIVISION) {
  construct_ranked();
}

std::unique_ptr<STAGE_CALENDAR> NIR_CHARITY::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = irish_cup_rounds(&kShieldRound, 1, year, JUL);
  return table;
}

bool NIR_CHARITY::choose_entrants() {
  return choose_history_pair(idx::NORTHERN_IRISH_CUP, idx::NORTHERN_IRELAND_PREMIER_DIVISION, true);
}
