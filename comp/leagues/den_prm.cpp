/*
 * Runs the Danish top division and, through it, the yearly change of all three divisions. The
 * constructor first moves the clubs of the qualification league into the lower pool, then builds
 * the league. next_edition works in a fixed order: status from last season's tables, moves between
 * the divisions, the exchange with the pool, its own new year, then the new editions of the two
 * divisions below. The exchange reads the second division's rows, so it must come before that
 * division starts anew.
 */
#include "comp/leagues/den_prm.h"

#include <algorithm>

#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kDenPrmSource = "den_prm";
constexpr int kDenPoolExchange = 4;
constexpr int8_t kDenPrmNoSlot = -1;

NAT_DIVISION_RULES den_prm_rules() {
  // The pointer goes to the index variable, not to its value, so whoever uses the rules reads the
  // index as it is then. 12 clubs meeting three times need 11 x 3 = 33 rounds, which is the 18 of
  // autumn plus the 15 of either spring.
  return den_division_rules(kDenPrmSource, 12, 0, 2, nullptr, &idx::DANISH_FIRST_DIVISION, true, 50000, 100000);
}

#define DEN_PRM_SUN(d, m) {d, m, ENG_SUN, AFT, kDenPrmNoSlot}
#define DEN_PRM_WED(d, m) {d, m, ENG_WED, EVE, kDenPrmNoSlot}
const NAT_ROUND_ROW kDenPrmAutumn[18] = {
    DEN_PRM_SUN(27, JUL), DEN_PRM_SUN(3, AUG),  DEN_PRM_SUN(10, AUG), DEN_PRM_SUN(17, AUG), DEN_PRM_SUN(24, AUG),
    DEN_PRM_SUN(31, AUG), DEN_PRM_SUN(7, SEP),  DEN_PRM_SUN(14, SEP), DEN_PRM_SUN(21, SEP), DEN_PRM_SUN(28, SEP),
    DEN_PRM_SUN(5, OCT),  DEN_PRM_SUN(12, OCT), DEN_PRM_SUN(19, OCT), DEN_PRM_SUN(26, OCT), DEN_PRM_SUN(2, NOV),
    DEN_PRM_SUN(9, NOV),  DEN_PRM_SUN(16, NOV), DEN_PRM_SUN(23, NOV),
};
const NAT_ROUND_ROW kDenPrmSpringEven[15] = {
    DEN_PRM_SUN(15, MAR), DEN_PRM_SUN(22, MAR), DEN_PRM_SUN(29, MAR), DEN_PRM_SUN(5, APR),  DEN_PRM_SUN(12, APR),
    DEN_PRM_SUN(19, APR), DEN_PRM_SUN(26, APR), DEN_PRM_SUN(3, MAY),  DEN_PRM_SUN(10, MAY), DEN_PRM_SUN(17, MAY),
    DEN_PRM_SUN(24, MAY), DEN_PRM_WED(28, MAY), DEN_PRM_SUN(31, MAY), DEN_PRM_SUN(7, JUN),  DEN_PRM_SUN(14, JUN),
};
const NAT_ROUND_ROW kDenPrmSpringOdd[15] = {
    DEN_PRM_SUN(1, MAR),  DEN_PRM_WED(4, MAR),  DEN_PRM_SUN(8, MAR),  DEN_PRM_WED(11, MAR), DEN_PRM_SUN(15, MAR),
    DEN_PRM_SUN(22, MAR), DEN_PRM_SUN(29, MAR), DEN_PRM_SUN(5, APR),  DEN_PRM_SUN(12, APR), DEN_PRM_SUN(19, APR),
    DEN_PRM_SUN(26, APR), DEN_PRM_SUN(3, MAY),  DEN_PRM_SUN(10, MAY), DEN_PRM_SUN(17, MAY), DEN_PRM_SUN(24, MAY),
};
#undef DEN_PRM_SUN
#undef DEN_PRM_WED
const DEN_CALENDAR kDenPrmCalendar{kDenPrmAutumn, 18, kDenPrmSpringEven, kDenPrmSpringOdd, 15};
}  // namespace

int16_t DEN_PRM::division_size(int16_t) { return den_prm_rules().base.clubs; }

DEN_PRM::DEN_PRM(int16_t year, COMP_RECORD* record) : DEN_LEAGUE(year, record, den_prm_rules(), 3, kDenPrmCalendar) {
  // At every construction, a restored game's included: the move is a plain change of the
  // club's division and changes nothing once made.
  fold_qualification_league();
  construct();
}

int DEN_PRM::fold_qualification_league() {
  // With either index negative nothing moves and the count is 0, so no club is given a negative
  // division.
  if (idx::DANISH_KVALIFIKATIONSRAKKEN < 0 || idx::A_LOWER_DIVISION < 0) return 0;
  int moved = 0;
  // The last db_nation_club_count entries of db_clubs are left out of the search.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == idx::DANISH_KVALIFIKATIONSRAKKEN) {
      db_clubs[c].division = idx::A_LOWER_DIVISION;
      ++moved;
    }
  return moved;
}

void DEN_PRM::change_club_status() {
  for (int32_t record : {idx::DANISH_PREMIER_DIVISION, idx::DANISH_FIRST_DIVISION})
    if (LEAGUE* t = nat_division(record)) t->set_club_status(CLUB_PROFESSIONAL, ROW_RELEGATED, -3, 1);
  if (LEAGUE* second = nat_division(idx::DANISH_SECOND_DIVISION))
    second->set_club_status(CLUB_SEMI_PROFESSIONAL, -3, ROW_RELEGATED, 0);
}

void DEN_PRM::exchange_with_lower_pool() {
  LEAGUE* second = nat_division(idx::DANISH_SECOND_DIVISION);
  if (!second || !second->rows) return;
  std::vector<CLUB*> pool;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].nation == idx::DENMARK && idx::A_LOWER_DIVISION >= 0 && db_clubs[c].division == idx::A_LOWER_DIVISION)
      pool.push_back(&db_clubs[c]);
  const int up = nat_promote_from_pool(this, pool, kDenPoolExchange, idx::DANISH_SECOND_DIVISION, false, kDenPrmSource);
  // The relegated beyond those replaced stay, best placed first.
  std::vector<TABLE_ROW*> down;
  for (int i = 0; i < second->team_count; ++i)
    if (second->rows[i].outcome == ROW_RELEGATED) down.push_back(&second->rows[i]);
  std::stable_sort(down.begin(), down.end(), [](const TABLE_ROW* a, const TABLE_ROW* b) { return a->position < b->position; });
  // up counts the pool clubs that came up. With 4 relegated and 3 up, only k = 0 satisfies k + 3 <
  // 4, so the best placed stays and the other three go down; with up = 4 no one is reprieved.
  for (std::size_t k = 0; k + static_cast<std::size_t>(up) < down.size(); ++k) down[k]->outcome = ENG_ROW_REPRIEVED;
  nat_relegate_to_pool(this, {second}, idx::A_LOWER_DIVISION, false);
}

void DEN_PRM::next_edition() {
  results_recorded = 0;
  // The status follows last season's outcomes, read before the moves clear them.
  change_club_status();
  promote_and_relegate(1);
  exchange_with_lower_pool();
  // If the new year cannot start, the divisions below keep their old edition and neither the
  // managers nor the referees are handled.
  if (!start_next_year(false)) return;
  if (LEAGUE* first = nat_division(idx::DANISH_FIRST_DIVISION)) first->next_edition();
  if (LEAGUE* second = nat_division(idx::DANISH_SECOND_DIVISION)) second->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
