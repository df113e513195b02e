/*
 * Gathers 32 clubs from three leagues and gives the five knock-out rounds their dates.
 * choose_entrants fills one pool for each lower league, draws on both for ten clubs each and adds
 * the major league's clubs. Nothing is handed to the shared cup until the list is full, so a
 * shortage leaves no half-built edition.
 */
#include "comp/cups/usa_open_cup.h"

#include "comp/leagues/usa_mls.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kUsaOpenCupSource = "usa_open_cup";
constexpr int32_t kUsaOpenCupPot = 1000000;
constexpr uint8_t kUsaOpenCupBody = 30;
constexpr int kUsaOpenCupPool = 50;
constexpr uint8_t kUsaOpenCupLowerSeed = 2, kUsaOpenCupMajorSeed = 1;
constexpr int16_t kUsaCupRules = CUP_RULE_PENALTIES | CUP_RULE_EXTRA_TIME | 0x80;  // golden-goal extra time
const NAT_CUP_ROW kUsaOpenCupRounds[5] = {
    {1, JUN, ENG_THU, 14, JUN, ENG_WED, EVE, 0, 20, 32, 16, 32, 0, 1, 0, 0, kUsaCupRules | CUP_RULE_SEEDED, 0, 4, 0, -1, 0},
    {15, JUN, ENG_THU, 25, JUN, ENG_SUN, AFT, 0, 30, 16, 8, 0, 0, 1, 0, 0, kUsaCupRules, 0, 4, 0, -1, 0},
    {26, JUN, ENG_MON, 9, AUG, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kUsaCupRules, 0, 6, 0, -1, 0},
    {10, AUG, ENG_THU, 23, AUG, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 1, 0, 0, kUsaCupRules, 0, 6, 0, -1, 0},
    {24, AUG, ENG_THU, 22, OCT, ENG_SUN, AFT, 4, 150, 2, 1, 0, 0, 1, 0, 0, kUsaCupRules, 0, 6, 0, -1, 0},
};

// The test for a negative division keeps clubs without one from matching a league that the world
// lacks.
bool usa_lower_league(int32_t division, bool second) {
  return second ? division == idx::AMERICAN_USISL && division >= 0 : division == idx::AMERICAN_A_LEAGUE && division >= 0;
}
}  // namespace

USA_OPEN_CUP::USA_OPEN_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kUsaOpenCupSource, kUsaOpenCupPot, kUsaOpenCupBody, 5, 3) {
  // Set before construct(), so the flag is already in place while the first edition is built.
  ranks_entrants = true;
  construct();
}

bool USA_OPEN_CUP::world_has_entrants() { return eng_division_has_clubs(idx::AMERICAN_MAJOR_LEAGUE); }

bool USA_OPEN_CUP::choose_entrants() {
  std::vector<CLUB*> lower[2];
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    for (int k = 0; k < 2; ++k)
      if (usa_lower_league(club->division, k == 1) && lower[k].size() < static_cast<std::size_t>(kUsaOpenCupPool))
        lower[k].push_back(club);
    // Each pool stops growing at 50 clubs, and the scan ends early once both are full.
    if (lower[0].size() >= kUsaOpenCupPool && lower[1].size() >= kUsaOpenCupPool) break;
  }
  // Checked before the list is built, as a missing lower club could otherwise be hidden by extra
  // major-league clubs filling its place.
  if (lower[0].size() < USA_OPEN_CUP_LOWER_CLUBS || lower[1].size() < USA_OPEN_CUP_LOWER_CLUBS) {
    report_failure(kUsaOpenCupSource, __LINE__, "a lower league has fewer than ten clubs for the open cup");
    return false;
  }
  NAT_ENTRANTS entrants;
  entrants.capacity = USA_OPEN_CUP_CLUBS;
  for (std::vector<CLUB*>& league : lower)
    entrants.add_seeded(league, USA_OPEN_CUP_LOWER_CLUBS, USA_OPEN_CUP_LOWER_CLUBS, kUsaOpenCupLowerSeed);
  // 10 + 10 + 12 = 32: with eleven major-league clubs the list is one short and the edition is
  // refused. These clubs carry seed 1 and the lower ones seed 2, for the seeded first round.
  for (CLUB* club : nat_scan_clubs(idx::AMERICAN_MAJOR_LEAGUE, -1, USA_OPEN_CUP_CLUBS, NAT_SCAN::stop, kUsaOpenCupSource))
    entrants.add(club, kUsaOpenCupMajorSeed);
  if (!entrants.full()) {
    report_failure(kUsaOpenCupSource, __LINE__, "the open cup has fewer than 32 clubs");
    return false;
  }
  set_seeded_entrants(entrants);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> USA_OPEN_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  // All 32 clubs enter in the first round; 16, 8, 4 and 2 are left for the later ones.
  table->cup_rounds = nat_cup_rounds(kUsaOpenCupRounds, 5, year, JAN);
  eng_share_prizes(table->cup_rounds, 0, 4);
  return table;
}
