/*
 * Gives the shared group cup its numbers and its twelve entrants. choose_entrants fills the list
 * by falling claim: the fixed clubs, the cup winner, then three walks over the database that stop
 * at twelve.
 */
#include "comp/cups/wel_prm_cup.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
const ENG_CUP_ROW kWelPrmKnockout[3] = {
    {10, JAN, ENG_WED, 13, FEB, ENG_TUE, EVE, 0, 120, 4, 8, 0, 1, 0, 0, 3, 0, 0, 4},
    {14, FEB, ENG_WED, 10, APR, ENG_TUE, EVE, 0, 130, 2, 0, 0, 2, 7, 0, 0, 3, 0, 4},
    {18, APR, ENG_WED, 13, MAY, ENG_SUN, AFT, 0, 150, 1, 0, 0, 1, 0, 0, 3, 0, 0, 6},
};
const WEL_GROUP_CUP_RULES kWelPrmRules{
    "wel_prm_cup", 12, 3, 4, 255, 1055,
    {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_HEAD_TO_HEAD, 0}, ENG_TUE,
    {{5, SEP}, {3, OCT}, {10, OCT}, {14, NOV}, {12, DEC}, {9, JAN}}, 2, kWelPrmKnockout, 3, 3};
}  // namespace

WEL_PRM_CUP::WEL_PRM_CUP(int16_t year, COMP_RECORD* record) : WEL_GROUP_CUP(year, record, kWelPrmRules) {
  construct();
}

bool WEL_PRM_CUP::choose_entrants() {
  const std::size_t wanted = static_cast<std::size_t>(rules.clubs);
  std::vector<CLUB*> list;
  auto listed = [&list](const CLUB* c) { return std::find(list.begin(), list.end(), c) != list.end(); };
  // The fixed four wherever they play, the first three of them shuffled.
  for (int32_t fixed : {idx::CARDIFF_CITY, idx::SWANSEA_CITY, idx::WREXHAM, idx::MERTHYR_TYDFIL})
    if (CLUB* c = club_at(fixed); c && !listed(c)) list.push_back(c);
  if (list.size() >= 3) shuffle_pointers(list.data(), 3);
  // Last season's Welsh Cup winner, unless already listed; its place sets the limit.
  int limit = 7;
  // With places counted from 1, a winner who finished 3rd leaves 7 other clubs in the first 8, so
  // 4 fixed + 1 + 7 = 12. A winner from lower down needs only the first 7 beside him.
  if (CLUB* winner = find_comp_history_club(comp_at(idx::WELSH_CUP), 0); winner && !listed(winner)) {
    list.push_back(winner);
    if (winner->last_position < 9) limit = 8;
  }
  const int32_t clubs_end = db_club_count - db_nation_club_count;
  auto walk = [&](auto wanted_club) {
    for (int32_t c = 0; c < clubs_end && list.size() < wanted; ++c)
      if (CLUB* club = &db_clubs[c]; wanted_club(*club) && !listed(club)) list.push_back(club);
  };
  walk([&](const CLUB& c) { return c.previous_division == idx::WELSH_PREMIER_DIVISION && c.last_position <= limit; });
  // Fills up when the list is still short, as when the cup winner was already listed and 4 + 7 =
  // 11; it takes clubs in database order, not by position.
  walk([&](const CLUB& c) { return c.previous_division == idx::WELSH_PREMIER_DIVISION && c.last_position > limit; });
  walk([](const CLUB& c) { return c.division == idx::WELSH_PREMIER_DIVISION; });
  if (list.size() < wanted) {
    report_failure(rules.source, __LINE__, "the premier cup needs 12 clubs");
    return false;
  }
  // With all four fixed clubs present, the fourth is mixed with the later entrants here, while
  // places 0 to 2 stay as shuffled above.
  shuffle_pointers(list.data() + 3, static_cast<int16_t>(list.size() - 3));
  entrant_list = list;
  return true;
}
