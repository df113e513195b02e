/*
 * Builds a one-round cup from the winners recorded in two other competitions' histories, so those
 * must already hold last season's results when choose_entrants runs.
 */
#include "comp/cups/eng_charity.h"

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
const ENG_CUP_ROW kShieldRound{5, JUL, ENG_SAT, 13, AUG, ENG_SUN, AFT, 4, 0, 1, 2, 0, 1, 0, 0, 1, 0, 0, 6};
}  // namespace

ENG_CHARITY::ENG_CHARITY(int16_t year, COMP_RECORD* record) : ENG_CUP(year, record, "eng_charity", 300000) {
  construct();
}

std::unique_ptr<STAGE_CALENDAR> ENG_CHARITY::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = eng_cup_rounds(&kShieldRound, 1, year);
  return table;
}

bool ENG_CHARITY::choose_entrants() {
  CLUB* champions = find_comp_history_club(comp_at(idx::ENGLISH_PREMIER_DIVISION), 0);
  CLUB* cup_winners = find_comp_history_club(comp_at(idx::ENGLISH_FA_CUP), 0);
  // When club A won both, the pair becomes A and the league's second club. Two missing winners
  // also compare equal here, but the null check below still rejects them.
  if (cup_winners == champions) cup_winners = find_comp_history_club(comp_at(idx::ENGLISH_PREMIER_DIVISION), 1);
  if (!champions || !cup_winners) {
    report_failure(source, __LINE__, "the shield needs two clubs");
    return false;
  }
  set_entrants({champions, cup_winners});
  return true;
}
