/*
 * Runs a single-table league with no further stages: the constructor asks for none and
 * get_calendar answers only for -1, the league itself. Setup lets the base class fill in its
 * values and then replaces those that differ here. Points go through the function shared with the
 * J-League 1, so an extra-time win is worth the same in both divisions.
 */
#include "comp/leagues/jap_j2.h"

#include "comp/leagues/jap_j1.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kJapJ2Source = "jap_j2";
constexpr uint8_t kJapJ2LeagueBody = 19;
// With 11 clubs one rests in each round, so a single series of meetings takes 11 rounds and four
// series take 44. Each club plays 40 matches.
constexpr int kJapJ2Rounds = 44;

NAT_DIVISION_RULES jap_j2_rules() {
  return {{kJapJ2Source, JAP_J2_CLUBS, 2, 0, 0, &idx::JAPANESE_J_LEAGUE_1, nullptr, false, true, -1, -1, 0, 0, 0, false},
          kJapJ2LeagueBody, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_HEAD_TO_HEAD, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::report_and_go_on, false};
}

// Round 9 is the day after 30 April, which the date reads as 1 May.
const NAT_ROUND_ROW kJapJ2RoundRows[kJapJ2Rounds] = {
    {12, MAR, ENG_SUN, AFT, N}, {19, MAR, ENG_SUN, AFT, N}, {26, MAR, ENG_SUN, AFT, N}, {2, APR, ENG_SUN, AFT, N},
    {9, APR, ENG_SUN, AFT, N},  {16, APR, ENG_SUN, AFT, N}, {23, APR, ENG_SUN, AFT, N}, {27, APR, ENG_THU, EVE, N},
    {31, APR, ENG_SUN, AFT, N}, {3, MAY, ENG_WED, EVE, N},  {7, MAY, ENG_SUN, AFT, N},  {14, MAY, ENG_SUN, AFT, N},
    {21, MAY, ENG_SUN, AFT, N}, {27, MAY, ENG_SAT, AFT, N}, {25, JUN, ENG_SUN, AFT, N}, {2, JUL, ENG_SUN, AFT, N},
    {9, JUL, ENG_SUN, AFT, N},  {15, JUL, ENG_SAT, AFT, N}, {30, JUL, ENG_SUN, AFT, N}, {2, AUG, ENG_WED, EVE, N},
    {6, AUG, ENG_SUN, AFT, N},  {13, AUG, ENG_SUN, AFT, N}, {20, AUG, ENG_SUN, AFT, N}, {23, AUG, ENG_WED, EVE, N},
    {27, AUG, ENG_SUN, AFT, N}, {3, SEP, ENG_SUN, AFT, N},  {6, SEP, ENG_WED, EVE, N},  {10, SEP, ENG_SUN, AFT, N},
    {13, SEP, ENG_WED, EVE, N}, {17, SEP, ENG_SUN, AFT, N}, {24, SEP, ENG_SUN, AFT, N}, {1, OCT, ENG_SUN, AFT, N},
    {4, OCT, ENG_WED, EVE, N},  {7, OCT, ENG_SAT, AFT, N},  {11, OCT, ENG_WED, EVE, N}, {15, OCT, ENG_SUN, AFT, N},
    {22, OCT, ENG_SUN, AFT, N}, {29, OCT, ENG_SUN, AFT, N}, {1, NOV, ENG_WED, EVE, N},  {5, NOV, ENG_SUN, AFT, N},
    {8, NOV, ENG_WED, EVE, N},  {12, NOV, ENG_SUN, AFT, N}, {19, NOV, ENG_SUN, AFT, N}, {26, NOV, ENG_SUN, AFT, N},
};
}  // namespace

JAP_J2::JAP_J2(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, jap_j2_rules(), 0) { construct(); }

int JAP_J2::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // Counts the series of meetings, not the match days: 4 times 11 rounds fills the 44 calendar
  // rows. It is set after the base setup so that it stands.
  round_count = 4;
  fixture_rules = JAP_LEAGUE_MATCH_RULES;
  prize_mode = PRIZE_NONE;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> JAP_J2::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  return nat_league_calendar(kJapJ2RoundRows, kJapJ2Rounds, year, nullptr, 0, 0, JAN);
}

int8_t JAP_J2::fixture_points(const CLUB* club, const FIXTURE* fixture) { return jap_fixture_points(*this, club, fixture); }
