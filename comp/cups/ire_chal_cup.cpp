/*
 * Builds the entrant list and round dates of a six-round knock-out and leaves the playing to
 * IRISH_CUP. choose_entrants draws 20 clubs from four provincial leagues and adds 22 from the two
 * divisions behind them. The round table depends on that order, because the 20 play first and the
 * 22 join them a round later.
 */
#include "comp/cups/ire_chal_cup.h"

#include <vector>

#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
using namespace eng_cal;
constexpr const char* kChalSource = "ire_chal_cup";
// One match, a replay when drawn with extra time and penalties, the winner a share.
const IRISH_CUP_ROW kChalRounds[6] = {
    {{1, NOV, ENG_MON, 28, NOV, ENG_SUN, AFT, 0, 10, 10, 20, 0, 1, 0, 1, 0, 3, 0, 4}, -1, 0, 0},
    {{6, DEC, ENG_MON, 9, JAN, ENG_SUN, AFT, 0, 20, 16, 22, 20, 1, 0, 1, 0, 3, 0, 4}, -1, 0, 0},
    {{17, JAN, ENG_MON, 6, FEB, ENG_SUN, AFT, 0, 30, 8, 0, 0, 1, 0, 1, 0, 3, 0, 4}, -1, 0, 0},
    {{14, FEB, ENG_MON, 4, MAR, ENG_SAT, AFT, 0, 120, 4, 0, 0, 1, 0, 1, 0, 3, 0, 4}, -1, 0, 0},
    {{13, MAR, ENG_MON, 2, APR, ENG_SUN, AFT, 0, 130, 2, 0, 0, 1, 0, 1, 0, 3, 0, 4}, -1, 0, 0},
    {{3, APR, ENG_MON, 30, APR, ENG_SUN, AFT, 4, 150, 1, 0, 0, 1, 0, 1, 0, 3, 0, 6}, -1, 0, 0},
};
}  // namespace

IRE_CHAL_CUP::IRE_CHAL_CUP(int16_t year, COMP_RECORD* record)
    : IRISH_CUP(year, record, kChalSource, 100000, 16, 5, true, &idx::IRISH_PREMIER_DIVISION) {
  construct_ranked();
}

std::unique_ptr<STAGE_CALENDAR> IRE_CHAL_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = irish_cup_rounds(kChalRounds, 6, year, JUL);
  return table;
}

bool IRE_CHAL_CUP::choose_entrants() {
  // A league index below zero is skipped in the scan; otherwise clubs whose own division is
  // negative could match it and fill the pool.
  const int32_t leagues[4] = {idx::IRISH_MUNSTER_SENIOR_LEAGUE, idx::IRISH_LEINSTER_SENIOR_LEAGUE, idx::IRISH_ULSTER_SENIOR_LEAGUE,
                              idx::IRISH_CONNACHT_SENIOR_LEAGUE};
  std::vector<CLUB*> pools[4];
  std::vector<CLUB*> league_clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    for (int l = 0; l < 4; ++l)
      if (leagues[l] >= 0 && club->division == leagues[l]) pools[l].push_back(club);
    // The list has room for the 22 clubs of the divisions and no more.
    if ((club->division == idx::IRISH_PREMIER_DIVISION || club->division == idx::IRISH_FIRST_DIVISION) &&
        static_cast<int>(league_clubs.size()) < IRE_CHAL_CUP_LEAGUE)
      league_clubs.push_back(club);
  }
  // Each draw is made among the wanted league's own clubs, so it always ends.
  for (const std::vector<CLUB*>& pool : pools)
    if (static_cast<int>(pool.size()) < IRE_CHAL_CUP_PROVINCIAL) {
      report_failure(kChalSource, __LINE__, "a provincial league has fewer than five clubs");
      return false;
    }
  if (static_cast<int>(league_clubs.size()) < IRE_CHAL_CUP_LEAGUE) {
    report_failure(kChalSource, __LINE__, "the divisions hold fewer than 22 clubs");
    return false;
  }
  std::vector<CLUB*> list;
  for (std::vector<CLUB*>& pool : pools)
    for (int k = 0; k < IRE_CHAL_CUP_PROVINCIAL; ++k) {
      // Five draws from a pool of at least five leave one club or more to pick from each time, and
      // the erase keeps a club from being drawn twice.
      const int32_t pick = get_random(static_cast<int32_t>(pool.size()));
      list.push_back(pool[static_cast<std::size_t>(pick)]);
      pool.erase(pool.begin() + pick);
    }
  // The division clubs start at place 20. The first round's 10 ties leave 10 winners, and with
  // these 22 that makes 32 for the second round's 16 ties, then 8, 4, 2 and 1.
  list.insert(list.end(), league_clubs.begin(), league_clubs.end());
  set_entrants(list);
  return true;
}
