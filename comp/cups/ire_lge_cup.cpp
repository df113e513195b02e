#include "comp/cups/ire_lge_cup.h"

#include <utility>
#include <vector>

#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
using namespace eng_cal;
constexpr const char* kIreLgeSource = "ire_lge_cup";
// No replays; the first round keeps the entrant order, so it pairs clubs of one group.
const IRISH_CUP_ROW kIreLgeRounds[5] = {
    {{4, AUG, ENG_SUN, 29, AUG, ENG_SUN, AFT, 0, 10, 12, 24, 0, 1, 0, 0, 0x203, 0, 0, 4}, -1, 0, 0},
    {{30, AUG, ENG_MON, 8, SEP, ENG_WED, EVE, 0, 20, 4, 0, 0, 1, 0, 0, 3, 0, 0, 4}, -1, 0, 0},
    {{9, SEP, ENG_THU, 6, OCT, ENG_WED, EVE, 0, 120, 4, 0, 0, 1, 0, 0, 3, 0, 0, 4}, -1, 0, 0},
    {{7, OCT, ENG_THU, 10, NOV, ENG_WED, EVE, 0, 130, 2, 0, 0, 1, 0, 0, 3, 0, 0, 4}, -1, 0, 0},
    {{11, NOV, ENG_THU, 1, DEC, ENG_WED, EVE, 0, 150, 1, 0, 0, 2, 7, 0, 0, 3, 0, 6}, -1, 0, 0},
};
constexpr int kMunsterPlace = 3;    // group A's fourth place
constexpr int kLeinsterPlace = 11;  // group C's fourth place

// A drawn pool club of the league, taken out of the pool; none when the pool has none.
CLUB* ire_lge_draw(std::vector<CLUB*>& pool, int32_t league) {
  std::vector<std::size_t> of_league;
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (pool[i]->division == league) of_league.push_back(i);
  if (of_league.empty()) return nullptr;
  const std::size_t at = of_league[static_cast<std::size_t>(get_random(static_cast<int32_t>(of_league.size())))];
  CLUB* club = pool[at];
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  return club;
}
}  // namespace

IRE_LGE_CUP::IRE_LGE_CUP(int16_t year, COMP_RECORD* record)
    : IRISH_CUP(year, record, kIreLgeSource, 100000, 16, 5, true, &idx::IRISH_PREMIER_DIVISION) {
  construct_ranked();
}

std::unique_ptr<STAGE_CALENDAR> IRE_LGE_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = irish_cup_rounds(kIreLgeRounds, 5, year, JUL);
  return table;
}

bool IRE_LGE_CUP::choose_entrants() {
  const int32_t groups[6] = {idx::IRISH_GROUP_A, idx::IRISH_GROUP_B, idx::IRISH_GROUP_C, idx::IRISH_GROUP_D, idx::IRISH_GROUP_E, idx::IRISH_GROUP_F};
  std::vector<CLUB*> list(IRE_LGE_CUP_CLUBS, nullptr);
  int filled[6] = {};
  std::vector<CLUB*> pool;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    int g = -1;
    for (int k = 0; k < 6; ++k)
      if (groups[k] >= 0 && club->group == groups[k]) g = k;
    if (g >= 0) {
      if (filled[g] < 4) list[static_cast<std::size_t>(4 * g + filled[g]++)] = club;
    } else if (club->group == NO_LINK && static_cast<int>(pool.size()) < IRE_LGE_CUP_POOL &&
               ((idx::IRISH_MUNSTER_SENIOR_LEAGUE >= 0 && club->division == idx::IRISH_MUNSTER_SENIOR_LEAGUE) ||
                (idx::IRISH_LEINSTER_SENIOR_LEAGUE >= 0 && club->division == idx::IRISH_LEINSTER_SENIOR_LEAGUE))) {
      pool.push_back(club);
    }
  }
  // The draws are made among the wanted league's clubs only, so they always end.
  CLUB* munster = ire_lge_draw(pool, idx::IRISH_MUNSTER_SENIOR_LEAGUE);
  CLUB* leinster = ire_lge_draw(pool, idx::IRISH_LEINSTER_SENIOR_LEAGUE);
  if (!munster || !leinster) {
    report_failure(kIreLgeSource, __LINE__, "no Munster or Leinster club without a group");
    return false;
  }
  list[kMunsterPlace] = munster;
  list[kLeinsterPlace] = leinster;
  // A group short of clubs would leave a hole in the draw: the cup is not run.
  for (const CLUB* club : list)
    if (!club) {
      report_failure(kIreLgeSource, __LINE__, "a group is short of clubs");
      return false;
    }
  for (int g = 0; g < 6; ++g)
    for (int k = 0; k < 5; ++k) {
      const int a = get_random(4);
      const int b = get_random(4);
      std::swap(list[static_cast<std::size_t>(4 * g + a)], list[static_cast<std::size_t>(4 * g + b)]);
    }
  set_entrants(list);
  return true;
}
