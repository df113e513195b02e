/*
 * Builds a 27-place entry list from Japan's two top divisions and the five rounds it is played
 * over. Second-division clubs are added first and first-division clubs after them, each of the
 * latter with a random status that orders its block. The round table refers to entries by
 * position, so this order decides who plays in the first round and who joins in the second.
 */
#include "comp/cups/jap_j_cup.h"

#include "comp/cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
using namespace eng_cal;
constexpr const char* kJapJCupSource = "jap_j_cup";
constexpr int32_t kJapJCupPot = 2000000;
constexpr uint8_t kJapJCupBody = 20;
constexpr int16_t kJapJCupSecondLeg = 131;
// Extra time without golden goal, then penalties: the one-match final.
constexpr int16_t kJapJCupFinalRules = 3;
constexpr int kJapJCupRounds = 5;
// The first-division block's first entry when the second division holds its 11 clubs.
constexpr int kJapJCupFirstDivisionAt = 11;
constexpr int32_t kJapJCupStatusDraw = 20;

// The first round pairs the 22 entries from position 0 in 11 ties. Its 11 winners and the five
// entries from position 22 make the 16 clubs and 8 ties of the second.
const NAT_CUP_ROW kJapJCupRows[kJapJCupRounds] = {
    {10, FEB, -1, 12, APR, ENG_WED, EVE, 0, 10, 22, 11, 22, 0, 2, 7, 0, 0, kJapJCupSecondLeg, 4, 0, -1, 0},
    {20, MAR, ENG_THU, 5, JUN, ENG_WED, EVE, 0, 20, 16, 8, 5, 22, 2, 7, 0, 0, kJapJCupSecondLeg, 4, 0, -1, 0},
    {13, JUN, ENG_THU, 30, AUG, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 2, 7, 0, 0, kJapJCupSecondLeg, 4, 0, -1, 0},
    {7, SEP, ENG_THU, 11, OCT, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 7, 0, 0, kJapJCupSecondLeg, 6, 0, -1, 0},
    {19, OCT, ENG_THU, 4, NOV, ENG_SAT, AFT, 4, 150, 2, 1, 0, 0, 1, 0, 0, kJapJCupFinalRules, 0, 6, 0, -1, 0},
};
}  // namespace

JAP_J_CUP::JAP_J_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kJapJCupSource, kJapJCupPot, kJapJCupBody, 5, 3) {
  ranks_entrants = true;
  construct();
}

bool JAP_J_CUP::world_has_entrants() { return eng_division_has_clubs(idx::JAPANESE_J_LEAGUE_1); }

std::unique_ptr<STAGE_CALENDAR> JAP_J_CUP::get_calendar(int32_t stage) {
  // Stage -1 is the cup itself and the only one with a calendar.
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kJapJCupRows, kJapJCupRounds, year, JAN);
  return table;
}

bool JAP_J_CUP::select_entrants(NAT_ENTRANTS& out) {
  out = NAT_ENTRANTS{};
  out.capacity = JAP_J_CUP_CLUBS;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && !out.full(); ++c)
    if (db_clubs[c].division == idx::JAPANESE_J_LEAGUE_2) out.add(&db_clubs[c], 0);
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && !out.full(); ++c)
    if (db_clubs[c].division == idx::JAPANESE_J_LEAGUE_1) {
      // The status is drawn afresh on each call, so two calls for the same season can order the
      // first division differently.
      const auto status = static_cast<uint8_t>(get_random(kJapJCupStatusDraw));
      out.add(&db_clubs[c], status);
    }
  // The first-division block, highest status first; equal ones by lower reputation.
  out.sort_by_seed_from(kJapJCupFirstDivisionAt);
  if (!out.full()) {
    report_failure(kJapJCupSource, __LINE__, "the cup's entrants do not fill its 27 places");
    return false;
  }
  return true;
}

bool JAP_J_CUP::choose_entrants() {
  NAT_ENTRANTS entrants;
  if (!select_entrants(entrants)) return false;
  // Reached only with all 27 places filled; after a failed selection the cup's entries are not
  // touched here.
  set_seeded_entrants(entrants);
  return true;
}
