/*
 * Lists the Danish Cup's 92 clubs from the lowest level to the highest and gives the dates and
 * sizes of its eight rounds. A club's place in the list decides when it enters, so the list must
 * be exactly full; choose_entrants reports a short one and starts no edition.
 */
#include "comp/cups/den_cup.h"

#include "comp/leagues/den_league.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kDenCupSource = "den_cup";
constexpr int16_t kDenCupLevel = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kDenCupHome = CUP_DRAW_STRONGER_AT_HOME;
constexpr int32_t kDenCupNeutral = 4;
// The new clubs by place are 64 from 0, 8 from 64, 8 from 72, 6 from 80 and 6 from 86, which makes
// 92. Each round adds them to the winners of the one before: round 2 has 32 + 8 = 40 clubs, round
// 5 has 10 + 6 = 16. From the quarter finals on nobody enters.
const NAT_CUP_ROW kDenCupRounds[8] = {
    {1, AUG, ENG_FRI, 12, AUG, ENG_WED, EVE, 0, 10, 64, 32, 64, 0, 1, 0, 0, kDenCupLevel, 0, 4, kDenCupHome, -1, 0},
    {14, AUG, ENG_FRI, 19, AUG, ENG_WED, EVE, 0, 20, 40, 20, 8, 64, 1, 0, 0, kDenCupLevel, 0, 4, kDenCupHome, -1, 0},
    {21, AUG, ENG_FRI, 26, AUG, ENG_WED, EVE, 0, 30, 28, 14, 8, 72, 1, 0, 0, kDenCupLevel, 0, 4, kDenCupHome, -1, 0},
    {28, AUG, ENG_FRI, 5, SEP, ENG_WED, EVE, 0, 40, 20, 10, 6, 80, 1, 0, 0, kDenCupLevel, 0, 4, kDenCupHome, -1, 0},
    {7, SEP, ENG_FRI, 12, SEP, ENG_WED, EVE, 0, 50, 16, 8, 6, 86, 1, 0, 0, kDenCupLevel, 0, 4, kDenCupHome, -1, 0},
    {14, SEP, ENG_FRI, 19, SEP, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kDenCupLevel, 0, 6, kDenCupHome, -1, 0},
    {21, SEP, ENG_FRI, 20, MAR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 7, 0, 0, kDenCupLevel, 6, 0, -1, 0},
    {29, MAR, ENG_FRI, 1, JUN, ENG_THU, EVE, kDenCupNeutral, 150, 2, 1, 0, 0, 1, 0, 0, kDenCupLevel, 0, 6, 0, -1, 0},
};
}  // namespace

DEN_CUP::DEN_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kDenCupSource, 800000, DEN_BODY, 4, 3) {
  ranks_entrants = true;
  construct();
}

bool DEN_CUP::world_has_entrants() { return eng_division_has_clubs(idx::DANISH_PREMIER_DIVISION); }

std::vector<CLUB*> DEN_CUP::select_entrants() {
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> list;
  // The limit is the length of the whole list, not of one scan: the pool stops at 48 and the later
  // scans share the room up to 92, so a crowded lower division takes places from those after it.
  auto scan = [&](std::size_t limit, auto&& wanted) {
    for (int32_t c = 0; c < end && list.size() < limit; ++c)
      if (wanted(db_clubs[c])) list.push_back(&db_clubs[c]);
  };
  auto in = [](const CLUB& c, int32_t division) { return division != -1 && c.division == division; };
  // The English trophy tests the same A_LOWER_DIVISION for English clubs, so the nation test is
  // what keeps this pool Danish.
  scan(DEN_CUP_POOL_CLUBS, [&](const CLUB& c) { return c.nation == idx::DENMARK && in(c, idx::A_LOWER_DIVISION); });
  scan(DEN_CUP_CLUBS, [&](const CLUB& c) { return c.nation == idx::DENMARK && in(c, idx::DANISH_SECOND_DIVISION); });
  // The first and premier division clubs enter whatever their nation.
  scan(DEN_CUP_CLUBS, [&](const CLUB& c) { return in(c, idx::DANISH_FIRST_DIVISION); });
  scan(DEN_CUP_CLUBS, [&](const CLUB& c) { return in(c, idx::DANISH_PREMIER_DIVISION); });
  return list;
}

bool DEN_CUP::choose_entrants() {
  const std::vector<CLUB*> list = select_entrants();
  // The rounds take their new clubs from fixed places: a short list would leave empty
  // entries in them, so the edition does not start and ends without a winner.
  if (static_cast<int>(list.size()) != DEN_CUP_CLUBS) {
    report_failure(kDenCupSource, __LINE__, "the Danish Cup needs 92 clubs");
    return false;
  }
  set_entrants(list);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> DEN_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kDenCupRounds, 8, year);
  return table;
}
