/*
 * Pairs last season's two winners and builds a single round whose form depends on the edition's
 * year. choose_entrants turns down a missing or repeated club, and get_calendar writes the row at
 * run time because the number of legs, the venue and the rules all change together.
 */
#include "comp/cups/por_super.h"

#include "comp/leagues/por_second.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kPorSuperSource = "por_super";
constexpr int16_t kPorSuperTwoLegs = 2000;
constexpr int16_t kPorSuperDecider = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
}  // namespace

POR_SUPER::POR_SUPER(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kPorSuperSource, 0, POR_LEAGUE_BODY, 5, 3) {
  construct();
}

bool POR_SUPER::choose_entrants() {
  CLUB* found[2] = {};
  nat_super_cup_entrants(idx::PORTUGUESE_PREMIER_DIVISION, idx::PORTUGUESE_CUP, false, kPorSuperSource, found);
  if (!found[0] || !found[1] || found[0] == found[1]) return false;
  set_entrants({found[0], found[1]});
  return true;
}

std::unique_ptr<STAGE_CALENDAR> POR_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  const bool two_legs = year == kPorSuperTwoLegs;
  // The casts are required: a value chosen at run time may not narrow inside braces.
  const NAT_CUP_ROW row = {5, JUL, ENG_SAT, 12, AUG, ENG_SAT, AFT, two_legs ? 0 : 4, 0, 2, 1, 2, 0,
                           static_cast<int8_t>(two_legs ? 2 : 1), static_cast<int8_t>(126), 1,
                           static_cast<int16_t>(two_legs ? 0 : kPorSuperDecider), 0, 6, 0, 0, 0};
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(&row, 1, year);
  // Set on the built round in both forms. In the two-legged form the row itself carries no
  // deciding rules, so extra time and penalties come in only with this line.
  table->cup_rounds[0].third_match_rules = kPorSuperDecider;
  return table;
}
