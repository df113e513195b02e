/*
 * Gathers 128 clubs in three passes over the club table and gives them seven rounds, the last of
 * them on a computed date. The passes run from the league pyramid down to Norwegian clubs without
 * a division, and stop as soon as the list is full. choose_entrants refuses a short list, while
 * get_calendar asks final_day_of_month for the final's day and writes it into a copy of the round
 * table.
 */
#include "comp/cups/nor_cup.h"

#include <algorithm>

#include "comp/cups/swe_cup.h"
#include "comp/leagues/nor_prm.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kNorCupSource = "nor_cup";
constexpr int16_t kNorCupSeeded = CUP_RULE_SEEDED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kNorCupLevel = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// Penalties are left out on purpose of the first match: a tie still level after extra time is
// replayed, and the replay under kNorCupLevel can end in penalties.
constexpr int16_t kNorCupReplayed = CUP_RULE_EXTRA_TIME;
constexpr int32_t kNorCupNeutral = 4;
constexpr int kNorCupFinal = 6;
const NAT_CUP_ROW kNorCupRounds[7] = {
    {7, APR, ENG_WED, 5, MAY, ENG_WED, EVE, 0, 10, 128, 64, 128, 0, 1, 0, 0, kNorCupSeeded, 0, 4, 0, -1, 0},
    {6, MAY, ENG_THU, 26, MAY, ENG_WED, EVE, 0, 20, 64, 32, 0, 0, 1, 0, 0, kNorCupSeeded, 0, 4, 0, -1, 0},
    {27, MAY, ENG_THU, 2, JUN, ENG_WED, EVE, 0, 30, 32, 16, 0, 0, 1, 0, 0, kNorCupLevel, 0, 4, 0, -1, 0},
    {3, JUN, ENG_THU, 30, JUN, ENG_WED, EVE, 0, 40, 16, 8, 0, 0, 1, 0, 1, kNorCupReplayed, kNorCupLevel, 4, 0, -1, 0},
    {1, JUL, ENG_THU, 4, AUG, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 1, kNorCupReplayed, kNorCupLevel, 6, 0, -1, 0},
    {5, AUG, ENG_THU, 25, SEP, ENG_SAT, AFT, 0, 130, 4, 2, 0, 0, 1, 3, 1, kNorCupReplayed, kNorCupLevel, 6, 0, -1, 0},
    {29, SEP, ENG_WED, 31, OCT, ENG_SUN, AFT, kNorCupNeutral, 150, 2, 1, 0, 0, 1, 3, 1, kNorCupReplayed, kNorCupLevel, 6, 0,
     -1, 0},
};

// A division index of -1 matches nothing, otherwise it would take in every club without a
// division.
bool nor_cup_in(const CLUB& c, int32_t division) { return division != -1 && c.division == division; }
}  // namespace

NOR_CUP::NOR_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kNorCupSource, SWE_CUP_POT, NOR_CUP_BODY, 7, 3) {
  ranks_entrants = true;
  construct();
}

int NOR_CUP::setup_edition() { return swe_cup_setup_edition(*this); }

bool NOR_CUP::world_has_entrants() { return eng_division_has_clubs(idx::NORWEGIAN_PREMIER_DIVISION); }

NAT_ENTRANTS NOR_CUP::select_entrants() {
  NAT_ENTRANTS list;
  list.capacity = NOR_CUP_CLUBS;
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<int32_t> pyramid = NOR_PRM::group_records();
  pyramid.push_back(idx::NORWEGIAN_FIRST_DIVISION);
  pyramid.push_back(idx::NORWEGIAN_PREMIER_DIVISION);
  for (int32_t c = 0; c < end && !list.full(); ++c) {
    CLUB& club = db_clubs[c];
    if (club.nation == -1 || club.division == -1) continue;
    if (std::find(pyramid.begin(), pyramid.end(), int32_t{club.division}) == pyramid.end()) continue;
    // Status 1 marks the premier division's clubs; all other entrants carry 0.
    list.add(&club, nor_cup_in(club, idx::NORWEGIAN_PREMIER_DIVISION) ? 1 : 0);
  }
  for (int32_t c = 0; c < end && !list.full(); ++c)
    if (db_clubs[c].nation != -1 && nor_cup_in(db_clubs[c], idx::NORWEGIAN_THIRD_DIVISION)) list.add(&db_clubs[c], 0);
  // This pass takes only clubs with no division, which both earlier passes skip, so it cannot
  // enter a club twice.
  for (int32_t c = 0; c < end && !list.full(); ++c)
    if (idx::NORWAY != -1 && db_clubs[c].nation == idx::NORWAY && db_clubs[c].division == -1) list.add(&db_clubs[c], 0);
  return list;
}

bool NOR_CUP::choose_entrants() {
  const NAT_ENTRANTS list = select_entrants();
  if (static_cast<int>(list.clubs.size()) != NOR_CUP_CLUBS) {
    report_failure(kNorCupSource, __LINE__, "the Norwegian Cup needs 128 clubs");
    return false;
  }
  set_seeded_entrants(list);
  return true;
}

int NOR_CUP::final_day_of_month(int year, int* month) {
  const DATE last(31, OCT, year, ENG_SUN);
  const DATE latest(1, NOV, year, -1);
  // The final is on the Sunday nearest 31 October, but no later than 1 November. In 1997 the 31st
  // is a Friday and the nearest Sunday is 2 November, so the final moves to the Sunday nearest the
  // 24th, 26 October.
  const DATE final = last.is_after(latest) ? DATE(24, OCT, year, ENG_SUN) : last;
  if (month) *month = final.get_month();
  return final.get_day_of_month();
}

std::unique_ptr<STAGE_CALENDAR> NOR_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  // The constant table serves every edition, so the final's date goes into a local copy.
  NAT_CUP_ROW rows[7];
  std::copy(std::begin(kNorCupRounds), std::end(kNorCupRounds), rows);
  int month = OCT;
  rows[kNorCupFinal].match_day = static_cast<int8_t>(final_day_of_month(year, &month));
  rows[kNorCupFinal].match_month = static_cast<int8_t>(month);
  // The day is already the right Sunday; -1 keeps it as an exact date instead of moving it to a
  // weekday.
  rows[kNorCupFinal].match_weekday = -1;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(rows, 7, year, JAN);
  return table;
}
