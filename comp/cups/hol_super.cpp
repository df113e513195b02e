/*
 * Plays a single match between two clubs found through the top division and the national cup, with
 * NAT_CUP handling the edition. Its overrides answer whether the world holds the division, what
 * date and rules the match has, and who takes part.
 */
#include "comp/cups/hol_super.h"

#include "comp/cup.h"
#include "comp/leagues/hol_prm.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kHolSuperSource = "hol_super";
constexpr int16_t kHolSuperRules = 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;  // golden goal
const NAT_CUP_ROW kHolSuperRound[1] = {
    {5, JUL, ENG_SAT, 8, AUG, ENG_SUN, AFT, 4, 0, 2, 1, 2, 0, 1, 0, 0, kHolSuperRules, 0, 6, 0, 0, 0},
};
}  // namespace

HOL_SUPER::HOL_SUPER(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kHolSuperSource, 0, HOL_BODY, 5, 3) {
  construct();
}

bool HOL_SUPER::world_has_entrants() { return eng_division_has_clubs(idx::DUTCH_KPN_TELECOMPETITION); }

std::unique_ptr<STAGE_CALENDAR> HOL_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kHolSuperRound, 1, year);
  return table;
}

bool HOL_SUPER::choose_entrants() {
  CLUB* clubs[2] = {};
  nat_super_cup_entrants(idx::DUTCH_KPN_TELECOMPETITION, idx::DUTCH_AMSTEL_CUP, true, kHolSuperSource, clubs);
  // An empty or doubled place gives up the season's match; set_entrants is then not reached.
  if (!clubs[0] || !clubs[1] || clubs[0] == clubs[1]) return false;
  set_entrants({clubs[0], clubs[1]});
  return true;
}
