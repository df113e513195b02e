/*
 * Supplies the entry order and the five single-match rounds of a 20-club cup, with the shared
 * Irish cup base doing the work on both.
 */
#include "comp/cups/nir_lge_cup.h"

#include "database/index_globals.h"

namespace {
using namespace eng_cal;
// Evenings, one match a tie with extra time and penalties.
const IRISH_CUP_ROW kNirLgeRounds[5] = {
    {{15, DEC, ENG_FRI, 9, JAN, ENG_TUE, EVE, 0, 230, 4, 8, 0, 1, 0, 0, 3, 0, 0, 4}, 0, 0, 0},
    {{12, JAN, ENG_FRI, 31, JAN, ENG_WED, EVE, 0, 10, 8, 12, 8, 1, 0, 0, 3, 0, 0, 4}, 0, 400, 0},
    {{2, FEB, ENG_FRI, 20, FEB, ENG_TUE, EVE, 0, 120, 4, 0, 0, 1, 0, 0, 3, 0, 0, 4}, 0, 750, 0},
    {{23, FEB, ENG_FRI, 21, MAR, ENG_WED, EVE, 40, 130, 2, 0, 0, 1, 0, 0, 3, 0, 0, 4}, 0, 1500, 0},
    {{22, MAR, ENG_THU, 18, APR, ENG_WED, EVE, 4, 150, 1, 0, 0, 1, 0, 0, 3, 0, 0, 6}, 4000, 2500, 0},
};
}  // namespace

NIR_LGE_CUP::NIR_LGE_CUP(int16_t year, COMP_RECORD* record)
    : IRISH_CUP(year, record, "nir_lge_cup", 0, 36, 3, true, &idx::NORTHERN_IRELAND_PREMIER_DIVISION) {
  construct_ranked();
}

std::unique_ptr<STAGE_CALENDAR> NIR_LGE_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  // The preliminary round uses entries 0 to 7. Its four winners and the 12 entries from position 8
  // make the 16 clubs of the next round's eight ties.
  table->cup_rounds = irish_cup_rounds(kNirLgeRounds, 5, year, JUL);
  return table;
}

bool NIR_LGE_CUP::choose_entrants() {
  // The first division leads the list, so the preliminary places fall to its clubs.
  return choose_seeded_divisions({idx::NORTHERN_IRELAND_FIRST_DIVISION}, 20, idx::NORTHERN_IRELAND_PREMIER_DIVISION);
}
