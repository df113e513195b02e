/*
 * Plays a one-match edition between two clubs found from last season's results. choose_entrants
 * looks the pair up and refuses an incomplete or identical one, while setup_edition and
 * get_calendar supply the substitutes' limits and the single dated round.
 */
#include "comp/cups/pol_super.h"

#include "comp/cup.h"
#include "comp/leagues/pol_first.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kPolSuperSource = "pol_super";
constexpr int16_t kPolSuperRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// One tie for 2 clubs, both newcomers from place 0; extra time and penalties settle it on the day.
const NAT_CUP_ROW kPolSuperRound[1] = {
    {5, JUL, ENG_SAT, 18, JUL, ENG_TUE, EVE, 4, 0, 2, 1, 2, 0, 1, 0, 0, kPolSuperRules, 0, 6, 0, 0, 0},
};
}  // namespace

POL_SUPER::POL_SUPER(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kPolSuperSource, 0, POL_BODY, 5, 3) {
  construct();
}

int POL_SUPER::setup_edition() {
  // The substitutes' limits are the general cup values, set before the edition is built from its
  // calendar.
  subs_named = cup_subs_named;
  subs_allowed = cup_subs_allowed;
  return setup_cup_from_calendar(*this);
}

bool POL_SUPER::world_has_entrants() { return eng_division_has_clubs(idx::POLISH_FIRST_DIVISION); }

bool POL_SUPER::choose_entrants() {
  // Both start as null, so a place the search leaves unfilled is caught by the test below.
  CLUB* clubs[2] = {};
  nat_super_cup_entrants(idx::POLISH_FIRST_DIVISION, idx::POLISH_FA_CUP, false, kPolSuperSource, clubs, idx::POLAND);
  // Without a second club the edition is not played, and the next season tries again.
  if (!clubs[0] || !clubs[1] || clubs[0] == clubs[1]) return false;
  set_entrants({clubs[0], clubs[1]});
  return true;
}

std::unique_ptr<STAGE_CALENDAR> POL_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kPolSuperRound, 1, year);
  return table;
}
