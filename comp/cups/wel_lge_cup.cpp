/*
 * Gives the shared group cup its numbers and entrants: the constructor hands kWelLgeRules to the
 * base and starts it, and choose_entrants ranks the division's clubs by reputation and leaves
 * eighteen in entrant_list.
 */
#include "comp/cups/wel_lge_cup.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "comp/leagues/wel_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
const ENG_CUP_ROW kWelLgeKnockout[3] = {
    {28, SEP, ENG_THU, 11, OCT, ENG_WED, EVE, 0, 120, 4, 8, 0, 1, 0, 0, 3, 0, 0, 4},
    {12, OCT, ENG_THU, 25, OCT, ENG_WED, EVE, 0, 130, 2, 0, 0, 2, 14, 0, 0, 3, 0, 4},
    {9, NOV, ENG_THU, 10, JAN, ENG_WED, EVE, 0, 150, 1, 0, 0, 1, 0, 0, 3, 0, 0, 6},
};
// Six groups with 1 qualifier each send 6 clubs; the two best of the rest make up the 8 of the
// knock-out stage.
const WEL_GROUP_CUP_RULES kWelLgeRules{
    "wel_lge_cup", 18, 6, 3, WEL_BODY, 1000,
    {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0}, ENG_WED,
    {{23, AUG}, {30, AUG}, {6, SEP}, {13, SEP}, {20, SEP}, {27, SEP}}, 1, kWelLgeKnockout, 6, 5};
}  // namespace

WEL_LGE_CUP::WEL_LGE_CUP(int16_t year, COMP_RECORD* record) : WEL_GROUP_CUP(year, record, kWelLgeRules) {
  // Called from this constructor because choose_entrants is pure virtual in the base and reaches
  // this class only once the base is built.
  construct();
}

bool WEL_LGE_CUP::choose_entrants() {
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == idx::WELSH_PREMIER_DIVISION) clubs.push_back(&db_clubs[c]);
  // The stable sort keeps clubs of equal reputation in database order.
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  if (clubs.size() < static_cast<std::size_t>(rules.clubs)) {
    report_failure(rules.source, __LINE__, "the league cup needs the 18 league clubs");
    return false;
  }
  clubs.resize(static_cast<std::size_t>(rules.clubs));
  // Each band of three is shuffled, so that the groups differ from season to season.
  for (std::size_t band = 0; band < clubs.size(); band += 3) shuffle_pointers(clubs.data() + band, 3);
  entrant_list = clubs;
  return true;
}
