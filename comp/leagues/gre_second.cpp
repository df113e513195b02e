/*
 * Holds the Greek Second Division's calendar, its places for the year and the rule that picks its
 * relegation group. Its next_edition only restarts the division: GRE_PRM::next_edition has settled
 * the group and moved the clubs by the time it makes this call. Called before that, it would free
 * the group while the premier division still had to read it.
 */
#include "comp/leagues/gre_second.h"

#include "database/index_globals.h"
#include "match/officials.h"

namespace {
using namespace eng_cal;
constexpr const char* kGreSecondSource = "gre_second";
constexpr int kGreSecondGap = 5;

NAT_DIVISION_RULES gre_second_rules() {
  return {{kGreSecondSource, 14, 1, 0, 2, &idx::GREEK_PREMIER_DIVISION, nullptr, true, true, -1, -1, 100000, 500000,
           500000, false},
          GRE_BODY, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

#define GRE_SA(d, m) {{d, m, ENG_SAT, AFT, -1}, false}
#define GRE_SA1(d, m) {{d, m, ENG_SAT, AFT, -1}, true}
const GRE_ROUND kGreSecondRounds[30] = {
    GRE_SA1(16, SEP), GRE_SA(23, SEP), GRE_SA(30, SEP), GRE_SA(7, OCT),  GRE_SA(14, OCT), GRE_SA(21, OCT),
    GRE_SA(28, OCT),  GRE_SA(4, NOV),  GRE_SA(11, NOV), GRE_SA(18, NOV), GRE_SA(25, NOV), GRE_SA(2, DEC),
    GRE_SA(9, DEC),   GRE_SA(16, DEC), GRE_SA1(6, JAN), GRE_SA1(13, JAN), GRE_SA1(20, JAN), GRE_SA(27, JAN),
    GRE_SA(3, FEB),   GRE_SA(10, FEB), GRE_SA(17, FEB), GRE_SA(24, FEB), GRE_SA(3, MAR),  GRE_SA(10, MAR),
    GRE_SA(17, MAR),  GRE_SA(24, MAR), GRE_SA(31, MAR), GRE_SA(7, APR),  GRE_SA(21, APR), GRE_SA(28, APR),
};
#undef GRE_SA
#undef GRE_SA1
}  // namespace

GRE_SECOND::GRE_SECOND(int16_t year, COMP_RECORD* record)
    : GRE_LEAGUE(year, record, gre_second_rules(), kGreSecondRounds, 30) {
  construct();
}

// With 16 clubs the four direct places are the 13th to the 16th, which is why the first edition's
// group reaches down to the 12th and no further.
void GRE_SECOND::set_year_places() {
  const bool first = year == GRE_FIRST_YEAR;
  top_places = first ? 2 : 1;
  bottom_places = first ? 4 : 2;
}

GRE_GROUP_PLAN GRE_SECOND::plan_for(const std::vector<int>& points, int16_t year) {
  GRE_GROUP_PLAN plan;
  if (points.size() < 14) return plan;
  auto pts = [&](int place) { return points[static_cast<std::size_t>(place - 1)]; };
  if (year == GRE_FIRST_YEAR) {
    // With 26 points for the 10th and 20 for the 11th the gap is 6, so places 11 to 16 go down
    // directly. That is six clubs, as many as the four direct places and the two from a group.
    if (pts(10) - pts(11) > kGreSecondGap) {
      plan.direct = 6;
      return plan;
    }
    if (pts(9) - pts(10) <= kGreSecondGap) plan.members.push_back(9);
    for (int place : {10, 11, 12}) plan.members.push_back(place);
    plan.group_relegated = 2;
    return plan;
  }
  // With 14 clubs, a gap of 6 below the 12th sends the 13th and 14th down directly. Otherwise the
  // group relegates one, and the 14th, which is not a member, makes the second.
  if (pts(12) - pts(13) > kGreSecondGap) {
    plan.direct = 2;
    return plan;
  }
  if (pts(10) - pts(11) <= kGreSecondGap) plan.members.push_back(10);
  if (pts(11) - pts(12) <= kGreSecondGap) plan.members.push_back(11);
  for (int place : {12, 13}) plan.members.push_back(place);
  plan.group_relegated = 1;
  return plan;
}

GRE_GROUP_PLAN GRE_SECOND::plan_relegation_group(const std::vector<int>& points) const { return plan_for(points, year); }

void GRE_SECOND::next_edition() {
  results_recorded = 0;
  if (!start_following_edition(true)) return;
  if (officials_manager) officials_manager->renew_referees(record());
}
