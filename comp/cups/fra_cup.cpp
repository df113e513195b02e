/*
 * Lists 222 French clubs from the lower levels upwards, supplies nine rounds that draw their
 * newcomers from fixed stretches of that list, and decides when a home club has to give up its
 * ground. The list is refused unless it is complete, because a club's position in it settles the
 * round it enters. The reputations of the divisions serve only the decision about the ground.
 */
#include "comp/cups/fra_cup.h"

#include "comp/leagues/fra_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kFraCupSource = "fra_cup";
constexpr int16_t kFraCupRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kFraCupAway = CUP_DRAW_STRONGER_AT_HOME;
// Round one takes positions 0 to 39. Round two adds the 164 clubs from position 40 to 20 winners,
// which makes 184, and round four adds the 18 from position 204 to 46 winners, which makes 64. The
// new clubs, 40 + 164 + 18, come to 222.
const NAT_CUP_ROW kFraCupRounds[9] = {
    {10, OCT, N, 6, NOV, ENG_SAT, EVE, 0, 60, 40, 20, 40, 0, 1, 0, 0, kFraCupRules, 0, 4, 0, 0, 0},
    {12, NOV, ENG_FRI, 27, NOV, ENG_SAT, EVE, 0, 70, 184, 92, 164, 40, 1, 0, 0, kFraCupRules, 0, 4, kFraCupAway, 0, 0},
    {3, DEC, ENG_FRI, 18, DEC, ENG_SAT, EVE, 0, 80, 92, 46, 0, 204, 1, 0, 0, kFraCupRules, 0, 4, kFraCupAway, 0, 0},
    {6, JAN, ENG_THU, 22, JAN, ENG_SAT, EVE, 0, 90, 64, 32, 18, 204, 1, 0, 0, kFraCupRules, 0, 4, kFraCupAway, 0, 0},
    {27, JAN, ENG_THU, 12, FEB, ENG_SAT, EVE, 0, 100, 32, 16, 0, 0, 1, 0, 0, kFraCupRules, 0, 4, kFraCupAway, 0, 0},
    {20, FEB, ENG_SUN, 4, MAR, ENG_SAT, EVE, 0, 110, 16, 8, 0, 0, 1, 0, 0, kFraCupRules, 0, 4, kFraCupAway, 0, 100000},
    {5, MAR, ENG_SUN, 19, MAR, ENG_SUN, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kFraCupRules, 0, 6, kFraCupAway, 0, 200000},
    {20, MAR, ENG_MON, 12, APR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 1, 0, 0, kFraCupRules, 0, 6, kFraCupAway, 0, 400000},
    {13, APR, ENG_THU, 6, MAY, ENG_SAT, EVE, 4, 150, 2, 1, 0, 0, 1, 0, 0, kFraCupRules, 0, 6, 0, 1000000, 800000},
};

int fra_division_reputation(int32_t record) {
  const COMP_RECORD* r = comp_at(record);
  return r ? r->reputation : 0;
}
}  // namespace

FRA_CUP::FRA_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kFraCupSource, 1000000, FRA_LEAGUE_BODY, 5, 3) {
  ranks_entrants = true;
  construct();
}

bool FRA_CUP::world_has_entrants() { return eng_division_has_clubs(idx::FRENCH_FIRST_DIVISION); }

std::vector<CLUB*> FRA_CUP::select_entrants() {
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> list;
  // The limit counts the whole list, not one scan's finds. The lower scans fill up to 184
  // together, so 20 second-division clubs then take positions 184 to 203 and 18 first-division
  // clubs 204 to 221.
  auto scan = [&](int32_t last, std::size_t limit, auto&& wanted) {
    for (int32_t c = 0; c < last && list.size() < limit; ++c)
      if (wanted(db_clubs[c])) list.push_back(&db_clubs[c]);
  };
  scan(end, FRA_CUP_CLUBS, [](const CLUB& c) { return c.division != -1 && c.division == idx::FRENCH_NATIONAL; });
  scan(end, FRA_CUP_LOWER_CLUBS, [](const CLUB& c) { return fra_is_cfa_club(c); });
  scan(end, FRA_CUP_LOWER_CLUBS, [](const CLUB& c) { return fra_is_pool_club(c); });
  // Clubs of other countries can also be without a division, so the nation is tested here.
  scan(end, FRA_CUP_LOWER_CLUBS, [](const CLUB& c) { return c.nation == idx::FRANCE && c.division == -1; });
  scan(end, FRA_CUP_CLUBS, [](const CLUB& c) { return c.division != -1 && c.division == idx::FRENCH_SECOND_DIVISION; });
  scan(end, FRA_CUP_CLUBS, [](const CLUB& c) { return c.division != -1 && c.division == idx::FRENCH_FIRST_DIVISION; });
  return list;
}

bool FRA_CUP::choose_entrants() {
  std::vector<CLUB*> list = select_entrants();
  if (static_cast<int>(list.size()) != FRA_CUP_CLUBS) {
    report_failure(kFraCupSource, __LINE__, "the French Cup needs 222 clubs");
    return false;
  }
  set_entrants(list);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> FRA_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kFraCupRounds, 9, year);
  return table;
}

// Looks at the pair from the side of a, the club drawn at home: returning b moves the tie to b's
// ground, nullptr leaves the draw alone. A first-division club gives way to clubs outside the top
// two divisions, a second-division club to those below the National's reputation, a National club
// to those below the CFA's. A National club at home to a CFA club therefore stays at home, since
// the reputations are equal.
CLUB* FRA_CUP::higher_seed(const CLUB* a, const CLUB* b) {
  if (!a || !b || a->division == -1) return nullptr;
  const int32_t bd = b->division;
  bool away = false;
  if (a->division == idx::FRENCH_FIRST_DIVISION)
    away = bd == -1 || (bd != idx::FRENCH_FIRST_DIVISION && bd != idx::FRENCH_SECOND_DIVISION);
  else if (a->division == idx::FRENCH_SECOND_DIVISION)
    away = bd == -1 || fra_division_reputation(bd) < fra_division_reputation(idx::FRENCH_NATIONAL);
  else if (a->division == idx::FRENCH_NATIONAL)
    away = bd == -1 || fra_division_reputation(bd) < fra_division_reputation(idx::FRENCH_CFA);
  return away ? const_cast<CLUB*>(b) : nullptr;
}
