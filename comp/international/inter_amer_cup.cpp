/*
 * Describes the cup as data only: one two-legged round and two champions' places go to
 * CHAMPIONS_TIE_CUP, and the class adds no behaviour beyond calling construct().
 */
#include "comp/international/inter_amer_cup.h"

#include "comp/stadium.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kInterAmerCupSource = "inter_amer_cup";
const NAT_CUP_ROW kInterAmerCupRound = {10, OCT, ENG_SAT, 26, JAN, ENG_WED, EVE, VENUE_FLAG_HOME, 0, 2, 1, 2, 0, 2, 7, 0,
                                        0, CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES, 8, 0, 0, 0};
// The rows hold addresses of the index globals, so the values are read at use, not at static
// initialisation.
const CHAMPIONS_PLACE kInterAmerCupPlaces[2] = {{&idx::NORTH_AMERICA, &idx::CONCACAF_CHAMPIONS_CUP, 1000},
                                                {&idx::SOUTH_AMERICA, &idx::SOUTH_AMERICAN_COPA_LIBERTADORES, 5000}};
}  // namespace

INTER_AMER_CUP::INTER_AMER_CUP(int16_t year, COMP_RECORD* record)
    : CHAMPIONS_TIE_CUP(year, record, kInterAmerCupSource, 255, kInterAmerCupPlaces, kInterAmerCupRound, JUL) {
  construct();
}
