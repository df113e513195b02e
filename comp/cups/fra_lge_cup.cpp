/*
 * Gathers 54 clubs from three French divisions and supplies seven rounds with a fee per match. The
 * lowest division comes first in the list, since the rounds pick up their new clubs by position.
 * Any other number of clubs is reported and leaves the edition without entrants.
 */
#include "comp/cups/fra_lge_cup.h"

#include "comp/leagues/fra_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kFraLgeCupSource = "fra_lge_cup";
constexpr int16_t kFraLgeCupRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// Positions 0 to 15 play round one. Its 8 winners meet the 20 clubs from position 16, making 28 in
// round two; the 14 winners of that and the 18 clubs from position 36 make 32 in round three.
const NAT_CUP_ROW kFraLgeCupRounds[7] = {
    {1, SEP, ENG_THU, 5, OCT, ENG_TUE, EVE, 0, 230, 16, 8, 16, 0, 1, 0, 0, kFraLgeCupRules, 0, 4, 0, 0, 0},
    {15, OCT, ENG_FRI, 16, NOV, ENG_TUE, EVE, 0, 10, 28, 14, 20, 16, 1, 0, 0, kFraLgeCupRules, 0, 4, 0, 0, 0},
    {26, NOV, ENG_FRI, 8, JAN, ENG_SAT, EVE, 0, 20, 32, 16, 18, 36, 1, 0, 0, kFraLgeCupRules, 0, 4, 0, 0, 0},
    {14, JAN, ENG_FRI, 29, JAN, ENG_SAT, EVE, 0, 30, 16, 8, 0, 36, 1, 0, 0, kFraLgeCupRules, 0, 4, 0, 0, 0},
    {3, FEB, ENG_FRI, 19, FEB, ENG_SAT, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kFraLgeCupRules, 0, 4, 0, 0, 0},
    {4, MAR, ENG_FRI, 1, APR, ENG_SAT, EVE, 0, 130, 4, 2, 0, 0, 1, 0, 0, kFraLgeCupRules, 0, 6, 0, 0, 0},
    {2, APR, ENG_SUN, 22, APR, ENG_SAT, EVE, 4, 150, 2, 1, 0, 0, 1, 0, 0, kFraLgeCupRules, 0, 6, 0, 600000, 200000},
};
// Each side's fee for playing a match of the round.
constexpr int32_t kFraLgeCupFees[7] = {0, 75000, 75000, 80000, 120000, 120000, 0};
}  // namespace

FRA_LGE_CUP::FRA_LGE_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kFraLgeCupSource, 500000, FRA_LEAGUE_BODY, 5, 3) {
  ranks_entrants = true;
  construct();
}

bool FRA_LGE_CUP::world_has_entrants() { return eng_division_has_clubs(idx::FRENCH_FIRST_DIVISION); }

std::vector<CLUB*> FRA_LGE_CUP::select_entrants() {
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> list;
  auto scan = [&](std::size_t limit, auto&& wanted) {
    for (int32_t c = 0; c < end && list.size() < limit; ++c)
      if (wanted(db_clubs[c])) list.push_back(&db_clubs[c]);
  };
  const int32_t cfa = idx::FRENCH_CFA;
  auto national = [](const CLUB& c) { return c.division != -1 && c.division == idx::FRENCH_NATIONAL; };
  // A National club that never changed division has no place.
  scan(FRA_LGE_CUP_NATIONAL_CLUBS,
       [&](const CLUB& c) { return national(c) && c.previous_division != -1 && c.previous_division != cfa; });
  // Both National scans share the limit of 16, so 12 clubs found by the first leave 4 places for
  // those that came up. The test of cfa against -1 matters when that division is missing: without
  // it, clubs with no previous division would match here.
  scan(FRA_LGE_CUP_NATIONAL_CLUBS, [&](const CLUB& c) { return national(c) && cfa != -1 && c.previous_division == cfa; });
  scan(FRA_LGE_CUP_CLUBS, [](const CLUB& c) { return c.division != -1 && c.division == idx::FRENCH_SECOND_DIVISION; });
  scan(FRA_LGE_CUP_CLUBS, [](const CLUB& c) { return c.division != -1 && c.division == idx::FRENCH_FIRST_DIVISION; });
  return list;
}

bool FRA_LGE_CUP::choose_entrants() {
  std::vector<CLUB*> list = select_entrants();
  if (static_cast<int>(list.size()) != FRA_LGE_CUP_CLUBS) {
    report_failure(kFraLgeCupSource, __LINE__, "the French League Cup needs 54 clubs");
    return false;
  }
  set_entrants(list);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> FRA_LGE_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kFraLgeCupRounds, 7, year);
  // Fees are paired with rounds by index, so the fee table needs an entry for every row of the
  // round table.
  for (std::size_t r = 0; r < table->cup_rounds.size(); ++r) table->cup_rounds[r].match_fee = kFraLgeCupFees[r];
  return table;
}
