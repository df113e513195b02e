/*
 * Collects the 32 clubs of the cup in database order and gives its five rounds their dates; the
 * shared English cup does the rest.
 */
#include "comp/cups/wel_cup.h"

#include <vector>

#include "comp/leagues/wel_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
// The first row takes in all 32 clubs for 16 ties; the later rows add none and halve to 8, 4, 2
// and 1.
const ENG_CUP_ROW kWelCupRounds[5] = {
    {19, OCT, ENG_SUN, 18, NOV, ENG_SAT, AFT, 0, 30, 16, 32, 0, 1, 3, 0, 3, 0, 0, 4},
    {19, NOV, ENG_SUN, 10, FEB, ENG_SAT, AFT, 0, 40, 8, 0, 0, 1, 8, 0, 3, 0, 0, 4},
    {11, FEB, ENG_SUN, 10, MAR, ENG_SAT, AFT, 0, 120, 4, 0, 0, 1, 0, 0, 3, 0, 0, 4},
    {11, MAR, ENG_SUN, 7, APR, ENG_SAT, AFT, 0, 130, 2, 0, 0, 1, 0, 0, 3, 0, 0, 4},
    {8, APR, ENG_SUN, 6, MAY, ENG_SUN, AFT, 0, 150, 1, 0, 0, 1, 7, 0, 3, 0, 0, 6},
};
}  // namespace

WEL_CUP::WEL_CUP(int16_t year, COMP_RECORD* record) : ENG_CUP(year, record, "wel_cup", 50000) {
  // The ruling body has to be known before construct() sets up the first edition.
  ruling_body = WEL_BODY;
  construct();
}

bool WEL_CUP::world_has_entrants() { return eng_division_has_clubs(idx::WELSH_PREMIER_DIVISION); }

std::unique_ptr<STAGE_CALENDAR> WEL_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = eng_cup_rounds(kWelCupRounds, 5, year);
  return table;
}

bool WEL_CUP::choose_entrants() {
  const int32_t clubs_end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> clubs;
  // Lower clubs fill the list first and must also be Welsh by nation; the league's clubs follow
  // without that test.
  for (int32_t c = 0; c < clubs_end && static_cast<int>(clubs.size()) < WEL_CUP_LOWER_CLUBS; ++c)
    if (db_clubs[c].nation == idx::WALES && db_clubs[c].division == idx::WELSH_LOWER_DIVISION) clubs.push_back(&db_clubs[c]);
  for (int32_t c = 0; c < clubs_end && static_cast<int>(clubs.size()) < WEL_CUP_CLUBS; ++c)
    if (db_clubs[c].division == idx::WELSH_PREMIER_DIVISION) clubs.push_back(&db_clubs[c]);
  // Ten lower clubs and eighteen of the league make 28, so the cup is refused and set_entrants
  // isn't called.
  if (static_cast<int>(clubs.size()) != WEL_CUP_CLUBS) {
    report_failure(source, __LINE__, "the Welsh cup needs 32 clubs");
    return false;
  }
  set_entrants(clubs);
  return true;
}
