/*
 * Supplies the rules and match dates of one division and drives the season change of two. The
 * constructor hands a rules record to NAT_LEAGUE, and get_calendar turns the shared round table
 * into the dates of the edition's year. At the season's end next_edition moves the clubs first,
 * restarts this division, and restarts the first division last, so the moves are made while both
 * tables still describe the season just played. The first division is looked up by its record
 * index each time it is needed and may be absent.
 */
#include "comp/leagues/hol_prm.h"

#include "database/club.h"

#include "comp/leagues/hol_first.h"
#include "database/index_globals.h"
#include "match/officials.h"

namespace {
using namespace eng_cal;
constexpr const char* kHolPrmSource = "hol_prm";

NAT_DIVISION_RULES hol_premier_rules() {
  // 18 clubs, nobody up and one straight down; the null and the index after the counts are the
  // divisions above and below. The two play-off places are not here but in setup_edition.
  return {{kHolPrmSource, 18, 0, 0, 1, nullptr, &idx::DUTCH_TOTO_DIVISION, true, false, -1, -1, 50000, 1000000, 1000000,
           false},
          HOL_BODY, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

// Friday and Sunday evening on a Saturday round; Tuesday evening on a Wednesday round.
const NAT_SLOT_SET kHolPrmSlots[2] = {
    {2, {{ENG_FRI, EVE}, {ENG_SUN, EVE}}},
    {1, {{ENG_TUE, EVE}}},
};
}  // namespace

// Indexes into kHolPrmSlots, so they must follow the order of that array.
constexpr int8_t kPrmSat = 0, kPrmWed = 1, kPrmNo = -1;
// 17 opponents met home and away make 34 rounds; the club count, this length and the 34 in
// get_calendar depend on one another.
const NAT_ROUND_ROW HOL_LEAGUE_ROUNDS[34] = {
    {14, AUG, ENG_SAT, EVE, kPrmSat}, {21, AUG, ENG_SAT, EVE, kPrmSat}, {28, AUG, ENG_SAT, EVE, kPrmSat}, {11, SEP, ENG_SAT, EVE, kPrmSat},
    {15, SEP, ENG_WED, EVE, kPrmWed}, {18, SEP, ENG_SAT, EVE, kPrmSat}, {25, SEP, ENG_SAT, EVE, kPrmSat}, {29, SEP, ENG_WED, EVE, kPrmWed},
    {2, OCT, ENG_SAT, EVE, kPrmSat},  {13, OCT, ENG_WED, EVE, kPrmWed}, {16, OCT, ENG_SAT, EVE, kPrmSat}, {23, OCT, ENG_SAT, EVE, kPrmSat},
    {30, OCT, ENG_SAT, EVE, kPrmSat}, {6, NOV, ENG_SAT, EVE, kPrmSat},  {20, NOV, ENG_SAT, EVE, kPrmSat}, {27, NOV, ENG_SAT, EVE, kPrmSat},
    {4, DEC, ENG_SAT, EVE, kPrmSat},  {11, DEC, ENG_SAT, EVE, kPrmSat}, {18, DEC, ENG_SAT, EVE, kPrmSat}, {5, FEB, ENG_SAT, EVE, kPrmSat},
    {12, FEB, ENG_SAT, EVE, kPrmSat}, {19, FEB, ENG_SAT, EVE, kPrmSat}, {26, FEB, ENG_SAT, EVE, kPrmSat}, {4, MAR, ENG_SAT, EVE, kPrmSat},
    {11, MAR, ENG_SAT, EVE, kPrmSat}, {18, MAR, ENG_SAT, EVE, kPrmSat}, {25, MAR, ENG_SAT, EVE, kPrmSat}, {1, APR, ENG_SAT, EVE, kPrmSat},
    {8, APR, ENG_SAT, EVE, kPrmSat},  {15, APR, ENG_SAT, EVE, kPrmSat}, {22, APR, ENG_SAT, EVE, kPrmSat}, {29, APR, ENG_SAT, EVE, kPrmSat},
    {7, MAY, ENG_SUN, EVE, kPrmNo},   {14, MAY, ENG_SUN, EVE, kPrmNo},
};

int16_t HOL_PRM::division_size(int16_t) { return hol_premier_rules().base.clubs; }

// construct() is called from this class's own constructor body, where a virtual call already
// reaches the overrides of HOL_PRM; from a base constructor it would not.
HOL_PRM::HOL_PRM(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, hol_premier_rules(), 0) { construct(); }

int HOL_PRM::setup_edition() {
  // The base set-up runs first, so the play-off places set after it stand whatever it wrote.
  NAT_LEAGUE::setup_edition();
  // The 16th and 17th play the first division's play-off groups.
  bottom_playoff_places = 2;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> HOL_PRM::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(HOL_LEAGUE_ROUNDS, 34, year, kHolPrmSlots, HOL_SLOT_KIND, 0) : nullptr;
}

// A club with 17 as both best and worst place is passed on with 15 and 18; first and all other
// places go through unchanged.
void HOL_PRM::set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) {
  // A play-off place reads as the last safe place at best and the last place at worst.
  if (second == 16 || second == 17) second = 15;
  if (third == 16 || third == 17) third = 18;
  LEAGUE::set_team_outcome(club, unused, first, second, third);
}

void HOL_PRM::promote_and_relegate(int swap) {
  LEAGUE* first = nat_division(idx::DUTCH_TOTO_DIVISION);
  // Positions are stored even when there is no first division to exchange clubs with.
  store_positions();
  if (!first) return;
  first->store_positions();
  move_clubs_between(this, first, 1, swap ? swap : 1, -1, -1);
}

void HOL_PRM::next_edition() {
  results_recorded = 0;
  promote_and_relegate(1);
  if (!start_next_year(false)) return;
  if (LEAGUE* first = nat_division(idx::DUTCH_TOTO_DIVISION)) {
    // Every club that plays in the first division next season is professional.
    first->set_club_status(CLUB_PROFESSIONAL, ROW_RELEGATED, -3, 1);
    // The new edition comes after set_club_status, which needs the table of the season just ended.
    first->next_edition();
  }
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
