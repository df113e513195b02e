/*
 * Supplies the data and the field of a sixteen-club group cup, while CLUB_GROUP_CUP does the
 * running. The constructor passes the table on, and choose_entrants gathers the league pair and
 * the national quotas, then shuffles them into group order.
 */
#include "comp/international/con_merc_cup.h"

#include <algorithm>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/international/con_champ.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace cmc {
using namespace eng_cal;
constexpr int32_t H = VENUE_FLAG_HOME;
constexpr int16_t kRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NAT_ROUND_ROW kRounds[6] = {{9, SEP, NC_WED, EVE, -1},  {23, SEP, NC_WED, EVE, -1}, {7, OCT, NC_WED, EVE, -1},
                                  {21, OCT, NC_WED, EVE, -1}, {4, NOV, NC_WED, EVE, -1},  {18, NOV, NC_WED, EVE, -1}};
const NAT_CUP_ROW kKnockout[2] = {
    {19, NOV, NC_THU, 25, NOV, NC_WED, EVE, H, ROUND_SEMI_FINAL, 4, 2, 4, 0, 2, 7, 0, kRules, kRules, 8, 0, -1, 0},
    {3, DEC, NC_THU, 9, DEC, NC_WED, EVE, H, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kRules, 0, 8, 0, -1, 0},
};
// Each pair is a group and a place in it, both counted from 0, so {2, 0} is the winner of the
// third group.
const NC_PLACE kWinners[4] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
// Clubs going out in the same round share the best place of their band: the four
// quarter-final-level ranks 5 to 8 all read 5.
const uint8_t kExpected[16] = {1, 2, 3, 3, 5, 5, 5, 5, 9, 9, 9, 9, 13, 13, 13, 13};
// Each nation's quota, after the two American league places.
struct QUOTA {
  const int32_t* nation;
  int count;
};
// The quotas come to 14 and the league pair makes 16, which must equal four groups of four. The
// nations are held by address, so their numbers are read when the clubs are chosen.
const QUOTA kQuotas[4] = {{&idx::MEXICO, 4}, {&idx::COLOMBIA, 5}, {&idx::PERU, 3}, {&idx::BOLIVIA, 2}};

const CLUB_GROUP_TABLE kTable{
    "con_merc_cup", 4, 4, 2, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0}, 1, 7, 255, 5, 3,
    1, AUG, -1, 1, 2000000, 1, false, ROUND_FIRST_NAMED_STAGE, JAN, kRounds, 6, nullptr, kKnockout, 2, JAN, false,
    kWinners, 4, kExpected, {{1, 5, 9, 13}, {1, 5, 9, 13}, {3, 5, 9, 13}}, ROUND_SEMI_FINAL, 40, 2,
    "{}<%s - Team Name(e.g.Ajax)>{} through to semi finals", record_stage3_winners};
}  // namespace cmc

const CLUB_GROUP_TABLE& CON_MERC_CUP::table() { return cmc::kTable; }

CON_MERC_CUP::CON_MERC_CUP(int16_t year, COMP_RECORD* record) : CLUB_GROUP_CUP(year, record, cmc::kTable) {}

void CON_MERC_CUP::choose_entrants() {
  // A nation short of its quota leaves the field short, which the selection reports.
  CLUB* league_pair[2] = {};
  // The null source keeps this call silent and its result is not needed: an empty slot is skipped
  // below and leaves the field short.
  american_major_league_entrants(league_pair, nullptr);
  entrants.clear();
  for (CLUB* c : league_pair)
    if (c) entrants.push_back(c);
  for (const cmc::QUOTA& q : cmc::kQuotas) {
    std::vector<CLUB*> pool = clubs_of_nation(*q.nation, static_cast<std::size_t>(db_club_count));
    int taken = 0;
    if (!pool.empty()) {
      seed_and_shuffle_teams(pool.data(), static_cast<int16_t>(std::min<std::size_t>(pool.size(), INT16_MAX)), 1);
      for (CLUB* c : pool)
        if (taken < q.count && !entered(c)) {
          entrants.push_back(c);
          ++taken;
        }
    }
  }
  // Groups are cut from the list in blocks of four. Unshuffled, the first would hold the league
  // pair and two Mexican clubs.
  if (!entrants.empty()) shuffle_pointers(entrants.data(), static_cast<int16_t>(entrants.size()));
}
