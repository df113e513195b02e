/*
 * Runs a five-round knockout over a fixed field, where position in the entrant list decides who
 * plays the first round. choose_entrants gathers and sorts the clubs, and the round table takes
 * indexes 0 to 11 first and 12 to 21 one round later.
 */
#include "comp/cups/eng_conf_cup.h"

#include <algorithm>
#include <vector>

#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
// Evenings but the final; no replays.
const ENG_CUP_ROW kConfCupRounds[5] = {
    {22, SEP, ENG_TUE, 6, OCT, ENG_TUE, EVE, 0, 10, 6, 12, 0, 1, 0, 0, 3, 0, 0, 4},
    {30, OCT, ENG_FRI, 2, DEC, ENG_TUE, EVE, 0, 20, 8, 10, 12, 1, 0, 0, 3, 0, 0, 4},
    {4, DEC, ENG_WED, 16, DEC, ENG_WED, EVE, 0, 30, 4, 0, 0, 1, 0, 0, 3, 0, 0, 4},
    {17, DEC, ENG_THU, 2, FEB, ENG_TUE, EVE, 0, 130, 2, 0, 0, 2, 49, 0, 0, 3, 0, 6},
    {24, MAR, ENG_WED, 12, APR, ENG_SAT, AFT, 0, 150, 1, 0, 0, 2, 14, 0, 0, 3, 0, 6},
};
constexpr int kConferenceClubs = 22;

// Front to back: newcomers from the pool (or from no division), then last season's
// conference clubs from the lowest-placed up, then the clubs relegated from the league.
int order_group(const CLUB* club) {
  if (club->previous_division == idx::ENGLISH_THIRD_DIVISION) return 2;
  if (club->previous_division == idx::A_LOWER_DIVISION || club->previous_division == NO_LINK) return 0;
  return 1;
}
}  // namespace

ENG_CONF_CUP::ENG_CONF_CUP(int16_t year, COMP_RECORD* record) : ENG_CUP(year, record, "eng_conf_cup", 300000) {
  construct();
}

std::unique_ptr<STAGE_CALENDAR> ENG_CONF_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = eng_cup_rounds(kConfCupRounds, 5, year);
  eng_share_prizes(table->cup_rounds, 1, 4);  // from round 2
  return table;
}

bool ENG_CONF_CUP::choose_entrants() {
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == idx::ENGLISH_CONFERENCE) clubs.push_back(&db_clubs[c]);
  // The table needs exactly this many: 12 clubs give 6 winners, who join the other 10 to fill the
  // 8 ties of round 2.
  if (static_cast<int>(clubs.size()) != kConferenceClubs) {
    report_failure(source, __LINE__, "the conference cup needs the 22 conference clubs");
    return false;
  }
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) {
    const int ga = order_group(a), gb = order_group(b);
    if (ga != gb) return ga < gb;
    // Only the middle group is sorted by place; the stable sort leaves the other two in database
    // order. With 3 newcomers, the 9 lowest-placed clubs of the middle group complete the first 12
    // and play round 1, so a club placed 20th comes before one placed 5th.
    return ga == 1 && a->last_position > b->last_position;
  });
  set_entrants(clubs);
  return true;
}
