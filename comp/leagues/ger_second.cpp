/*
 * Gives NAT_LEAGUE the rules and the match calendar of the German Second Division and leaves the
 * running of the season to that base. The constructor passes up a freshly built rules record;
 * get_calendar later turns the round table and its slot sets into dated rounds for the edition's
 * year. Both tables are constant, so editions share them.
 */
#include "comp/leagues/ger_second.h"

#include "comp/leagues/ger_first.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kGerSecondSource = "ger_second";

NAT_DIVISION_RULES ger_second_rules() {
  return {{kGerSecondSource, 18, 3, 0, 4, &idx::GERMAN_FIRST_DIVISION, &idx::GERMAN_REGIONAL, true, false, -1, -1, 50000, 0, 0,
           false},
          GER_LEAGUE_BODY, 6, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, true};
}

// Monday, Friday and Friday evening; Friday evening twice; Monday evening.
const NAT_SLOT_SET kGerSecondSlots[3] = {
    {3, {{ENG_MON, EVE}, {ENG_FRI, EVE}, {ENG_FRI, EVE}}},
    {2, {{ENG_FRI, EVE}, {ENG_FRI, EVE}}},
    {1, {{ENG_MON, EVE}}},
};
// Each value but kNone is an index into kGerSecondSlots, so reordering the sets changes the
// meaning of the rows that use them.
constexpr int8_t kMff = 0, kFf = 1, kM = 2, kNone = -1;
// 18 clubs meeting twice need 2 x 17 = 34 rounds, one row each; get_calendar repeats the 34 as a
// literal, so the two change together.
const NAT_ROUND_ROW kGerSecondRounds[34] = {
    {13, AUG, ENG_SUN, AFT, kMff}, {20, AUG, ENG_SUN, AFT, kFf},  {6, SEP, ENG_WED, EVE, kNone},   {10, SEP, ENG_SUN, AFT, kM},
    {17, SEP, ENG_SUN, AFT, kMff}, {24, SEP, ENG_SUN, AFT, kMff}, {1, OCT, ENG_SUN, AFT, kMff},  {15, OCT, ENG_SUN, AFT, kMff},
    {22, OCT, ENG_SUN, AFT, kMff}, {29, OCT, ENG_SUN, AFT, kMff}, {5, NOV, ENG_SUN, AFT, kMff},  {12, NOV, ENG_SUN, AFT, kMff},
    {19, NOV, ENG_SUN, AFT, kMff}, {26, NOV, ENG_SUN, AFT, kMff}, {3, DEC, ENG_SUN, AFT, kMff},  {10, DEC, ENG_SUN, AFT, kFf},
    {13, DEC, ENG_WED, EVE, kNone},  {17, DEC, ENG_SUN, AFT, kNone},  {28, JAN, ENG_SUN, AFT, kNone},  {4, FEB, ENG_SUN, AFT, kMff},
    {11, FEB, ENG_SUN, AFT, kMff}, {18, FEB, ENG_SUN, AFT, kMff}, {25, FEB, ENG_SUN, AFT, kMff}, {4, MAR, ENG_SUN, AFT, kMff},
    {11, MAR, ENG_SUN, AFT, kMff}, {18, MAR, ENG_SUN, AFT, kMff}, {1, APR, ENG_SUN, AFT, kMff},  {8, APR, ENG_SUN, AFT, kMff},
    {15, APR, ENG_SUN, AFT, kMff}, {22, APR, ENG_SUN, AFT, kMff}, {29, APR, ENG_SUN, AFT, kMff}, {6, MAY, ENG_SUN, AFT, kMff},
    {13, MAY, ENG_SUN, AFT, kNone},  {20, MAY, ENG_SUN, AFT, kNone},
};
constexpr int8_t kGerSecondSlotKind = 1;
}  // namespace

int16_t GER_SECOND::division_size(int16_t) { return ger_second_rules().base.clubs; }

// construct() is called from this body because virtual calls made while the base is still being
// constructed would not reach this class's overrides.
GER_SECOND::GER_SECOND(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, ger_second_rules(), 0) { construct(); }

std::unique_ptr<STAGE_CALENDAR> GER_SECOND::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kGerSecondRounds, 34, year, kGerSecondSlots, kGerSecondSlotKind, 0) : nullptr;
}
