/*
 * Gathers the clubs of three divisions in table order and dates five rounds for them.
 * choose_entrants needs exactly 30 clubs, because the first two rounds take their newcomers from
 * fixed places in the list.
 */
#include "comp/cups/sco_chal_cup.h"

#include <vector>

#include "comp/cups/sco_fa_cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
// Its first draw is in June, before the season: the edition's months run from June.
const ENG_CUP_ROW kChallengeRounds[5] = {
    {28, JUN, ENG_SUN, 10, AUG, ENG_TUE, EVE, 0, 10, 14, 28, 0, 1, 0, 0, 3, 0, 0, 4},
    {11, AUG, ENG_SUN, 24, AUG, ENG_TUE, EVE, 0, 20, 8, 2, 28, 1, 0, 0, 3, 0, 0, 4},
    {25, AUG, ENG_WED, 7, SEP, ENG_TUE, AFT, 0, 120, 4, 0, 0, 1, 0, 0, 3, 0, 0, 6},
    {8, SEP, ENG_WED, 5, OCT, ENG_TUE, EVE, 0, 130, 2, 0, 0, 1, 4, 0, 3, 0, 0, 6},
    {6, OCT, ENG_WED, 7, NOV, ENG_SUN, AFT, 40, 150, 1, 0, 0, 1, 0, 0, 3, 0, 0, 6},
};
}  // namespace

SCO_CHAL_CUP::SCO_CHAL_CUP(int16_t year, COMP_RECORD* record) : ENG_CUP(year, record, "sco_chal_cup", 200000) {
  ruling_body = SCO_CUP_BODY;
  ranks_entrants = true;
  construct();
}

bool SCO_CHAL_CUP::world_has_entrants() { return eng_division_has_clubs(idx::SCOTTISH_THIRD_DIVISION); }

std::unique_ptr<STAGE_CALENDAR> SCO_CHAL_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  // Rows count ties, not clubs: 28 newcomers from place 0 play 14 ties, then 14 winners and the
  // entries at 28 and 29 play 8, followed by 4, 2 and 1.
  table->cup_rounds = eng_cup_rounds(kChallengeRounds, 5, year, JUN);
  // Both ends are included, so rounds 0 to 4, the whole cup, share the pot.
  eng_share_prizes(table->cup_rounds, 0, 4);
  return table;
}

bool SCO_CHAL_CUP::choose_entrants() {
  std::vector<CLUB*> clubs;
  // The scan stops before the nations' own entries at the end of the club table, or as soon as 30
  // clubs are found.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(clubs.size()) < SCO_CHAL_CUP_CLUBS;
       ++c) {
    const int32_t d = db_clubs[c].division;
    if (d == idx::SCOTTISH_FIRST_DIVISION || d == idx::SCOTTISH_SECOND_DIVISION || d == idx::SCOTTISH_THIRD_DIVISION)
      clubs.push_back(&db_clubs[c]);
  }
  if (static_cast<int>(clubs.size()) != SCO_CHAL_CUP_CLUBS) {
    report_failure(source, __LINE__, "the challenge cup needs the 30 lower-division clubs");
    return false;
  }
  set_entrants(clubs);
  return true;
}
