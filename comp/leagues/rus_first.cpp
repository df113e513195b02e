/*
 * Sets up one NAT_LEAGUE from a rules record and a fixed table of dates. The constructor hands the
 * rules to the base and then runs construct(), while division_size() reads the club count from the
 * same record, so the two cannot disagree. get_calendar() serves the league stage alone, and
 * table_clubs() reorders the base class's list before it is used.
 */
#include "comp/leagues/rus_first.h"

#include "comp/comp_util.h"
#include "comp/leagues/rus_prm.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kRusFirstSource = "rus_first";

NAT_DIVISION_RULES rus_first_rules() {
  return {{kRusFirstSource, 18, 2, 0, 3, &idx::RUSSIAN_PREMIER_DIVISION, nullptr, true, false, -1, -1, 0, 0, 0, false},
          RUS_BODY, 7, 3, {TIE_BREAK_WINS, TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

// The kick-off slot follows from the weekday given in the row: (9, APR, ENG_SUN) gets AFT, (12,
// APR, ENG_WED) gets EVE.
#define RUS_FIRST_DAY(d, m, w) {d, m, w, (w) == ENG_SAT || (w) == ENG_SUN ? AFT : EVE, -1}
// get_calendar() passes the row count as a literal 36, so adding or removing a row means changing
// it there too.
const NAT_ROUND_ROW kRusFirstRounds[36] = {
    RUS_FIRST_DAY(9, APR, ENG_SUN),  RUS_FIRST_DAY(12, APR, ENG_WED), RUS_FIRST_DAY(19, APR, ENG_WED),
    RUS_FIRST_DAY(22, APR, ENG_SAT), RUS_FIRST_DAY(29, APR, ENG_SAT), RUS_FIRST_DAY(2, MAY, ENG_TUE),
    RUS_FIRST_DAY(9, MAY, ENG_TUE),  RUS_FIRST_DAY(12, MAY, ENG_FRI), RUS_FIRST_DAY(19, MAY, ENG_FRI),
    RUS_FIRST_DAY(22, MAY, ENG_MON), RUS_FIRST_DAY(29, MAY, ENG_MON), RUS_FIRST_DAY(1, JUN, ENG_THU),
    RUS_FIRST_DAY(8, JUN, ENG_THU),  RUS_FIRST_DAY(11, JUN, ENG_SUN), RUS_FIRST_DAY(18, JUN, ENG_SUN),
    RUS_FIRST_DAY(28, JUN, ENG_WED), RUS_FIRST_DAY(1, JUL, ENG_SAT),  RUS_FIRST_DAY(8, JUL, ENG_SAT),
    RUS_FIRST_DAY(4, AUG, ENG_FRI),  RUS_FIRST_DAY(7, AUG, ENG_MON),  RUS_FIRST_DAY(14, AUG, ENG_MON),
    RUS_FIRST_DAY(24, AUG, ENG_THU), RUS_FIRST_DAY(27, AUG, ENG_SUN), RUS_FIRST_DAY(3, SEP, ENG_SUN),
    RUS_FIRST_DAY(6, SEP, ENG_WED),  RUS_FIRST_DAY(13, SEP, ENG_WED), RUS_FIRST_DAY(16, SEP, ENG_SAT),
    RUS_FIRST_DAY(23, SEP, ENG_SAT), RUS_FIRST_DAY(26, SEP, ENG_TUE), RUS_FIRST_DAY(3, OCT, ENG_TUE),
    RUS_FIRST_DAY(6, OCT, ENG_FRI),  RUS_FIRST_DAY(13, OCT, ENG_FRI), RUS_FIRST_DAY(16, OCT, ENG_MON),
    RUS_FIRST_DAY(26, OCT, ENG_THU), RUS_FIRST_DAY(1, NOV, ENG_WED),  RUS_FIRST_DAY(4, NOV, ENG_SAT),
};
#undef RUS_FIRST_DAY
}  // namespace

int16_t RUS_FIRST::division_size(int16_t) { return rus_first_rules().base.clubs; }

RUS_FIRST::RUS_FIRST(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, rus_first_rules(), 0) {
  construct();
}

std::unique_ptr<STAGE_CALENDAR> RUS_FIRST::get_calendar(int32_t stage) {
  // Stage -1 is the league itself. It has no further stages, so other numbers get a null calendar.
  return stage == -1 ? nat_league_calendar(kRusFirstRounds, 36, year, nullptr, 0, 0, JAN) : nullptr;
}

std::vector<CLUB*> RUS_FIRST::table_clubs() {
  std::vector<CLUB*> clubs = NAT_LEAGUE::table_clubs();
  // The shuffle works in place and only on a full table. If the base finds more or fewer clubs
  // than table_size(), the list goes back in the base's order.
  if (static_cast<int>(clubs.size()) == table_size())
    seed_and_shuffle_teams(clubs.data(), static_cast<int16_t>(clubs.size()), table_size());
  return clubs;
}
