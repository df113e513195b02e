/*
 * Stages a one-match cup between two clubs found through the records of Serie A and the Italian
 * Cup. choose_entrants hands the pair to the base class only when both exist and differ, and
 * get_calendar gives the single round its dates in the edition's year.
 */
#include "comp/cups/ita_super.h"

#include "comp/leagues/ita_ser_b.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kItaSuperSource = "ita_super";
constexpr int16_t kItaSuperRules = CUP_RULE_FIXED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NAT_CUP_ROW kItaSuperRound = {5, JUL, ENG_SAT, 21, AUG, ENG_SAT, AFT, 0, 0, 2, 1, 2, 0, 1, 0, 0, kItaSuperRules, 0, 6,
                                    0, 0, 0};
}  // namespace

ITA_SUPER::ITA_SUPER(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kItaSuperSource, 0, ITA_LEAGUE_BODY, 7, 3) {
  construct();
}

bool ITA_SUPER::choose_entrants() {
  CLUB* found[2] = {};
  // Both slots start as null, so a club that is not found shows up in the test below.
  nat_super_cup_entrants(idx::ITALIAN_SERIE_A, idx::ITALIAN_CUP, false, kItaSuperSource, found);
  // A missing entrant is reported; the cup is not played with a missing club.
  if (!found[0] || !found[1] || found[0] == found[1]) return false;
  set_entrants({found[0], found[1]});
  return true;
}

std::unique_ptr<STAGE_CALENDAR> ITA_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(&kItaSuperRound, 1, year);
  return table;
}
