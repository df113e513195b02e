/*
 * Chooses 32 clubs for a five-round knock-out and supplies its dates. Drawn non-league clubs stand
 * first in the list and Conference clubs fill the places after them; a list short of 32 is refused
 * and reported. The timetable comes from the constant table below, combined with the edition's
 * year.
 */
#include "comp/cups/eng_fa_trophy.h"

#include <vector>

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
// Saturday afternoons, draws on Sundays; a drawn tie is replayed with extra time, then
// again with penalties.
const ENG_CUP_ROW kTrophyRounds[5] = {
    {8, NOV, ENG_SUN, 25, NOV, ENG_SAT, AFT, 0, 20, 16, 32, 0, 1, 0, 2, 0, 2, 3, 4},
    {26, NOV, ENG_SUN, 16, JAN, ENG_SAT, AFT, 0, 30, 8, 0, 0, 1, 0, 2, 0, 2, 3, 4},
    {17, JAN, ENG_SUN, 6, FEB, ENG_SAT, AFT, 0, 40, 4, 0, 0, 1, 0, 2, 0, 2, 3, 4},
    {7, FEB, ENG_SUN, 10, APR, ENG_SAT, AFT, 0, 130, 2, 0, 0, 2, 7, 1, 0, 4, 0, 6},
    {11, APR, ENG_SUN, 15, MAY, ENG_SAT, AFT, 4, 150, 1, 0, 0, 1, 0, 1, 0, 3, 0, 6},
};
constexpr int kTrophyClubs = 32;
constexpr int kPoolCandidates = 50;
constexpr int kPoolEntrants = 10;
}  // namespace

ENG_FA_TROPHY::ENG_FA_TROPHY(int16_t year, COMP_RECORD* record) : ENG_CUP(year, record, "eng_fa_trophy", 300000) {
  construct();
}

std::unique_ptr<STAGE_CALENDAR> ENG_FA_TROPHY::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = eng_cup_rounds(kTrophyRounds, 5, year);
  eng_share_prizes(table->cup_rounds, 0, 4);
  return table;
}

// With a full pool, ten drawn clubs leave 22 places for the Conference. A pool of 7 leaves 25, and
// the edition gets no entrants unless the Conference can supply them.
bool ENG_FA_TROPHY::choose_entrants() {
  std::vector<CLUB*> pool;
  // Candidates are the first 50 matches in database order, so clubs further down never reach the
  // draw.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(pool.size()) < kPoolCandidates; ++c)
    if (db_clubs[c].division == idx::A_LOWER_DIVISION && db_clubs[c].nation == idx::ENGLAND) pool.push_back(&db_clubs[c]);
  // An empty pool skips the draw. The copy below takes ten clubs, or the whole pool when it is
  // smaller.
  if (!pool.empty()) seed_and_shuffle_teams(pool.data(), static_cast<int16_t>(pool.size()), kPoolEntrants);
  std::vector<CLUB*> clubs(pool.begin(), pool.begin() + std::min<std::size_t>(pool.size(), kPoolEntrants));
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(clubs.size()) < kTrophyClubs; ++c)
    if (db_clubs[c].division == idx::ENGLISH_CONFERENCE) clubs.push_back(&db_clubs[c]);
  if (static_cast<int>(clubs.size()) < kTrophyClubs) {
    report_failure(source, __LINE__, "too few clubs for the trophy");
    return false;
  }
  set_entrants(clubs);
  return true;
}
