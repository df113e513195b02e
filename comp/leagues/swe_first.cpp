/*
 * Feeds the Swedish dates, places and play-off settings into the play-off division base, which
 * does the stage work. Stage -1 means the league itself and is answered here, while other stages
 * are handed to the base class. The settings come from plain or static functions, so the
 * constructor can pass them up before the object exists.
 */
#include "comp/leagues/swe_first.h"

#include "comp/cup.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kSweFirstSource = "swe_first";
constexpr int8_t kSweFirstNoSlot = -1;
constexpr int16_t kSweFirstPlayoffCode = 160;
constexpr int16_t kSweFirstPlayoffWeight = 40;

NAT_DIVISION_RULES swe_first_rules() {
  return {{kSweFirstSource, 16, 2, 1, 3, &idx::SWEDISH_PREMIER_DIVISION, &idx::SWEDISH_SECOND_DIVISION, true, true, -1,
           -1, 0, 0, 0, false},
          SWE_LEAGUE_BODY, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, true};
}

#define SWE_FIRST_SUN(d, m) {d, m, ENG_SUN, AFT, kSweFirstNoSlot}
#define SWE_FIRST_DAY(d, m, w, s) {d, m, w, s, kSweFirstNoSlot}
// Sixteen clubs meeting twice need 2 * 15 = 30 rounds, so this table's length, the club count in
// the rules and the 30 passed by get_calendar have to change together.
const NAT_ROUND_ROW kSweFirstRounds[30] = {
    SWE_FIRST_SUN(6, APR),  SWE_FIRST_SUN(13, APR), SWE_FIRST_SUN(20, APR), SWE_FIRST_SUN(27, APR),
    SWE_FIRST_SUN(4, MAY),  SWE_FIRST_SUN(11, MAY), SWE_FIRST_SUN(18, MAY), SWE_FIRST_DAY(2, JUN, ENG_TUE, EVE),
    SWE_FIRST_SUN(7, JUN),  SWE_FIRST_SUN(15, JUN), SWE_FIRST_SUN(22, JUN), SWE_FIRST_SUN(29, JUN),
    SWE_FIRST_SUN(19, JUL), SWE_FIRST_SUN(2, AUG),  SWE_FIRST_SUN(9, AUG),  SWE_FIRST_SUN(16, AUG),
    SWE_FIRST_SUN(23, AUG), SWE_FIRST_DAY(26, AUG, ENG_WED, EVE), SWE_FIRST_SUN(30, AUG), SWE_FIRST_SUN(13, SEP),
    SWE_FIRST_DAY(16, SEP, ENG_WED, EVE), SWE_FIRST_SUN(20, SEP), SWE_FIRST_SUN(27, SEP),
    SWE_FIRST_DAY(30, SEP, ENG_WED, EVE), SWE_FIRST_SUN(4, OCT), SWE_FIRST_SUN(18, OCT),
    SWE_FIRST_DAY(21, OCT, ENG_WED, EVE), SWE_FIRST_SUN(25, OCT), SWE_FIRST_DAY(31, OCT, ENG_SAT, AFT),
    SWE_FIRST_SUN(8, NOV),
};
#undef SWE_FIRST_SUN
#undef SWE_FIRST_DAY
}  // namespace

SWE_PLAYOFF_RULES SWE_FIRST::playoff() {
  // Drawn on the Monday, two legs on Sunday afternoons a week apart; a level tie goes to
  // extra time and penalties in the second leg.
  const NAT_CUP_ROW round{9,  NOV, ENG_MON, 15, NOV, ENG_SUN, AFT, 0, kSweFirstPlayoffCode, 2, 1, 2, 0, 2, 7, 0, 0,
                          CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES, 5, 0, 0, 0};
  // With offset -1, a club of this division has byte 1 stored as 2 * 1 - 1 = 1 and byte 2 as 2 * 2
  // - 1 = 3; a premier division club has 1 stored as 10 and 2 as 13. JAN as the first month keeps
  // the November round in the edition's own year.
  return {&idx::SWEDISH_PREMIER_DIVISION, round, JAN, -1, 10, 13, "{}<%s - Team Name(e.g.Brighton)>{} relegated"};
}

int16_t SWE_FIRST::division_size(int16_t) { return swe_first_rules().base.clubs; }

SWE_FIRST::SWE_FIRST(int16_t year, COMP_RECORD* record) : SWE_PLAYOFF_DIVISION(year, record, swe_first_rules(), playoff()) {
  construct();
}

std::unique_ptr<STAGE_CALENDAR> SWE_FIRST::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(kSweFirstRounds, 30, year, nullptr, 0, 0, JAN);
  return SWE_PLAYOFF_DIVISION::get_calendar(stage);
}

int SWE_FIRST::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                    int flag) {
  // Play-off results must reach the base class, because it rewrites the table rows of both
  // divisions from them.
  if (stage != -1) return SWE_PLAYOFF_DIVISION::record_staff_honours(club, outcome, stage, audience, fixture, flag);
  // The champion goes up with the runner-up: its title is a promotion too.
  nat_promoting_league_honours(club, outcome, record(), year, kSweFirstPlayoffCode, kSweFirstPlayoffWeight);
  return 0;
}

// Just the middle byte is adjusted: 3, 3, 3 is stored as 3, 1, 3. The qualified call goes straight
// to LEAGUE, past the overrides in between.
void SWE_FIRST::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // The third place can still go up through the play-off.
  if (stage == -1)
    LEAGUE::set_team_outcome(club, stage, first, second == 3 ? 1 : second, third);
  else
    SWE_PLAYOFF_DIVISION::set_team_outcome(club, stage, first, second, third);
}
