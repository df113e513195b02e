#include "comp/cups/nir_gold_cup.h"

#include "database/index_globals.h"

namespace {
using namespace eng_cal;
// Evenings, no replays; the semi-finals over two legs, first dated on one day (the
// fixture store moves the second), extra time and penalties, away goals not counted.
const IRISH_CUP_ROW kGoldRounds[5] = {
    {{1, SEP, ENG_FRI, 19, SEP, ENG_TUE, EVE, 0, 230, 4, 8, 0, 1, 0, 0, 3, 0, 0, 4}, 0, 0, 0},
    {{22, SEP, ENG_FRI, 3, OCT, ENG_TUE, EVE, 0, 10, 8, 12, 8, 1, 0, 0, 3, 0, 0, 4}, 0, 500, 0},
    {{6, OCT, ENG_FRI, 10, OCT, ENG_TUE, EVE, 0, 120, 4, 0, 0, 1, 0, 0, 3, 0, 0, 4}, 0, 750, 0},
    {{13, OCT, ENG_FRI, 8, NOV, ENG_WED, EVE, 0, 130, 2, 0, 0, 2, 0, 0, 0, 7, 0, 6}, 0, 1500, 0},
    {{16, NOV, ENG_THU, 28, NOV, ENG_TUE, EVE, 4, 150, 1, 0, 0, 1, 0, 0, 3, 0, 0, 6}, 4000, 2500, 0},
};
}  // namespace

NIR_GOLD_CUP::NIR_GOLD_CUP(int16_t year, COMP_RECORD* record)
    : IRISH_CUP(year, record, "nir_gold_cup", 0, 36, 3, true, &idx::NORTHERN_IRELAND_PREMIER_DIVISION) {
  construct_ranked();
}

std::unique_ptr<STAGE_CALENDAR> NIR_GOLD_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = round_table(year);
  return table;
}

std::vector<CUP_ROUND> NIR_GOLD_CUP::round_table(int edition_year) {
  return irish_cup_rounds(kGoldRounds, 5, edition_year, JUL);
}

bool NIR_GOLD_CUP::choose_entrants() {
  return choose_seeded_divisions({idx::NORTHERN_IRELAND_PREMIER_DIVISION, idx::NORTHERN_IRELAND_FIRST_DIVISION}, 50, -1);
}
