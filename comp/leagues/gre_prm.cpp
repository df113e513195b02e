/*
 * Plans the Greek Premier Division's relegation and moves the clubs of the whole Greek chain once
 * a year. next_edition settles the relegation groups of both divisions, moves clubs up and down,
 * exchanges clubs with the lower pool, and only then starts the new editions, its own before the
 * second division's. That order matters because starting an edition frees its relegation group.
 */
#include "comp/leagues/gre_prm.h"

#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"

namespace {
using namespace eng_cal;
constexpr const char* kGrePrmSource = "gre_prm";
constexpr int kGrePrmGap = 5;

NAT_DIVISION_RULES gre_prm_rules() {
  return {{kGrePrmSource, 14, 0, 0, 1, nullptr, &idx::GREEK_SECOND_DIVISION, true, true, -1, -1, 100000, 500000, 500000,
           false},
          GRE_BODY, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

#define GRE_SU(d, m) {{d, m, ENG_SUN, AFT, -1}, false}
#define GRE_SU1(d, m) {{d, m, ENG_SUN, AFT, -1}, true}
const GRE_ROUND kGrePrmRounds[30] = {
    GRE_SU1(10, SEP), GRE_SU(17, SEP), GRE_SU(24, SEP), GRE_SU(1, OCT),  GRE_SU(15, OCT), GRE_SU(22, OCT),
    GRE_SU(29, OCT),  GRE_SU(5, NOV),  GRE_SU(12, NOV), GRE_SU(19, NOV), GRE_SU(26, NOV), GRE_SU(3, DEC),
    GRE_SU(10, DEC),  GRE_SU(17, DEC), GRE_SU1(7, JAN), GRE_SU1(14, JAN), GRE_SU1(21, JAN), GRE_SU(28, JAN),
    GRE_SU(4, FEB),   GRE_SU(11, FEB), GRE_SU(18, FEB), GRE_SU(25, FEB), GRE_SU(4, MAR),  GRE_SU(11, MAR),
    GRE_SU(18, MAR),  GRE_SU(1, APR),  GRE_SU(8, APR),  GRE_SU(22, APR), GRE_SU(29, APR), GRE_SU(6, MAY),
};
#undef GRE_SU
#undef GRE_SU1
}  // namespace

GRE_PRM::GRE_PRM(int16_t year, COMP_RECORD* record) : GRE_LEAGUE(year, record, gre_prm_rules(), kGrePrmRounds, 30) {
  construct();
}

void GRE_PRM::set_year_places() {
  top_places = 0;
  bottom_places = year == GRE_FIRST_YEAR ? 2 : 1;
}

// Places count from 1 while the vector counts from 0. In the first edition, 30 points for the 12th
// and 24 for the 13th make a gap of 6, so places 13 to 16 go down directly; with 25 for the 13th
// the gap is 5 and a group is played. Fewer than 14 entries give an empty plan.
GRE_GROUP_PLAN GRE_PRM::plan_for(const std::vector<int>& points, int16_t year) {
  GRE_GROUP_PLAN plan;
  if (points.size() < 14) return plan;
  auto pts = [&](int place) { return points[static_cast<std::size_t>(place - 1)]; };
  if (year == GRE_FIRST_YEAR && points.size() >= 16 && pts(12) - pts(13) > kGrePrmGap) {
    plan.direct = 4;
    return plan;
  }
  // The 11th is drawn in when it is at most five points ahead of the 12th, which makes a group of
  // four instead of three.
  if (pts(11) - pts(12) <= kGrePrmGap) plan.members.push_back(11);
  for (int place : {12, 13, 14}) plan.members.push_back(place);
  plan.group_relegated = 2;
  return plan;
}

GRE_GROUP_PLAN GRE_PRM::plan_relegation_group(const std::vector<int>& points) const { return plan_for(points, year); }

void GRE_PRM::lower_division_exchange() {
  LEAGUE* second = nat_division(idx::GREEK_SECOND_DIVISION);
  if (!second) return;
  std::vector<CLUB*> pool;
  // The bound leaves out the last db_nation_club_count entries. The pool is collected before any
  // club moves, so one relegated in this exchange cannot be picked to come straight back up.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == idx::GREEK_LOWER_DIVISION) pool.push_back(&db_clubs[c]);
  if (pool.size() < 2) return;
  nat_promote_from_pool(this, pool, 2, idx::GREEK_SECOND_DIVISION, true, kGrePrmSource);
  nat_relegate_to_pool(this, {second}, idx::GREEK_LOWER_DIVISION, false);
}

void GRE_PRM::next_edition() {
  results_recorded = 0;
  auto* second = dynamic_cast<GRE_LEAGUE*>(nat_division(idx::GREEK_SECOND_DIVISION));
  settle_relegation_group();
  if (second) second->settle_relegation_group();
  // After the first edition this division goes 16 - 4 + 2 = 14, and the second, with the exchange
  // below, 16 + 4 - 2 - 6 + 2 = 14.
  promote_and_relegate(0);
  lower_division_exchange();
  // The false holds back the notice here; notify_managers gives it once the second division has
  // restarted too. If the start fails, the second division is not restarted either.
  if (!start_following_edition(false)) return;
  if (second) second->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
