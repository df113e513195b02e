/*
 * Runs the Polish top division on the rules and round table set here and carries the season change
 * for the divisions below it. next_edition drives that change: clubs move first, between this
 * division and the second and then between the second and the lower division, and the new editions
 * start afterwards. The second division is looked up by its record, and without it the lower
 * exchange and its new edition are skipped.
 */
#include "comp/leagues/pol_first.h"

#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"

namespace {
using namespace eng_cal;
constexpr const char* kPolFirstSource = "pol_first";

NAT_DIVISION_RULES pol_first_rules() {
  return {{kPolFirstSource, POL_FIRST_CLUBS, 0, 0, 2, nullptr, &idx::POLISH_SECOND_DIVISION, false, false, -1, -1, 50000, 0,
           0, false},
          POL_BODY, 6, 3, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

#define POL_FIRST_SAT(d, m) {d, m, ENG_SAT, AFT, -1}
#define POL_FIRST_WED(d, m) {d, m, ENG_WED, EVE, -1}
// Sixteen clubs need 15 rounds to meet once, and the winter break falls exactly there: 15 rows up
// to 18 November, 15 from 4 March. get_calendar repeats the count 30, so it must change with the
// rows.
const NAT_ROUND_ROW kPolFirstRounds[30] = {
    POL_FIRST_SAT(22, JUL), POL_FIRST_SAT(29, JUL), POL_FIRST_SAT(5, AUG),  POL_FIRST_SAT(12, AUG), POL_FIRST_SAT(19, AUG),
    POL_FIRST_SAT(26, AUG), POL_FIRST_SAT(9, SEP),  POL_FIRST_SAT(16, SEP), POL_FIRST_SAT(30, SEP), POL_FIRST_SAT(14, OCT),
    POL_FIRST_SAT(21, OCT), POL_FIRST_SAT(28, OCT), POL_FIRST_SAT(4, NOV),  POL_FIRST_SAT(11, NOV), POL_FIRST_SAT(18, NOV),
    POL_FIRST_SAT(4, MAR),  POL_FIRST_SAT(11, MAR), POL_FIRST_WED(15, MAR), POL_FIRST_SAT(18, MAR), POL_FIRST_SAT(25, MAR),
    POL_FIRST_SAT(1, APR),  POL_FIRST_SAT(8, APR),  POL_FIRST_SAT(15, APR), POL_FIRST_SAT(22, APR), POL_FIRST_SAT(29, APR),
    POL_FIRST_SAT(6, MAY),  POL_FIRST_SAT(13, MAY), POL_FIRST_SAT(20, MAY), POL_FIRST_WED(24, MAY), POL_FIRST_SAT(27, MAY),
};
#undef POL_FIRST_SAT
#undef POL_FIRST_WED
}  // namespace

int16_t POL_FIRST::division_size(int16_t) { return POL_FIRST_CLUBS; }

POL_FIRST::POL_FIRST(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, pol_first_rules(), 0) { construct(); }

int POL_FIRST::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // The fourteenth plays the second division's third for its place.
  bottom_playoff_places = 1;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> POL_FIRST::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kPolFirstRounds, 30, year, nullptr, 0, 0) : nullptr;
}

std::vector<CLUB*> POL_FIRST::lower_pool(std::size_t limit) {
  std::vector<CLUB*> pool;
  if (idx::POLISH_LOWER_DIVISION < 0 || idx::POLAND < 0) return pool;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && pool.size() < limit; ++c)
    if (db_clubs[c].nation == idx::POLAND && db_clubs[c].division == idx::POLISH_LOWER_DIVISION)
      pool.push_back(&db_clubs[c]);
  return pool;
}

// The pool is gathered before anyone is relegated, so a club that has just gone down cannot come
// straight back up. Three clubs in the pool leave everything as it is; with four or more, four go
// up against the second division's four relegation places, which keeps it at twenty.
void POL_FIRST::exchange_with_lower_division() {
  LEAGUE* second = nat_division(idx::POLISH_SECOND_DIVISION);
  if (!second) return;
  std::vector<CLUB*> pool = lower_pool(static_cast<std::size_t>(db_club_count));
  if (static_cast<int>(pool.size()) < POL_MOVED_UP_FROM_LOWER) return;
  nat_promote_from_pool(this, pool, POL_MOVED_UP_FROM_LOWER, idx::POLISH_SECOND_DIVISION, true, kPolFirstSource);
  nat_relegate_to_pool(this, {second}, idx::POLISH_LOWER_DIVISION, false);
}

void POL_FIRST::next_edition() {
  results_recorded = 0;
  promote_and_relegate(1);
  exchange_with_lower_division();
  // The clubs have already moved by now; a false result leaves out the second division's new
  // edition, the notices and the referees' renewal.
  if (!start_next_year(false)) return;
  if (LEAGUE* second = nat_division(idx::POLISH_SECOND_DIVISION)) second->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
