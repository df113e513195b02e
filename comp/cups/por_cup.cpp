/*
 * Puts 164 clubs in order of entry and dates eight rounds for them. select_entrants fills the list
 * from the lowest level up, then lets chance pick which late club sits in the last place.
 * choose_entrants rejects a short list, because the rounds take their newcomers from fixed places
 * in it.
 */
#include "comp/cups/por_cup.h"

#include <algorithm>

#include "comp/leagues/por_second.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
using namespace eng_cal;
constexpr const char* kPorCupSource = "por_cup";
constexpr int kPorCupSwapRange = 18;
constexpr int16_t kPorCupReplay = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// Newcomers start at places 0, 128, 146 and 163: 64 winners and 18 make 82, 41 and 17 make 58, 29
// and 1 make 30. The 15 winners then play 7 ties, so one club goes through without a match to make
// the next round's 8. Rounds with a replay have extra time alone in the first match and penalties
// in the replay; the final has no replay and uses both at once.
const NAT_CUP_ROW kPorCupRounds[8] = {
    {10, SEP, ENG_FRI, 19, SEP, ENG_SUN, AFT, 0, 20, 128, 64, 128, 0, 1, 3, 1, CUP_RULE_EXTRA_TIME, kPorCupReplay, 4, 0, -1, 0},
    {23, SEP, ENG_THU, 5, OCT, ENG_TUE, AFT, 0, 30, 82, 41, 18, 128, 1, 8, 1, CUP_RULE_EXTRA_TIME, kPorCupReplay, 4, 0, -1, 0},
    {18, OCT, ENG_MON, 14, NOV, ENG_SUN, AFT, 0, 40, 58, 29, 17, 146, 1, 17, 1, CUP_RULE_EXTRA_TIME, kPorCupReplay, 4, 0, -1, 0},
    {29, DEC, ENG_MON, 9, JAN, ENG_SUN, AFT, 0, 50, 30, 15, 1, 163, 1, 0, 1, CUP_RULE_EXTRA_TIME, kPorCupReplay, 4, 0, -1, 0},
    {10, JAN, ENG_MON, 26, JAN, ENG_WED, EVE, 0, 60, 15, 7, 0, 0, 1, 7, 1, CUP_RULE_EXTRA_TIME, kPorCupReplay, 4, 0, -1, 0},
    {3, FEB, ENG_THU, 9, FEB, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 1, 7, 1, CUP_RULE_EXTRA_TIME, kPorCupReplay, 6, 0, -1, 0},
    {20, MAR, ENG_MON, 12, APR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 1, 7, 1, CUP_RULE_EXTRA_TIME, kPorCupReplay, 6, 0, -1, 0},
    {13, APR, ENG_THU, 21, MAY, ENG_SUN, AFT, 4, 150, 2, 1, 0, 0, 1, 4, 0, kPorCupReplay, 0, 6, 0, -1, 0},
};

bool por_cup_second_b_level(int32_t division) {
  // The test for -1 keeps out clubs without a division, which would otherwise equal the index of a
  // division that is not in the database.
  return division != -1 && (division == idx::PORTUGUESE_SECOND_DIVISION_B || division == idx::PORTUGUESE_SECOND_DIVISION_B_NORTH ||
                            division == idx::PORTUGUESE_SECOND_DIVISION_B_CENTRAL ||
                            division == idx::PORTUGUESE_SECOND_DIVISION_B_SOUTH);
}
}  // namespace

POR_CUP::POR_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kPorCupSource, 800000, POR_LEAGUE_BODY, 5, 3) {
  ranks_entrants = true;
  construct();
}

bool POR_CUP::world_has_entrants() { return eng_division_has_clubs(idx::PORTUGUESE_PREMIER_DIVISION); }

std::vector<CLUB*> POR_CUP::select_entrants() {
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> list;
  auto scan = [&](std::size_t limit, auto&& wanted) {
    for (int32_t c = 0; c < end && list.size() < limit; ++c)
      if (wanted(db_clubs[c])) list.push_back(&db_clubs[c]);
  };
  // This pass and the next share the limit of 128: the second division B level goes first, and the
  // clubs below it take only the places it leaves. B teams of this level are passed over.
  scan(POR_CUP_LOWER_CLUBS, [](const CLUB& c) { return por_cup_second_b_level(c.division) && !nat_is_b_team(&c); });
  // The lower division is shared between countries, so it needs the nation test as well.
  scan(POR_CUP_LOWER_CLUBS, [](const CLUB& c) {
    return c.division != -1 && (c.division == idx::PORTUGUESE_THIRD_DIVISION ||
                                (c.division == idx::A_LOWER_DIVISION && c.nation == idx::PORTUGAL));
  });
  scan(POR_CUP_CLUBS, [](const CLUB& c) { return c.division == idx::PORTUGUESE_SECOND_DIVISION; });
  scan(POR_CUP_CLUBS, [](const CLUB& c) { return c.division == idx::PORTUGUESE_PREMIER_DIVISION; });
  // The club entering last changes places with one of the entries before it, never past
  // the filled ones: the bye to the fifth round goes to any of the last clubs.
  const int filled = static_cast<int>(list.size());
  // With 164 clubs the last index is 163 and r is below 18: r = 17 exchanges it with 146, r = 1
  // with 162, and r = 0 leaves it in place. These are the places from which the fourth and fifth
  // rounds take their newcomers. A shorter list lowers the bound, so the index never drops below
  // 0.
  const int r = filled > 0 ? get_random(std::min(kPorCupSwapRange, filled)) : 0;
  if (r > 0) std::swap(list[static_cast<std::size_t>(filled - 1)], list[static_cast<std::size_t>(filled - 1 - r)]);
  return list;
}

bool POR_CUP::choose_entrants() {
  std::vector<CLUB*> list = select_entrants();
  if (static_cast<int>(list.size()) != POR_CUP_CLUBS) {
    report_failure(kPorCupSource, __LINE__, "the Portuguese Cup needs 164 clubs");
    return false;
  }
  set_entrants(list);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> POR_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kPorCupRounds, 8, year);
  return table;
}
