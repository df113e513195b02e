/*
 * Settles a one-match cup between two clubs looked up through the premier division and the
 * national cup. NAT_CUP runs the edition; the overrides here tell it whether the world has the
 * division, which clubs meet and when.
 */
#include "comp/cups/gre_super.h"

#include "comp/leagues/gre_league.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kGreSuperSource = "gre_super";
constexpr int16_t kGreSuperRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NAT_CUP_ROW kGreSuperRound[1] = {
    {5, JUL, ENG_SAT, 2, AUG, ENG_WED, EVE, 4, 0, 2, 1, 2, 0, 1, 0, 0, kGreSuperRules, 0, 6, 0, 0, 0},
};
}  // namespace

GRE_SUPER::GRE_SUPER(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kGreSuperSource, 0, GRE_BODY, 5, 3) {
  // Virtual calls reach this class's overrides from this body on; from the NAT_CUP constructor
  // they would not.
  construct();
}

bool GRE_SUPER::world_has_entrants() { return eng_division_has_clubs(idx::GREEK_PREMIER_DIVISION); }

bool GRE_SUPER::choose_entrants() {
  CLUB* clubs[2] = {};
  nat_super_cup_entrants(idx::GREEK_PREMIER_DIVISION, idx::GREEK_CUP, true, kGreSuperSource, clubs, idx::GREECE);
  // Without a second club the edition is not played, and the next season tries again.
  if (!clubs[0] || !clubs[1] || clubs[0] == clubs[1]) return false;
  set_entrants({clubs[0], clubs[1]});
  return true;
}

std::unique_ptr<STAGE_CALENDAR> GRE_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kGreSuperRound, 1, year);
  return table;
}
