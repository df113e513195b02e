/*
 * Picks 68 entrants in a fixed order and supplies seven rounds that take their new clubs from set
 * positions in it. The list is built first and accepted only at full length. The order of the
 * scans and the offsets in the table depend on each other and have to change together.
 */
#include "comp/cups/fin_cup.h"

#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kFinCupSource = "fin_cup";
constexpr int16_t kFinCupLevel = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int32_t kFinCupNeutral = 4;
// A row holds its clubs, its ties, its new entrants and the list position of the first of them.
// The 36 + 20 = 56 clubs from position 0 start; round three joins 14 winners with positions 56 to
// 61, round four 10 winners with 62 to 67.
const NAT_CUP_ROW kFinCupRounds[7] = {
    {12, MAY, ENG_FRI, 20, MAY, ENG_SAT, AFT, 0, 40, 56, 28, 56, 0, 1, 0, 0, kFinCupLevel, 0, 4, 0, -1, 0},
    {22, MAY, ENG_MON, 31, MAY, ENG_WED, EVE, 0, 50, 28, 14, 0, 0, 1, 0, 0, kFinCupLevel, 0, 4, 0, -1, 0},
    {4, JUN, ENG_SUN, 10, JUN, ENG_SAT, AFT, 0, 60, 20, 10, 6, 56, 1, 0, 0, kFinCupLevel, 0, 4, 0, -1, 0},
    {12, JUN, ENG_MON, 22, JUN, ENG_THU, EVE, 0, 70, 16, 8, 6, 62, 1, 0, 0, kFinCupLevel, 0, 4, 0, -1, 0},
    {26, JUN, ENG_MON, 22, JUL, ENG_SAT, AFT, 0, 120, 8, 4, 0, 0, 1, 0, 0, kFinCupLevel, 0, 6, 0, -1, 0},
    {24, JUL, ENG_MON, 23, SEP, ENG_SAT, AFT, 0, 130, 4, 2, 0, 0, 1, 0, 0, kFinCupLevel, 0, 6, 0, -1, 0},
    {24, SEP, ENG_SUN, 10, NOV, ENG_FRI, EVE, kFinCupNeutral, 150, 2, 1, 0, 0, 1, 0, 0, kFinCupLevel, 0, 6, 0, -1, 0},
};
}  // namespace

FIN_CUP::FIN_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kFinCupSource, 200000, FIN_CUP_BODY, 6, 3) {
  ranks_entrants = true;
  // Called from this body because virtual calls made while the base is under construction would
  // not reach this class's overrides.
  construct();
}

bool FIN_CUP::world_has_entrants() { return eng_division_has_clubs(idx::FINNISH_PREMIER_DIVISION); }

NAT_ENTRANTS FIN_CUP::select_entrants() {
  NAT_ENTRANTS list;
  list.capacity = FIN_CUP_CLUBS;
  const int32_t end = db_club_count - db_nation_club_count;
  // A missing division has the index -1, which a club without a division also carries; the guard
  // keeps the two from matching.
  auto in = [](const CLUB& c, int32_t division) { return division != -1 && c.division == division; };
  std::vector<CLUB*> lower;
  for (int32_t c = 0; c < end && static_cast<int>(lower.size()) < FIN_CUP_LOWER_CANDIDATES; ++c)
    if (db_clubs[c].nation == idx::FINLAND && in(db_clubs[c], idx::FINNISH_LOWER_DIVISION)) lower.push_back(&db_clubs[c]);
  list.add_seeded(lower, FIN_CUP_LOWER_CLUBS, FIN_CUP_LOWER_CLUBS, 0);
  for (int32_t c = 0; c < end; ++c)
    if (in(db_clubs[c], idx::FINNISH_FIRST_DIVISION)) list.add(&db_clubs[c], 0);
  // Places 7 and below go in ahead of the top six, so they land on the positions that round three
  // reads.
  for (int32_t c = 0; c < end; ++c)
    if (in(db_clubs[c], idx::FINNISH_PREMIER_DIVISION) && db_clubs[c].last_position > 6) list.add(&db_clubs[c], 1);
  for (int32_t c = 0; c < end; ++c)
    if (in(db_clubs[c], idx::FINNISH_PREMIER_DIVISION) && db_clubs[c].last_position < 7) list.add(&db_clubs[c], 1);
  return list;
}

bool FIN_CUP::choose_entrants() {
  const NAT_ENTRANTS list = select_entrants();
  // The rounds take their new clubs from fixed places: a short list would leave empty
  // entries in them, so the edition does not start and ends without a winner.
  if (static_cast<int>(list.clubs.size()) != FIN_CUP_CLUBS) {
    report_failure(kFinCupSource, __LINE__, "the Finnish Cup needs 68 clubs");
    return false;
  }
  set_seeded_entrants(list);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> FIN_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kFinCupRounds, 7, year, JAN);
  return table;
}
