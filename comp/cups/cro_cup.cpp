/*
 * Builds the Croatian Cup's 48 entries as three blocks in a fixed order and supplies its six
 * rounds. The order decides the round a club enters in: the first 32 entries play the preliminary
 * round, the last 16 wait for the next. select_entrants marks what it cannot fill with null, and
 * choose_entrants refuses a list with a null in it.
 */
#include "comp/cups/cro_cup.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "comp/leagues/cro_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
using namespace eng_cal;
constexpr const char* kCroCupSource = "cro_cup";
constexpr int kCroCupPoolLimit = 200;
constexpr int kCroCupOrderDraw = 50;
constexpr int16_t kCroCupPens = CUP_RULE_PENALTIES;
constexpr int16_t kCroCupDecider = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// With 18 pool clubs, 18 second-division and 12 first-division clubs, entries 0 to 31 are the pool
// and 14 of the second division; the 16 winners then meet entries 32 to 47. The last three rounds
// have two legs and carry their deciding rule in the second leg's column.
const NAT_CUP_ROW kCroCupRounds[6] = {
    {16, JUL, ENG_FRI, 15, AUG, ENG_SUN, AFT, 0, 230, 32, 16, 32, 0, 1, 0, 0, kCroCupPens, 0, 4, 0, -1, 0},
    {20, AUG, ENG_FRI, 22, SEP, ENG_WED, EVE, 0, 10, 32, 16, 16, 32, 1, 0, 0, kCroCupPens, 0, 4, 0, -1, 0},
    {24, SEP, ENG_FRI, 27, OCT, ENG_WED, EVE, 0, 20, 16, 8, 0, 0, 1, 0, 0, kCroCupPens, 0, 4, 0, -1, 0},
    {29, OCT, ENG_FRI, 8, MAR, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 2, 7, 0, 0, kCroCupPens, 4, 0, -1, 0},
    {17, MAR, ENG_FRI, 5, APR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 14, 0, 0, kCroCupDecider, 4, 0, -1, 0},
    {20, APR, ENG_THU, 3, MAY, ENG_WED, EVE, 0, 150, 2, 1, 0, 0, 2, 11, 0, 0, kCroCupPens, 6, 0, -1, 0},
};
}  // namespace

CRO_CUP::CRO_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kCroCupSource, 100000, CRO_BODY, 7, 3) {
  ranks_entrants = true;
  construct();
}

bool CRO_CUP::world_has_entrants() { return eng_division_has_clubs(idx::CROATIAN_FIRST_DIVISION); }

std::vector<CLUB*> CRO_CUP::select_entrants() {
  std::vector<CLUB*> list;
  list.reserve(CRO_CUP_CLUBS);
  std::vector<CLUB*> pool = CRO_FIRST::lower_pool(kCroCupPoolLimit);
  if (!pool.empty())
    seed_and_shuffle_teams(pool.data(), static_cast<int16_t>(pool.size()), static_cast<int16_t>(CRO_CUP_POOL_CLUBS));
  for (std::size_t i = 0; i < pool.size() && i < static_cast<std::size_t>(CRO_CUP_POOL_CLUBS); ++i) list.push_back(pool[i]);
  // Taken before the other blocks are added, since they can hide the gap: 17 pool clubs, 19 and 12
  // also give 48 entries, but with the second division starting a place early. Such a list is
  // reported, yet it holds no null and is played.
  const bool short_pool = static_cast<int>(list.size()) < CRO_CUP_POOL_CLUBS;
  // Every second-division club draws a number; the highest enter first, so the four that
  // wait for the first round change every season.
  struct Drawn {
    CLUB* club;
    int status;
  };
  std::vector<Drawn> second;
  const int32_t end = db_club_count - db_nation_club_count;
  for (int32_t c = 0; c < end; ++c)
    if (db_clubs[c].division == idx::CROATIAN_SECOND_DIVISION) {
      // Each club's number is drawn once and stored; drawing inside the comparison would give the
      // sort an inconsistent order. On equal numbers the weaker club enters first.
      const int status = get_random(kCroCupOrderDraw);
      second.push_back({&db_clubs[c], status});
    }
  std::stable_sort(second.begin(), second.end(), [](const Drawn& a, const Drawn& b) {
    if (a.status != b.status) return a.status > b.status;
    return a.club->reputation < b.club->reputation;
  });
  for (const Drawn& d : second)
    if (static_cast<int>(list.size()) < CRO_CUP_CLUBS) list.push_back(d.club);
  for (int32_t c = 0; c < end && static_cast<int>(list.size()) < CRO_CUP_CLUBS; ++c)
    if (db_clubs[c].division == idx::CROATIAN_FIRST_DIVISION) list.push_back(&db_clubs[c]);
  if (short_pool || static_cast<int>(list.size()) < CRO_CUP_CLUBS) {
    report_failure(kCroCupSource, __LINE__, "too few clubs for the Croatian Cup's 48 places");
    list.resize(CRO_CUP_CLUBS, nullptr);
  }
  return list;
}

bool CRO_CUP::choose_entrants() {
  const std::vector<CLUB*> list = select_entrants();
  // An entry left empty would give a tie without a club: the edition is not played.
  if (std::find(list.begin(), list.end(), nullptr) != list.end()) return false;
  set_entrants(list);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> CRO_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kCroCupRounds, 6, year);
  return table;
}
