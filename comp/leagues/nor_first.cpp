/*
 * Runs a promotion league that adapts to the number of clubs the database holds, with its play-off
 * left to SWE_PLAYOFF_DIVISION. small_division is the one test behind the table size, the
 * relegation places and the calendar length, so the three agree as long as no club changes
 * division between the calls. Stage -1 is the league and is handled here; other stages go to the
 * base class.
 */
#include "comp/leagues/nor_first.h"

#include "comp/cup.h"
#include "comp/leagues/nor_prm.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kNorFirstSource = "nor_first";
constexpr int16_t kNorFirstPlayoffCode = 160;
constexpr int16_t kNorFirstPlayoffWeight = 40;
constexpr int8_t kNorFirstNoSlot = -1;

NAT_DIVISION_RULES nor_first_rules() {
  return {{kNorFirstSource, NOR_FIRST_CLUBS, 2, 1, 4, &idx::NORWEGIAN_PREMIER_DIVISION, nullptr, true, false, -1, -1, 0, 0,
           0, false},
          NOR_LEAGUE_BODY, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

constexpr NAT_ROUND_ROW nor_first_sun(int8_t d, int8_t m) { return {d, m, ENG_SUN, AFT, kNorFirstNoSlot}; }
constexpr NAT_ROUND_ROW nor_first_day(int8_t d, int8_t m, int8_t w) {
  return {d, m, w, EVE, kNorFirstNoSlot};
}
}  // namespace

SWE_PLAYOFF_RULES NOR_FIRST::playoff() {
  // Drawn on the Monday, two legs on Sunday afternoons a week apart; a level tie goes to
  // extra time and penalties in the second leg.
  const NAT_CUP_ROW round{19, OCT, ENG_MON, 25, OCT, ENG_SUN, AFT, 0, kNorFirstPlayoffCode, 2, 1, 2, 0, 2, 7, 0, 0,
                          CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES, 5, 0, 0, 0};
  return {&idx::NORWEGIAN_PREMIER_DIVISION, round, JAN, 0, 11, 14, "{}<%s - Team Name(e.g.Falkirk)>{} relegated"};
}

int16_t NOR_FIRST::division_size(int16_t) { return NOR_FIRST_CLUBS; }

// Counts the database afresh on each call, leaving out the national teams at the end of the club
// array. Only exactly 14 counts as small: 13 or 15 clubs are still treated as a division of 16.
bool NOR_FIRST::small_division() {
  int held = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    held += idx::NORWEGIAN_FIRST_DIVISION != -1 && db_clubs[c].division == idx::NORWEGIAN_FIRST_DIVISION;
  return held == NOR_FIRST_SMALL_CLUBS;
}

NOR_FIRST::NOR_FIRST(int16_t year, COMP_RECORD* record) : SWE_PLAYOFF_DIVISION(year, record, nor_first_rules(), playoff()) {
  construct();
}

int16_t NOR_FIRST::table_size() const { return small_division() ? NOR_FIRST_SMALL_CLUBS : NOR_FIRST_CLUBS; }

int NOR_FIRST::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // A division of 14 sends two down, so that it is 16 again next season.
  if (small_division()) bottom_places = 2;
  return 1;
}

// Rows are added in date order, since their position is the round number. The short list has 26
// rows, two meetings among 14 clubs; the four marked full make it 30, two meetings among 16. A row
// added or removed must keep both totals.
std::vector<NAT_ROUND_ROW> NOR_FIRST::rounds(int year, bool full) {
  NAT_ROUND_ROW may_first[2], may_seventeenth[2];
  nor_may_first_pair(year, may_first);
  nor_may_seventeenth_pair(year, may_seventeenth);
  std::vector<NAT_ROUND_ROW> rows{nor_first_sun(19, APR), may_first[0], may_first[1], nor_first_day(6, MAY, ENG_WED),
                                  nor_first_sun(10, MAY), may_seventeenth[0], may_seventeenth[1], nor_first_sun(24, MAY),
                                  nor_first_day(27, MAY, ENG_WED), nor_first_sun(31, MAY)};
  if (full) rows.push_back(nor_first_sun(7, JUN));
  rows.push_back(nor_first_sun(14, JUN));
  rows.push_back(nor_first_day(17, JUN, ENG_WED));
  // Two rounds in that week: the second on the Friday evening nearest 19 June.
  if (full) rows.push_back(nor_first_day(19, JUN, ENG_FRI));
  for (const NAT_ROUND_ROW& r : {nor_first_sun(21, JUN), nor_first_sun(28, JUN), nor_first_sun(5, JUL), nor_first_sun(12, JUL),
                                 nor_first_sun(26, JUL)})
    rows.push_back(r);
  if (full) rows.push_back(nor_first_day(29, JUL, ENG_WED));
  rows.push_back(nor_first_sun(2, AUG));
  rows.push_back(nor_first_day(5, AUG, ENG_WED));
  rows.push_back(nor_first_sun(9, AUG));
  if (full) rows.push_back(nor_first_sun(16, AUG));
  for (const NAT_ROUND_ROW& r : {nor_first_sun(23, AUG), nor_first_sun(30, AUG), nor_first_sun(13, SEP),
                                 nor_first_sun(20, SEP), nor_first_sun(27, SEP), nor_first_sun(4, OCT)})
    rows.push_back(r);
  return rows;
}

std::unique_ptr<STAGE_CALENDAR> NOR_FIRST::get_calendar(int32_t stage) {
  if (stage != -1) return SWE_PLAYOFF_DIVISION::get_calendar(stage);
  const bool full = !small_division();
  const std::vector<NAT_ROUND_ROW> rows = rounds(year, full);
  // A wrong count is reported, but the calendar is still made from the rows there are.
  if (static_cast<int>(rows.size()) != (full ? 30 : 26)) report_failure(kNorFirstSource, __LINE__);
  return nat_league_calendar(rows.data(), static_cast<int>(rows.size()), year, nullptr, 0, 0, JAN);
}

int NOR_FIRST::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                    int flag) {
  // The play-off's honours belong to the base class; the league's go through the shared promotion
  // helper and always return 0.
  if (stage != -1) return SWE_PLAYOFF_DIVISION::record_staff_honours(club, outcome, stage, audience, fixture, flag);
  nat_promoting_league_honours(club, outcome, record(), year, kNorFirstPlayoffCode, kNorFirstPlayoffWeight);
  return 0;
}

void NOR_FIRST::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // The third can still go up through the play-off.
  if (stage == -1)
    LEAGUE::set_team_outcome(club, stage, first, second == 3 ? 2 : second, third == 3 ? 4 : third);
  else
    SWE_PLAYOFF_DIVISION::set_team_outcome(club, stage, first, second, third);
}
