/*
 * Fills an 80-place entry list in a fixed order and gives the cup its seven rounds. The order
 * carries the meaning: clubs of the four lower pools come first, then the second division, then
 * the first division from position 64, where the third round picks them up. jap_emp_pool_of sorts
 * clubs into pools, lower_pools caps them, select_entrants builds and checks the list, and
 * choose_entrants passes it on only when it is complete.
 */
#include "comp/cups/jap_emp_cup.h"

#include "comp/cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kJapEmpCupSource = "jap_emp_cup";
constexpr int32_t kJapEmpCupPot = 7000000;
constexpr uint8_t kJapCupBody = 20;
// Penalties after a draw, extra time with golden goal.
constexpr int16_t kJapEmpCupRules = 131;
constexpr int kJapEmpCupRounds = 7;
// The first-division block: the last 16 entries.
constexpr int kJapEmpFirstDivisionAt = 64;

// The first round makes 32 ties of the 64 entries from position 0. The third joins the second
// round's 16 winners with the 16 entries from position 64, giving 32 clubs and 16 ties.
const NAT_CUP_ROW kJapEmpCupRows[kJapEmpCupRounds] = {
    {1, NOV, ENG_SUN, 29, NOV, ENG_SUN, AFT, 0, 10, 64, 32, 64, 0, 1, 0, 0, kJapEmpCupRules, 0, 4, 0, -1, 0},
    {30, NOV, ENG_MON, 6, DEC, ENG_SUN, AFT, 0, 20, 32, 16, 0, 0, 1, 0, 0, kJapEmpCupRules, 0, 4, 0, -1, 0},
    {7, DEC, ENG_MON, 13, DEC, ENG_SUN, AFT, 0, 30, 32, 16, 16, 64, 1, 0, 0, kJapEmpCupRules, 0, 4, 0, -1, 0},
    {14, DEC, ENG_MON, 20, DEC, ENG_SUN, AFT, 0, 40, 16, 8, 0, 0, 1, 0, 0, kJapEmpCupRules, 0, 4, 0, -1, 0},
    {21, DEC, ENG_MON, 23, DEC, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kJapEmpCupRules, 0, 6, 0, -1, 0},
    {24, DEC, ENG_THU, 27, DEC, ENG_SUN, AFT, 0, 130, 4, 2, 0, 0, 1, 0, 0, kJapEmpCupRules, 0, 6, 0, -1, 0},
    {28, DEC, ENG_MON, 2, JAN, ENG_SAT, AFT, 4, 150, 2, 1, 0, 0, 1, 0, 0, kJapEmpCupRules, 0, 6, 0, -1, 0},
};

// The pool of a Japanese club's division: 0..3, or -1 for the two J-Leagues and clubs of no
// Japanese division.
int jap_emp_pool_of(const CLUB& club) {
  const COMP_RECORD* division = comp_at(club.division);
  // The nation test has to come before the final return, or clubs of foreign divisions would fall
  // through to pool 3.
  if (!division || division->nation != idx::JAPAN) return -1;
  if (club.division == idx::JAPANESE_J_LEAGUE_1 || club.division == idx::JAPANESE_J_LEAGUE_2) return -1;
  if (club.division == idx::JAPANESE_ADMINISTRATIVE_DIVISION) return 0;
  if (club.division == idx::JAPANESE_UNIVERSITY_LEAGUE) return 1;
  if (club.division == idx::JAPANESE_FOOTBALL_LEAGUE) return 2;
  return 3;
}
}  // namespace

JAP_EMP_CUP::JAP_EMP_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kJapEmpCupSource, kJapEmpCupPot, kJapCupBody, 5, 3) {
  // Set before construct(), so that the flag is already in place when the base builds the cup.
  ranks_entrants = true;
  construct();
}

bool JAP_EMP_CUP::world_has_entrants() { return eng_division_has_clubs(idx::JAPANESE_J_LEAGUE_1); }

std::unique_ptr<STAGE_CALENDAR> JAP_EMP_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  // The final is played on 2 January of the next year.
  table->cup_rounds = nat_cup_rounds(kJapEmpCupRows, kJapEmpCupRounds, year, FEB);
  return table;
}

std::vector<std::vector<CLUB*>> JAP_EMP_CUP::lower_pools() {
  std::vector<std::vector<CLUB*>> pools(4);
  // The nation teams at the end of the club table are left out by the upper bound.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const int p = jap_emp_pool_of(db_clubs[c]);
    if (p >= 0 && static_cast<int>(pools[static_cast<std::size_t>(p)].size()) < JAP_EMP_POOL_LIMITS[p])
      pools[static_cast<std::size_t>(p)].push_back(&db_clubs[c]);
  }
  // Pool 3 must give one club, so an empty one borrows from pool 0. Pool 0 then needs 48 clubs
  // here, because 47 must remain for its own places.
  if (pools[3].empty() && !pools[0].empty()) {
    pools[3].push_back(pools[0].back());
    pools[0].pop_back();
  }
  return pools;
}

bool JAP_EMP_CUP::select_entrants(NAT_ENTRANTS& out) {
  out = NAT_ENTRANTS{};
  out.capacity = JAP_EMP_CUP_CLUBS;
  std::vector<std::vector<CLUB*>> pools = lower_pools();
  for (int p = 0; p < 4; ++p)
    if (static_cast<int>(pools[static_cast<std::size_t>(p)].size()) < JAP_EMP_POOL_NEEDS[p]) {
      report_failure(kJapEmpCupSource, __LINE__, "a lower pool of the cup has too few clubs");
      return false;
    }
  // The pools give 47 + 2 + 3 + 1 = 53 entries, and 11 second-division clubs bring the list to 64.
  for (int p = 0; p < 4; ++p)
    out.add_seeded(pools[static_cast<std::size_t>(p)], JAP_EMP_POOL_NEEDS[p], JAP_EMP_POOL_NEEDS[p], 0);
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && !out.full(); ++c)
    if (db_clubs[c].division == idx::JAPANESE_J_LEAGUE_2) out.add(&db_clubs[c], 0);
  const int first_division_at = static_cast<int>(out.clubs.size());
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && !out.full(); ++c)
    if (db_clubs[c].division == idx::JAPANESE_J_LEAGUE_1) out.add(&db_clubs[c], db_clubs[c].last_position);
  // The first division's lowest-placed club of last season first; equal places by lower reputation.
  out.sort_by_seed_from(first_division_at);
  // A full list is not enough. With 10 second-division and 17 first-division clubs the 80 places
  // are filled, but the first division would start at 63 and the third round would take the wrong
  // entries.
  if (!out.full() || first_division_at != kJapEmpFirstDivisionAt) {
    report_failure(kJapEmpCupSource, __LINE__, "the cup's entrants do not fill its 80 places");
    return false;
  }
  return true;
}

bool JAP_EMP_CUP::choose_entrants() {
  NAT_ENTRANTS entrants;
  if (!select_entrants(entrants)) return false;
  set_seeded_entrants(entrants);
  return true;
}
