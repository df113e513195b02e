/*
 * Plays a league table as stage -1 and hands the other stages to SWE_PLAYOFF_DIVISION, which runs
 * the play-off from the rules that playoff() returns. The overrides all follow that split: the
 * league stage gets its own calendar, honours and outcome bytes, and the rest passes to the base
 * class. There is no season change here, because the first division moves the clubs and then
 * starts this division's next edition.
 */
#include "comp/leagues/pol_second.h"

#include "comp/cup.h"
#include "comp/leagues/pol_first.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kPolSecondSource = "pol_second";
constexpr int16_t kPolSecondPlayoffCode = 160;
constexpr int16_t kPolSecondPlayoffWeight = 40;

NAT_DIVISION_RULES pol_second_rules() {
  return {{kPolSecondSource, POL_SECOND_CLUBS, 2, 1, 4, &idx::POLISH_FIRST_DIVISION, nullptr, false, false, -1, -1, 20000,
           0, 0, false},
          POL_BODY, 6, 3, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

#define POL_SECOND_SAT(d, m) {d, m, ENG_SAT, AFT, -1}
#define POL_SECOND_WED(d, m) {d, m, ENG_WED, EVE, -1}
// Twenty clubs meet once in 19 rounds, so the 38 rows fall into two halves: 19 up to 25 November
// and 19 from 19 February.
const NAT_ROUND_ROW kPolSecondRounds[38] = {
    POL_SECOND_SAT(29, JUL), POL_SECOND_SAT(5, AUG),  POL_SECOND_SAT(12, AUG), POL_SECOND_SAT(19, AUG),
    POL_SECOND_SAT(26, AUG), POL_SECOND_SAT(2, SEP),  POL_SECOND_SAT(9, SEP),  POL_SECOND_SAT(16, SEP),
    POL_SECOND_WED(20, SEP), POL_SECOND_SAT(30, SEP), POL_SECOND_WED(4, OCT),  POL_SECOND_SAT(14, OCT),
    POL_SECOND_WED(18, OCT), POL_SECOND_SAT(21, OCT), POL_SECOND_SAT(28, OCT), POL_SECOND_SAT(4, NOV),
    POL_SECOND_SAT(11, NOV), POL_SECOND_SAT(18, NOV), POL_SECOND_SAT(25, NOV),
    POL_SECOND_SAT(19, FEB), POL_SECOND_WED(23, FEB), POL_SECOND_SAT(26, FEB), POL_SECOND_WED(1, MAR),
    POL_SECOND_SAT(4, MAR),  POL_SECOND_SAT(11, MAR), POL_SECOND_WED(15, MAR), POL_SECOND_SAT(18, MAR),
    POL_SECOND_SAT(25, MAR), POL_SECOND_SAT(1, APR),  POL_SECOND_SAT(8, APR),  POL_SECOND_SAT(15, APR),
    POL_SECOND_SAT(22, APR), POL_SECOND_SAT(29, APR), POL_SECOND_SAT(6, MAY),  POL_SECOND_SAT(13, MAY),
    POL_SECOND_SAT(20, MAY), POL_SECOND_WED(24, MAY), POL_SECOND_SAT(27, MAY),
};
#undef POL_SECOND_SAT
#undef POL_SECOND_WED
}  // namespace

int16_t POL_SECOND::division_size(int16_t) { return POL_SECOND_CLUBS; }

// Static because the constructor passes the result to the base class before the object itself
// exists.
SWE_PLAYOFF_RULES POL_SECOND::playoff() {
  // Drawn on the Sunday after the last round, two legs four days apart from the Saturday
  // after; a level tie goes to extra time and penalties in the second leg.
  const NAT_CUP_ROW round{28, MAY, ENG_SUN, 3, JUN, ENG_SAT, AFT, 0, kPolSecondPlayoffCode, 2, 1, 2, 0, 2, 4, 0, 0,
                          CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES, 5, 0, 0, 0};
  return {&idx::POLISH_FIRST_DIVISION, round, JUL, 0, 13, 16, "{}<%s - Team Name(e.g.Falkirk)>{} relegated"};
}

POL_SECOND::POL_SECOND(int16_t year, COMP_RECORD* record)
    : SWE_PLAYOFF_DIVISION(year, record, pol_second_rules(), playoff()) {
  // Called from this body and not left to the base constructor, so that virtual calls made during
  // construction reach the overrides of this class.
  construct();
}

std::unique_ptr<STAGE_CALENDAR> POL_SECOND::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(kPolSecondRounds, 38, year, nullptr, 0, 0);
  return SWE_PLAYOFF_DIVISION::get_calendar(stage);
}

// For the league stage the audience, fixture and flag are not used and the result is 0. The
// play-off code handed on is the same constant that playoff() puts in its round, so the two stay
// in step.
int POL_SECOND::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                     int flag) {
  if (stage != -1) return SWE_PLAYOFF_DIVISION::record_staff_honours(club, outcome, stage, audience, fixture, flag);
  nat_promoting_league_honours(club, outcome, record(), year, kPolSecondPlayoffCode, kPolSecondPlayoffWeight);
  return 0;
}

// Only the value 3 is changed, and only in the second and third bytes: 3, 3, 3 is stored as 3, 2,
// 4, while 1, 1, 1 stays as it is. The league branch calls LEAGUE directly, past the handling in
// SWE_PLAYOFF_DIVISION.
void POL_SECOND::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // The play-off place's bytes are kept apart from those the play-off itself stores (2x).
  if (stage == -1)
    LEAGUE::set_team_outcome(club, stage, first, second == 3 ? 2 : second, third == 3 ? 4 : third);
  else
    SWE_PLAYOFF_DIVISION::set_team_outcome(club, stage, first, second, third);
}
