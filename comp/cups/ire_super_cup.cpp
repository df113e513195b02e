/*
 * Fills four places from the club database and gives the cup its three rounds. choose_entrants
 * goes over the clubs by continental competition and then by division, with taken holding the
 * order of choice.
 */
#include "comp/cups/ire_super_cup.h"

#include <algorithm>
#include <vector>

#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kSuperSource = "ire_super_cup";
constexpr std::size_t kSuperClubs = 4;
// All in the edition year; no replays.
const IRISH_CUP_ROW kSuperRounds[3] = {
    {{28, JUN, ENG_MON, 7, JUL, ENG_WED, AFT, 0, 130, 2, 4, 0, 1, 0, 0, 3, 0, 0, 4}, -1, 0, 0},
    {{8, JUL, ENG_THU, 14, JUL, ENG_WED, EVE, 0, 150, 1, 0, 0, 1, 0, 0, 3, 0, 0, 4}, -1, 0, 0},
    {{8, JUL, ENG_THU, 13, JUL, ENG_TUE, EVE, 0, 140, 1, 0, 0, 1, 0, 0, 3, 0, 0, 4}, -1, 0, 0},
};
}  // namespace

IRE_SUPER_CUP::IRE_SUPER_CUP(int16_t year, COMP_RECORD* record)
    : IRISH_CUP(year, record, kSuperSource, 100000, 16, 5, true, &idx::IRISH_PREMIER_DIVISION) {
  construct_ranked();
}

std::unique_ptr<STAGE_CALENDAR> IRE_SUPER_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = irish_cup_rounds(kSuperRounds, 3, year, JAN);
  return table;
}

bool IRE_SUPER_CUP::choose_entrants() {
  std::vector<CLUB*> taken;
  auto listed = [&](const CLUB* club) { return std::find(taken.begin(), taken.end(), club) != taken.end(); };
  // The order of the competitions decides who gets in: with one club in the first, two in the
  // second and two in the third, the later of the last two in database order is left out.
  for (int32_t european : {idx::EUROPEAN_CHAMPIONS_CUP, idx::UEFA_CUP, idx::INTER_TOTO_CUP}) {
    // A negative link would otherwise match clubs whose european_comp holds the same negative
    // value.
    if (european < 0) continue;
    for (int32_t c = 0; c < db_club_count && taken.size() < kSuperClubs; ++c) {
      CLUB* club = &db_clubs[c];
      if (club->nation == idx::REPUBLIC_OF_IRELAND && club->european_comp == european && !listed(club)) taken.push_back(club);
    }
  }
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && taken.size() < kSuperClubs; ++c) {
    CLUB* club = &db_clubs[c];
    // The listed test keeps a club taken above from filling a second place.
    if (club->division == idx::IRISH_PREMIER_DIVISION && !listed(club)) taken.push_back(club);
  }
  // Empty places would leave the cup running with holes: it is not run.
  if (taken.size() != kSuperClubs) {
    report_failure(kSuperSource, __LINE__, "the super cup needs four clubs");
    return false;
  }
  set_entrants(taken);
  return true;
}
