/*
 * Arranges six clubs so that their position in the list decides where they enter a three-round
 * July cup. Cup finalists come from the competition history and the rest from last season's league
 * places. Dates and match slots depend on whether the year is even or odd.
 */
#include "comp/cups/ger_lge_cup.h"

#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/leagues/ger_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kGerLgeSource = "ger_lge_cup";
constexpr int16_t kGerLgeShootOut = CUP_RULE_PENALTIES | CUP_RULE_SPREAD;
// Even and odd years: the dates and each round's one extra match slot.
const NAT_CUP_ROW kGerLgeEven[3] = {
    {1, JUL, ENG_SAT, 24, JUL, ENG_MON, EVE, 8, 120, 4, 2, 4, 0, 0, 0, 0, kGerLgeShootOut, 0, 6, 0, -1, 0},
    {28, JUL, ENG_FRI, 29, JUL, ENG_SAT, EVE, 8, 130, 4, 2, 2, 4, 0, 0, 0, kGerLgeShootOut, 0, 6, 0, -1, 0},
    {31, JUL, ENG_MON, 1, AUG, ENG_TUE, EVE, 4, 150, 2, 1, 0, 0, 0, 0, 0, CUP_RULE_PENALTIES, 0, 6, 0, -1, 0},
};
const NAT_CUP_ROW kGerLgeOdd[3] = {
    {1, JUL, ENG_SAT, 9, JUL, ENG_FRI, EVE, 8, 120, 4, 2, 4, 0, 0, 0, 0, kGerLgeShootOut, 0, 6, 0, -1, 0},
    {11, JUL, ENG_SUN, 12, JUL, ENG_MON, EVE, 8, 130, 4, 2, 2, 4, 0, 0, 0, kGerLgeShootOut, 0, 6, 0, -1, 0},
    {14, JUL, ENG_WED, 16, JUL, ENG_FRI, EVE, 4, 150, 2, 1, 0, 0, 0, 0, 0, CUP_RULE_PENALTIES, 0, 6, 0, -1, 0},
};
// The first two rounds have two ties each, and these are the weekday and time of the second slot.
// They fit ahead of the next draw: in even years Monday 24 July and the Thursday slot come before
// the draw on Friday 28 July.
const int8_t kGerLgeEvenSlots[2][2] = {{ENG_THU, EVE}, {ENG_SUN, AFT}};
const int8_t kGerLgeOddSlots[2][2] = {{ENG_SAT, EVE}, {ENG_TUE, EVE}};
constexpr int kGerLgeSlotKind = 3;
}  // namespace

GER_LGE_CUP::GER_LGE_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kGerLgeSource, 500000, GER_LEAGUE_BODY, 6, 3) {
  ranks_entrants = true;
  construct();
}

bool GER_LGE_CUP::world_has_entrants() { return eng_division_has_clubs(idx::GERMAN_FIRST_DIVISION); }

std::unique_ptr<STAGE_CALENDAR> GER_LGE_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  const bool even = year % 2 == 0;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(even ? kGerLgeEven : kGerLgeOdd, 3, year);
  const int8_t(*slots)[2] = even ? kGerLgeEvenSlots : kGerLgeOddSlots;
  // The final is a single match and keeps the one slot of its row, so the loop stops after two
  // rounds.
  for (int r = 0; r < 2; ++r) CUP::set_cup_round_rules(table->cup_rounds.data(), r, 0, slots[r][0], slots[r][1], kGerLgeSlotKind, 8);
  return table;
}

bool GER_LGE_CUP::choose_entrants() {
  const int32_t end = db_club_count - db_nation_club_count;
  // Last season's first-division places 1 to 6, one club each.
  CLUB* placed[6] = {};
  int found = 0;
  for (int32_t c = 0; c < end; ++c) {
    CLUB* club = &db_clubs[c];
    const int p = club->last_position;
    if (club->previous_division == idx::GERMAN_FIRST_DIVISION && p >= 1 && p <= 6 && !placed[p - 1]) {
      placed[p - 1] = club;
      ++found;
    }
  }
  if (found < 6) {
    report_failure(kGerLgeSource, __LINE__, "last season's first-division places are incomplete");
    int32_t c = 0;
    // Fills the gaps with clubs placed below sixth, in database order. The index c carries on from
    // one gap to the next and has already moved past the club just taken, so no club fills two
    // gaps.
    for (CLUB*& slot : placed) {
      for (; !slot && c < end; ++c)
        if (db_clubs[c].nation == idx::GERMANY && db_clubs[c].previous_division == idx::GERMAN_FIRST_DIVISION &&
            db_clubs[c].last_position > 6)
          slot = &db_clubs[c];
    }
  }
  CLUB* winner = find_comp_history_club(comp_at(idx::GERMAN_CUP), 0);
  CLUB* runner_up = find_comp_history_club(comp_at(idx::GERMAN_CUP), 1);
  if (!winner || !runner_up) {
    report_failure(kGerLgeSource, __LINE__, "last season's cup finalists are unknown");
    return false;
  }
  // Positions 0 to 3 play round one, while 4 and 5 wait for its two winners.
  std::vector<CLUB*> list(GER_LGE_CUP_CLUBS, nullptr);
  list[0] = runner_up;
  list[5] = winner;
  int next = 0;
  // Works down from position 4, so the best-placed club that was not a finalist gets the late
  // entry. If the cup winner came first and the runner-up third, the second-placed club takes
  // position 4 and places 4, 5 and 6 take positions 3, 2 and 1. Finalists and unfilled places are
  // passed over.
  for (int e = 4; e >= 1; --e) {
    while (next < 6 && (!placed[next] || placed[next] == winner || placed[next] == runner_up)) ++next;
    if (next >= 6) {
      report_failure(kGerLgeSource, __LINE__, "too few first-division clubs for the league cup");
      return false;
    }
    list[static_cast<std::size_t>(e)] = placed[next++];
  }
  set_entrants(list);
  return true;
}
