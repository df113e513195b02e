/*
 * Runs a 16-club league on one of two 30-row calendars, with a single decider stage for the title,
 * and turns three levels over at the end of the year. The constants at the top feed the ITA_LEAGUE
 * constructor, get_calendar() and the exchange methods. next_edition() drives the turnover, and
 * its order matters: club statuses come from the finished tables, then clubs move between this
 * league and the first division, then between the first division and the zones, and only after
 * that do the new editions start.
 */
#include "comp/leagues/rus_prm.h"

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"

namespace {
using namespace eng_cal;
constexpr const char* kRusPrmSource = "rus_prm";
// Equals the number of clubs the first division sends down, so a full exchange leaves that
// division at its 18 clubs.
constexpr int kRusZoneUp = 3;

NAT_DIVISION_RULES rus_prm_rules() {
  return {{kRusPrmSource, 16, 0, 0, 2, nullptr, &idx::RUSSIAN_FIRST_DIVISION, true, false, -1, -1, 50000, 300000, 300000,
           false},
          RUS_BODY, 7, 3, {TIE_BREAK_WINS, TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_PLAIN_ORDER, -1, NAT_SCAN::stop, false};
}

#define RUS_PRM_DAY(d, m, w) {d, m, w, (w) == ENG_SAT || (w) == ENG_SUN ? AFT : EVE, -1}
// With a finals tournament in the summer.
const NAT_ROUND_ROW kRusPrmBreakRounds[30] = {
    RUS_PRM_DAY(25, MAR, ENG_SAT), RUS_PRM_DAY(1, APR, ENG_SAT),  RUS_PRM_DAY(8, APR, ENG_SAT),  RUS_PRM_DAY(12, APR, ENG_WED),
    RUS_PRM_DAY(15, APR, ENG_SAT), RUS_PRM_DAY(22, APR, ENG_SAT), RUS_PRM_DAY(26, APR, ENG_WED), RUS_PRM_DAY(30, APR, ENG_SUN),
    RUS_PRM_DAY(7, MAY, ENG_SUN),  RUS_PRM_DAY(13, MAY, ENG_SAT), RUS_PRM_DAY(17, MAY, ENG_WED), RUS_PRM_DAY(20, MAY, ENG_SAT),
    RUS_PRM_DAY(28, MAY, ENG_SUN), RUS_PRM_DAY(31, MAY, ENG_WED), RUS_PRM_DAY(22, JUL, ENG_SAT), RUS_PRM_DAY(29, JUL, ENG_SAT),
    RUS_PRM_DAY(5, AUG, ENG_SAT),  RUS_PRM_DAY(9, AUG, ENG_WED),  RUS_PRM_DAY(13, AUG, ENG_SUN), RUS_PRM_DAY(19, AUG, ENG_SAT),
    RUS_PRM_DAY(27, AUG, ENG_SUN), RUS_PRM_DAY(30, AUG, ENG_WED), RUS_PRM_DAY(6, SEP, ENG_WED),  RUS_PRM_DAY(20, SEP, ENG_WED),
    RUS_PRM_DAY(23, SEP, ENG_SAT), RUS_PRM_DAY(1, OCT, ENG_SUN),  RUS_PRM_DAY(14, OCT, ENG_SAT), RUS_PRM_DAY(21, OCT, ENG_SAT),
    RUS_PRM_DAY(28, OCT, ENG_SAT), RUS_PRM_DAY(5, NOV, ENG_SUN),
};
// Without: the season plays through June and July.
const NAT_ROUND_ROW kRusPrmRounds[30] = {
    RUS_PRM_DAY(25, MAR, ENG_SAT), RUS_PRM_DAY(1, APR, ENG_SAT),  RUS_PRM_DAY(8, APR, ENG_SAT),  RUS_PRM_DAY(15, APR, ENG_SAT),
    RUS_PRM_DAY(22, APR, ENG_SAT), RUS_PRM_DAY(30, APR, ENG_SUN), RUS_PRM_DAY(7, MAY, ENG_SUN),  RUS_PRM_DAY(13, MAY, ENG_SAT),
    RUS_PRM_DAY(17, MAY, ENG_WED), RUS_PRM_DAY(26, MAY, ENG_SUN), RUS_PRM_DAY(8, JUN, ENG_THU),  RUS_PRM_DAY(12, JUN, ENG_MON),
    RUS_PRM_DAY(18, JUN, ENG_SUN), RUS_PRM_DAY(23, JUN, ENG_SUN), RUS_PRM_DAY(27, JUN, ENG_TUE), RUS_PRM_DAY(8, JUL, ENG_SAT),
    RUS_PRM_DAY(15, JUL, ENG_SAT), RUS_PRM_DAY(22, JUL, ENG_SAT), RUS_PRM_DAY(29, JUL, ENG_SAT), RUS_PRM_DAY(5, AUG, ENG_SAT),
    RUS_PRM_DAY(13, AUG, ENG_SUN), RUS_PRM_DAY(19, AUG, ENG_SAT), RUS_PRM_DAY(27, AUG, ENG_SUN), RUS_PRM_DAY(6, SEP, ENG_WED),
    RUS_PRM_DAY(23, SEP, ENG_SAT), RUS_PRM_DAY(1, OCT, ENG_SUN),  RUS_PRM_DAY(14, OCT, ENG_SAT), RUS_PRM_DAY(21, OCT, ENG_SAT),
    RUS_PRM_DAY(5, NOV, ENG_SUN),  RUS_PRM_DAY(12, NOV, ENG_SUN),
};
#undef RUS_PRM_DAY

// The title decider: one match at the home of the club placed first, extra time and
// penalties, no prize money.
constexpr int16_t kRusDeciderRules = CUP_RULE_FIXED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// Both dates, 13 and 18 November, lie after the last row of either round table (5 November with
// the break, 12 November without), so the decider follows the final league round.
const NAT_CUP_ROW kRusPrmDecider = {13, NOV, ENG_MON, 18, NOV, ENG_SAT, AFT, 0, ITA_DECIDER_CODE, 2, 1, 2, 0,
                                    1, 0, 0, kRusDeciderRules, 0, 5, 0, 0, 0};

// No fixed first-season list: the generated schedule is played.
const ITA_FIXED_LIST kRusPrmNoList{nullptr, 0, 0, nullptr, nullptr, 0};

// An index of -1 stands for a zone that is not there. Without the test for it, a club whose own
// division is -1 would match such a zone and count as a second-division club.
bool rus_in_zone(int32_t division) {
  for (int32_t zone : {idx::RUSSIAN_SECOND_DIVISION_WEST, idx::RUSSIAN_SECOND_DIVISION_CENTRAL,
                       idx::RUSSIAN_SECOND_DIVISION_SOUTH, idx::RUSSIAN_SECOND_DIVISION_VOLGA,
                       idx::RUSSIAN_SECOND_DIVISION_URAL, idx::RUSSIAN_SECOND_DIVISION_EAST})
    if (zone != -1 && division == zone) return true;
  return false;
}

// A finals competition with no object, or a null team, counts as not taking part, so the calendar
// without the break is the fallback.
bool rus_plays_finals(int32_t finals, const CLUB* team) {
  COMP* comp = comp_object(finals);
  return comp && team && comp->find_team(team);
}
}  // namespace

// Ignores the year and needs no league object, so the size can be asked for before an edition is
// made.
int16_t RUS_PRM::division_size(int16_t) { return rus_prm_rules().base.clubs; }

RUS_PRM::RUS_PRM(int16_t year, COMP_RECORD* record)
    : ITA_LEAGUE(year, record, rus_prm_rules(), kRusPrmNoList, kRusPrmDecider, false) {
  // Wins and then head-to-head already rank the level clubs.
  head_to_head_order = false;
  // The saved byte is the one decider's flag.
  decider_ties_max = 1;
  // Runs after both fields are set, so it sees their final values. Called from this body, it also
  // reaches the overrides of this class, which a virtual call made inside the base constructor
  // would not.
  construct();
}

// The answer depends on the teams the two finals hold at the moment of the call, so
// get_calendar(-1) picks its rounds by the state of the database when it runs.
bool RUS_PRM::national_team_at_finals() {
  const CLUB* team = nation_national_team(nation_at(idx::RUSSIA));
  return rus_plays_finals(idx::FIFA_WORLD_CUP, team) || rus_plays_finals(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, team);
}

// Both tables must keep 30 rows, because get_calendar() passes that count whichever one is
// returned.
const NAT_ROUND_ROW* RUS_PRM::rounds(bool summer_break) { return summer_break ? kRusPrmBreakRounds : kRusPrmRounds; }

std::unique_ptr<STAGE_CALENDAR> RUS_PRM::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(rounds(national_team_at_finals()), 30, year, nullptr, 0, 0, JAN);
  if (stage != ITA_DECIDER_STAGE) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  // One decider is asked for, in line with decider_ties_max and with the single title place in
  // place_kinds().
  table->cup_rounds = decider_rounds(1);
  return table;
}

// Gives one entry per table place, where entry 0 stands for the boundary between first and second.
// A negative team_count is raised to 0 before the cast, which would otherwise turn it into a huge
// size, and the empty check keeps kinds[0] from being touched when there are no places.
std::vector<uint8_t> RUS_PRM::place_kinds() {
  // Only the title is decided on the pitch.
  std::vector<uint8_t> kinds(static_cast<std::size_t>(std::max<int>(team_count, 0)), ITA_PLACE_NONE);
  if (!kinds.empty()) kinds[0] = ITA_PLACE_TITLE;
  return kinds;
}

// The argument is ignored. This league's positions are stored even when there is no first
// division, and both tables are stored before the clubs move, so the stored places are those of
// the finished season.
void RUS_PRM::promote_and_relegate(int) {
  LEAGUE* first = nat_division(idx::RUSSIAN_FIRST_DIVISION);
  store_positions();
  if (!first) return;
  first->store_positions();
  move_clubs_between(this, first, 1, 1, -1, -1);
}

// The loop stops db_nation_club_count entries before the end of db_clubs, which is what keeps
// national teams out: with 1000 entries of which 50 are national teams, it reads 0 to 949. The
// pointers refer to db_clubs itself, so they hold only while that array stays in place.
std::vector<CLUB*> RUS_PRM::second_division_clubs() {
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (rus_in_zone(db_clubs[c].division)) clubs.push_back(&db_clubs[c]);
  return clubs;
}

void RUS_PRM::exchange_second_division() {
  LEAGUE* first = nat_division(idx::RUSSIAN_FIRST_DIVISION);
  if (!first) return;
  // The pool is gathered before the first division's relegated clubs are sent to the central zone.
  // Taken afterwards, it could include them, and a club could go down and come straight back up.
  std::vector<CLUB*> zones = second_division_clubs();
  if (static_cast<int>(zones.size()) >= kRusZoneUp)
    nat_promote_from_pool(this, zones, kRusZoneUp, idx::RUSSIAN_FIRST_DIVISION, true, kRusPrmSource);
  if (idx::RUSSIAN_SECOND_DIVISION_CENTRAL != -1)
    nat_relegate_to_pool(this, {first}, idx::RUSSIAN_SECOND_DIVISION_CENTRAL, false);
}

// Moves the clubs first and starts the new year second. The first division is looked up once and
// may be null, in which case the steps that need it are skipped and the premier division still
// goes on.
void RUS_PRM::next_edition() {
  results_recorded = 0;
  // The first division's clubs that stay up or go up are professional; its rows still say
  // who goes down only before the exchange.
  LEAGUE* first = nat_division(idx::RUSSIAN_FIRST_DIVISION);
  // Has to come before promote_and_relegate() and exchange_second_division(), since it picks clubs
  // by the outcomes still held in the finished table.
  if (first) first->set_club_status(CLUB_PROFESSIONAL, ROW_RELEGATED, -3, 1);
  promote_and_relegate(1);
  exchange_second_division();
  // If the new year does not start, the first division's next edition, the notice to managers and
  // the renewal of referees are left out as well.
  if (!start_next_year(false)) return;
  if (first) first->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
