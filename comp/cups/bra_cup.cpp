/*
 * Fills and checks the 24-place entry list of the Brazilian Cup and turns it into the edition's
 * team list. An entry list that already exists is used as it stands: choose_first_entrants runs
 * only while there is none, and copy_entry_list then reads whatever the list holds. A gap or a
 * repeated club makes the edition sit out.
 */
#include "comp/cups/bra_cup.h"

#include <algorithm>

#include "comp/cup.h"
#include "comp/leagues/bra_national.h"
#include "comp/leagues/bra_regional.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kBraCupSource = "bra_cup";
constexpr int32_t kBraCupPot = 500000;
constexpr int kBraCupCandidates = 200;
constexpr int16_t kBraCupSecondLeg = CUP_RULE_PENALTIES;
// Quotas in the order of the regional records: São Paulo, Rio, North, North-east, Central, South.
constexpr int kBraCupQuota[6] = {5, 4, 3, 4, 3, 5};
// Places 0 to 15 play round 1; its 8 winners meet the clubs of places 16 to 23 in round 2. The
// penalties rule stands only in the second leg's column, so a first leg may end level.
const NAT_CUP_ROW kBraCupRounds[5] = {
    {18, JAN, ENG_SUN, 21, JAN, ENG_WED, EVE, 0, 10, 16, 8, 16, 0, 2, 7, 0, CUP_RULE_FIXED, kBraCupSecondLeg, 4, 0, -1, 0},
    {29, JAN, ENG_THU, 18, FEB, ENG_WED, EVE, 0, 20, 16, 8, 8, 16, 2, 7, 0, CUP_RULE_FIXED, kBraCupSecondLeg, 4, 0, -1, 0},
    {26, FEB, ENG_THU, 11, MAR, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 2, 7, 0, CUP_RULE_FIXED, kBraCupSecondLeg, 6, 0, -1, 0},
    {26, MAR, ENG_THU, 8, APR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 7, 0, CUP_RULE_FIXED, kBraCupSecondLeg, 6, 0, -1, 0},
    {23, APR, ENG_THU, 13, MAY, ENG_WED, EVE, 0, 150, 2, 1, 0, 0, 2, 7, 0, CUP_RULE_FIXED, kBraCupSecondLeg, 6, 0, -1, 0},
};

// Gives -1 for a club of no region. The test for group >= 0 keeps a club without a group from
// matching a regional record whose index is -1.
int bra_cup_region_of(int32_t group) {
  for (int r = 0; r < 6; ++r)
    if (group >= 0 && *BRA_REGIONAL::kRecords[r] == group) return r;
  return -1;
}
}  // namespace

BRA_CUP::BRA_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kBraCupSource, kBraCupPot, BRA_NATIONAL_BODY, 7, 3) {
  ranks_entrants = true;
  construct();
}

bool BRA_CUP::world_has_entrants() { return bra_world_has_pyramid(); }

std::unique_ptr<STAGE_CALENDAR> BRA_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kBraCupRounds, 5, year, JAN);
  return table;
}

void BRA_CUP::reset_entry_list() {
  delete[] entrants;
  entrants = new ENTRANT[BRA_CUP_CLUBS];
  for (int i = 0; i < BRA_CUP_CLUBS; ++i) entrants[i] = {-1, 0, 0};
  // The count covers free places too, so choose_entrants takes a freshly reset list for an
  // existing one.
  entrant_capacity = entrant_count = BRA_CUP_CLUBS;
}

void BRA_CUP::choose_first_entrants() {
  std::vector<CLUB*> candidates;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(candidates.size()) < kBraCupCandidates;
       ++c)
    if (bra_cup_region_of(db_clubs[c].group) >= 0) candidates.push_back(&db_clubs[c]);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const CLUB* a, const CLUB* b) { return int{a->reputation} > int{b->reputation}; });
  reset_entry_list();
  int taken[6] = {};
  int at = 0;
  // A club over its region's quota is passed over and the search goes on: a sixth club of the
  // first region is skipped, while a weaker club of another region can still enter.
  for (CLUB* club : candidates) {
    const int r = bra_cup_region_of(club->group);
    if (at >= BRA_CUP_CLUBS || taken[r] >= kBraCupQuota[r]) continue;
    ++taken[r];
    entrants[at++].club = club->id;
  }
}

bool BRA_CUP::copy_entry_list() {
  std::vector<CLUB*> clubs;
  for (int i = 0; entrants && i < entrant_capacity && i < BRA_CUP_CLUBS; ++i)
    if (CLUB* club = club_at(entrants[i].club); club && std::find(clubs.begin(), clubs.end(), club) == clubs.end())
      clubs.push_back(club);
  // The bracket needs all its places: a short list, or one naming a club twice, is reported and the edition
  // sits out, so the next season change can start the cup again.
  if (static_cast<int>(clubs.size()) < BRA_CUP_CLUBS) {
    report_failure(kBraCupSource, __LINE__, "the cup's entry list does not name 24 clubs");
    return false;
  }
  set_entrants(clubs);
  return true;
}

bool BRA_CUP::choose_entrants() {
  if (!entrants || entrant_count <= 0) choose_first_entrants();
  return copy_entry_list();
}
