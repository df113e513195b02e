/*
 * Sets up a one-match cup in August between two clubs, whose seeds decide which of them is at
 * home.
 */
#include "comp/cups/bel_super.h"

#include "comp/cup.h"
#include "comp/leagues/bel_first.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kBelSuperSource = "bel_super";
const NAT_CUP_ROW kBelSuperRound[1] = {
    {5, JUL, ENG_SAT, 5, AUG, ENG_SAT, EVE, 0, 0, 2, 1, 2, 0, 1, 0, 0, CUP_RULE_FIXED | CUP_RULE_PENALTIES, 0, 6,
     CUP_DRAW_HIGHER_SEED_AT_HOME, 0, 0},
};
}  // namespace

BEL_SUPER::BEL_SUPER(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kBelSuperSource, 0, BEL_CUP_BODY, 7, 7) {
  ranks_entrants = true;
  construct();
}

bool BEL_SUPER::world_has_entrants() { return eng_division_has_clubs(idx::BELGIAN_FIRST_DIVISION); }

std::unique_ptr<STAGE_CALENDAR> BEL_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kBelSuperRound, 1, year);
  return table;
}

bool BEL_SUPER::choose_entrants() {
  // Starts as two nulls, so a slot that stays unfilled is caught by the test below; the same club
  // in both slots is refused too.
  CLUB* two[2] = {};
  nat_super_cup_entrants(idx::BELGIAN_FIRST_DIVISION, idx::BELGIAN_CUP, true, kBelSuperSource, two);
  // A missing club is reported; the cup is built all the same and ends without a winner.
  if (!two[0] || !two[1] || two[0] == two[1]) return false;
  NAT_ENTRANTS list;
  list.capacity = 2;
  // Seed 2 meets seed 1: under the row's CUP_DRAW_HIGHER_SEED_AT_HOME the first club gets the home
  // match.
  list.add(two[0], BEL_SUPER_CHAMPION);
  list.add(two[1], BEL_SUPER_CHALLENGER);
  set_seeded_entrants(list);
  return true;
}
