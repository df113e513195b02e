/*
 * Sets up a single match between two clubs that a shared helper finds from the league and cup
 * records. The match is one table row, turned into a round for the edition's year, with the fee
 * added afterwards.
 */
#include "comp/cups/fra_super.h"

#include "comp/leagues/fra_first.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kFraSuperSource = "fra_super";
// The trophy's venue flag word (a rotation slot of the venue chooser).
constexpr int32_t kFraSuperVenue = 8192;
constexpr int32_t kFraSuperFee = 60000;
}  // namespace

FRA_SUPER::FRA_SUPER(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kFraSuperSource, 0, FRA_LEAGUE_BODY, 5, 3) {
  construct();
}

bool FRA_SUPER::choose_entrants() {
  CLUB* found[2] = {};
  nat_super_cup_entrants(idx::FRENCH_FIRST_DIVISION, idx::FRENCH_CUP, true, kFraSuperSource, found);
  // Both places must be filled by different clubs; otherwise the edition gets no entrants, as a
  // club cannot meet itself.
  if (!found[0] || !found[1] || found[0] == found[1]) return false;
  set_entrants({found[0], found[1]});
  return true;
}

std::unique_ptr<STAGE_CALENDAR> FRA_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  const NAT_CUP_ROW row = {5,  JUL, ENG_SAT, 29, JUL, ENG_THU, EVE, kFraSuperVenue, 0, 2, 1, 2, 0, 1, 0, 0,
                           CUP_RULE_PENALTIES, 0, 6, 0, 0, 0};
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(&row, 1, year);
  table->cup_rounds[0].match_fee = kFraSuperFee;
  return table;
}
