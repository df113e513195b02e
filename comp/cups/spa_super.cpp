/*
 * Takes last season's two clubs from nat_super_cup_entrants and gives them a cup of a single
 * round, described by one constant row.
 */
#include "comp/cups/spa_super.h"

#include "comp/leagues/spa_second.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kSpaSuperSource = "spa_super";
// Both clubs enter at place 0 for one tie of two legs, and only the second leg's rules allow
// penalties.
const NAT_CUP_ROW kSpaSuperRound = {5,  JUL, ENG_SAT, 20, AUG, ENG_SUN, AFT, 0, 0, 2, 1, 2, 0, 2, 7, 0, CUP_RULE_FIXED,
                                    CUP_RULE_PENALTIES, 6, 0, 0, 0};
}  // namespace

SPA_SUPER::SPA_SUPER(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kSpaSuperSource, 0, SPA_LEAGUE_BODY, 7, 3) {
  construct();
}

bool SPA_SUPER::choose_entrants() {
  CLUB* found[2] = {};
  nat_super_cup_entrants(idx::SPANISH_FIRST_DIVISION, idx::SPANISH_CUP, false, kSpaSuperSource, found);
  // Without two different clubs there is no tie, so the edition gets no entrants.
  if (!found[0] || !found[1] || found[0] == found[1]) return false;
  // The cup's winner (or runner-up) first, the champion second.
  set_entrants({found[1], found[0]});
  return true;
}

std::unique_ptr<STAGE_CALENDAR> SPA_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(&kSpaSuperRound, 1, year);
  return table;
}
