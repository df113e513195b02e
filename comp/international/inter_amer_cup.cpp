#include "comp/international/inter_amer_cup.h"

#include "comp/stadium.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kInterAmerCupSource = "inter_amer_cup";
constexpr int16_t kNorthAmericaReputation = 1000;
constexpr int16_t kSouthAmericaReputation = 5000;
const NAT_CUP_ROW kInterAmerCupRound = {10, OCT, ENG_SAT, 26, JAN, ENG_WED, EVE, VENUE_FLAG_HOME, 0, 2, 1, 2, 0, 2, 7, 0,
                                        0, CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES, 8, 0, 0, 0};
}  // namespace

INTER_AMER_CUP::INTER_AMER_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kInterAmerCupSource, 0, 255, 7, 3) {
  ranks_entrants = true;
  construct();
}

bool INTER_AMER_CUP::choose_entrants() {
  CLUB* north = continental_champion_place(idx::NORTH_AMERICA, idx::CONCACAF_CHAMPIONS_CUP, kNorthAmericaReputation,
                                           year, kInterAmerCupSource);
  CLUB* south = continental_champion_place(idx::SOUTH_AMERICA, idx::SOUTH_AMERICAN_COPA_LIBERTADORES,
                                           kSouthAmericaReputation, year, kInterAmerCupSource);
  set_entrants({north, south});
  return true;
}

bool INTER_AMER_CUP::is_complete(int with_stages, int flag) {
  bool lapsed = false;
  if (cup_waits_for_club(*this, &lapsed)) return lapsed;
  return NAT_CUP::is_complete(with_stages, flag);
}

std::unique_ptr<STAGE_CALENDAR> INTER_AMER_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(&kInterAmerCupRound, 1, year, JUL);
  return table;
}
