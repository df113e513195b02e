/*
 * Fills 36 entries from two divisions and dates a seven-round table for them. select_entrants
 * orders the clubs by the round in which they join, and choose_entrants passes them on only when
 * there are 36. The table finds newcomers by their place in that list, so the order of the passes
 * decides who enters when.
 */
#include "comp/cups/pol_lge_cup.h"

#include "comp/leagues/pol_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kPolLgeCupSource = "pol_lge_cup";
constexpr int32_t kPolLgeCupPot = 400000;
// The top places that enter in the fourth round.
constexpr int kPolLgeCupTopPlaces = 7;
// Penalties without extra time, unlike the Polish FA Cup's decider.
constexpr int16_t kPolLgeCupPens = CUP_RULE_PENALTIES;
// Newcomers start at places 0, 4, 20 and 29. Round by round: 4 clubs play 2 ties; 2 winners and 16
// newcomers make 18; 9 winners and 9 newcomers make 18; 9 winners and 7 newcomers make 16. 4 + 16
// + 9 + 7 is 36.
const NAT_CUP_ROW kPolLgeCupRounds[7] = {
    {5, JUL, ENG_WED, 12, JUL, ENG_WED, EVE, 0, 10, 4, 2, 4, 0, 2, 3, 0, 0, kPolLgeCupPens, 4, 0, -1, 0},
    {16, JUL, ENG_SUN, 19, JUL, ENG_WED, EVE, 0, 20, 18, 9, 16, 4, 2, 3, 0, 0, kPolLgeCupPens, 4, 0, -1, 0},
    {23, JUL, ENG_SUN, 26, JUL, ENG_WED, EVE, 0, 30, 18, 9, 9, 20, 2, 7, 0, 0, kPolLgeCupPens, 4, 0, -1, 0},
    {6, AUG, ENG_SUN, 30, AUG, ENG_WED, EVE, 0, 40, 16, 8, 7, 29, 2, 7, 0, 0, kPolLgeCupPens, 4, 0, -1, 0},
    {10, SEP, ENG_SUN, 21, FEB, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 2, 7, 0, 0, kPolLgeCupPens, 6, 0, -1, 0},
    {4, MAR, ENG_SUN, 21, MAR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 14, 0, 0, kPolLgeCupPens, 6, 0, -1, 0},
    {5, APR, ENG_THU, 9, MAY, ENG_WED, EVE, 4, 150, 2, 1, 0, 0, 1, 0, 0, kPolLgeCupPens, 0, 6, 0, -1, 0},
};
}  // namespace

POL_LGE_CUP::POL_LGE_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kPolLgeCupSource, kPolLgeCupPot, POL_BODY, 6, 3) {
  ranks_entrants = true;
  construct();
}

bool POL_LGE_CUP::world_has_entrants() { return eng_division_has_clubs(idx::POLISH_FIRST_DIVISION); }

std::vector<CLUB*> POL_LGE_CUP::select_entrants() {
  const int32_t end = db_club_count - db_nation_club_count;
  const int32_t first = idx::POLISH_FIRST_DIVISION, second = idx::POLISH_SECOND_DIVISION;
  std::vector<CLUB*> list;
  // Needed before the passes: a negative index could match clubs whose own division is -1.
  if (first < 0 || second < 0) return list;
  auto scan = [&](auto&& wanted) {
    for (int32_t c = 0; c < end && static_cast<int>(list.size()) < POL_LGE_CUP_CLUBS; ++c)
      if (wanted(db_clubs[c])) list.push_back(&db_clubs[c]);
  };
  // A club relegated from the first division also counts as coming from the two divisions, so it
  // goes to the second pass and not among the clubs that came up.
  auto from_the_divisions = [&](const CLUB& c) { return c.previous_division == first || c.previous_division == second; };
  scan([&](const CLUB& c) { return c.division == second && !from_the_divisions(c); });
  scan([&](const CLUB& c) { return c.division == second && from_the_divisions(c); });
  // A club without a final place (a new world's) counts with the lower places.
  scan([&](const CLUB& c) { return c.division == first && (c.last_position == 0 || c.last_position > kPolLgeCupTopPlaces); });
  // Exact complement of the pass before for places from 0 up: 7 belongs here, 8 and 0 there, so no
  // club is listed twice.
  scan([&](const CLUB& c) {
    return c.division == first && c.last_position >= 1 && c.last_position <= kPolLgeCupTopPlaces;
  });
  return list;
}

bool POL_LGE_CUP::choose_entrants() {
  const std::vector<CLUB*> list = select_entrants();
  if (static_cast<int>(list.size()) != POL_LGE_CUP_CLUBS) {
    report_failure(kPolLgeCupSource, __LINE__, "the Polish League Cup needs 36 clubs");
    return false;
  }
  set_entrants(list);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> POL_LGE_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kPolLgeCupRounds, 7, year);
  return table;
}
