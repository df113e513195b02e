/*
 * Sets up one July match between the two clubs that nat_super_cup_entrants finds, and refuses the
 * edition when they are not two different clubs.
 */
#include "comp/cups/cro_super.h"

#include "comp/leagues/cro_first.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kCroSuperSource = "cro_super";
// There is one match and no second leg, so extra time and penalties are both set to settle a level
// score.
constexpr int16_t kCroSuperRules = CUP_RULE_FIXED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NAT_CUP_ROW kCroSuperRound[1] = {
    {5, JUL, ENG_SAT, 17, JUL, ENG_SAT, AFT, 0, 0, 2, 1, 2, 0, 1, 0, 0, kCroSuperRules, 0, 6, 0, 0, 0},
};
}  // namespace

CRO_SUPER::CRO_SUPER(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kCroSuperSource, 0, CRO_BODY, 5, 3) {
  construct();
}

bool CRO_SUPER::world_has_entrants() { return eng_division_has_clubs(idx::CROATIAN_FIRST_DIVISION); }

bool CRO_SUPER::choose_entrants() {
  CLUB* clubs[2] = {};
  nat_super_cup_entrants(idx::CROATIAN_FIRST_DIVISION, idx::CROATIAN_CUP, false, kCroSuperSource, clubs, idx::CROATIA);
  // Without a second club the edition is not played, and the next season tries again.
  if (!clubs[0] || !clubs[1] || clubs[0] == clubs[1]) return false;
  // The clubs go in without seeds and the row names no home rule, unlike the Belgian Super Cup, so
  // no seed settles who is at home.
  set_entrants({clubs[0], clubs[1]});
  return true;
}

std::unique_ptr<STAGE_CALENDAR> CRO_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kCroSuperRound, 1, year);
  return table;
}
