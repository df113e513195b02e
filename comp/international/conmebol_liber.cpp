/*
 * Runs the 32-club group cup whose field is named from outside: the seeding marks clubs through
 * european_comp, and choose_entrants collects those carrying this cup's record_id. The marks must
 * therefore be renewed between editions before the next choice is made. When the winners are
 * recorded, the knock-out's winner is also passed on to the world club cup.
 */
#include "comp/international/conmebol_liber.h"

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/conmebol_seeding.h"
#include "comp/cup.h"
#include "comp/international/club_cups.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace lib {
using namespace eng_cal;
constexpr int32_t H = VENUE_FLAG_HOME;
constexpr int16_t kFirstLeg = CUP_RULE_NO_AWAY_GOALS, kSecondLeg = CUP_RULE_PENALTIES;
const NAT_ROUND_ROW kRounds[6] = {{25, FEB, NC_WED, EVE, -1}, {4, MAR, NC_WED, EVE, -1}, {11, MAR, NC_WED, EVE, -1},
                                  {18, MAR, NC_WED, EVE, -1}, {25, MAR, NC_WED, EVE, -1}, {1, APR, NC_WED, EVE, -1}};
// A winner's share of the pot: -1.
const NAT_CUP_ROW kKnockout[4] = {
    {2, APR, NC_THU, 15, APR, NC_WED, EVE, H, 20, 16, 8, 16, 0, 2, 14, 0, kFirstLeg, kSecondLeg, 7, 0, -1, 0},
    {30, APR, NC_THU, 20, MAY, NC_WED, EVE, H, ROUND_QUARTER_FINAL, 8, 4, 0, 0, 2, 7, 0, kFirstLeg, kSecondLeg, 8, 0, -1, 0},
    {28, MAY, NC_THU, 16, JUL, NC_WED, EVE, H, ROUND_SEMI_FINAL, 4, 2, 0, 0, 2, 7, 0, kFirstLeg, kSecondLeg, 8, 0, -1, 0},
    {24, JUL, NC_THU, 12, AUG, NC_WED, EVE, H, ROUND_FINAL, 2, 1, 0, 0, 2, 14, 0, kFirstLeg, kSecondLeg, 8, 0, 2000000,
     800000},
};
// Group winners and runners-up, group by group.
const NC_PLACE kKnockoutPlaces[16] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1},
                                      {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}, {6, 1}, {7, 0}, {7, 1}};
// The bands hold 1, 1, 2, 4, 8, 8 and 8 clubs, 32 in all, each showing its best place: ranks 9 to
// 16 all read 9.
const uint8_t kExpected[32] = {1,  2,  3,  3,  5,  5,  5,  5,  9,  9,  9,  9,  9,  9,  9,  9,
                               17, 17, 17, 17, 17, 17, 17, 17, 25, 25, 25, 25, 25, 25, 25, 25};

// Several entries depend on the group count. Eight groups put the knock-out in stage 7, hence
// record_stage7_winners, and two clubs through from each make the 16 knock-out places. In the last
// outcome row the first two of a group get 9, the third 17 and the fourth 25.
const CLUB_GROUP_TABLE kTable{
    "conmebol_liber", 8, 8, 2, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0}, 2, 7, 2, 7, 3,
    15, JAN, -1, 1, 2000000, 1, false, ROUND_FIRST_NAMED_STAGE, JAN, kRounds, 6, nullptr, kKnockout, 4, JAN, false,
    kKnockoutPlaces, 16, kExpected, {{17, 17, 17, 25}, {17, 17, 17, 25}, {9, 9, 17, 25}}, 20, 40, 4,
    "{}<%s - Team Name(e.g.Ajax)>{} through to second round", record_stage7_winners};
}  // namespace lib

const CLUB_GROUP_TABLE& CONMEBOL_LIBER::table() { return lib::kTable; }

CONMEBOL_LIBER::CONMEBOL_LIBER(int16_t year, COMP_RECORD* record) : CLUB_GROUP_CUP(year, record, lib::kTable) {
  // A loaded edition keeps the places the save holds: choosing again at load (in a new
  // year before the edition rolls over) would take the next edition's choice early.
  if (conmebol_seeding && !from_save()) conmebol_seeding->update_season(0);
}

// The order matters: old marks are cleared first, or last year's clubs would be collected again,
// and the seeding runs only after the base has moved to the new edition.
void CONMEBOL_LIBER::next_edition() {
  // Last edition's clubs leave the cup, so the seeding can name this year's.
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].european_comp == record_id) db_clubs[i].european_comp = -1;
  CLUB_GROUP_CUP::next_edition();
  if (conmebol_seeding) conmebol_seeding->update_season(0);
}

void CONMEBOL_LIBER::choose_entrants() {
  // A club the seeding named that the full field or the entry rules leave out plays no
  // continental competition this year.
  for (int32_t i = 0; i < db_club_count; ++i) {
    if (db_clubs[i].european_comp != record_id) continue;
    // Clubs are taken in club-table order until the field is full. With 32 already listed, a
    // further marked club loses its mark instead of entering.
    if (entrants.size() < static_cast<std::size_t>(field_size()) && cgc_can_enter(db_clubs[i]))
      entrants.push_back(&db_clubs[i]);
    else
      db_clubs[i].european_comp = -1;
  }
  // The marks were read in table order, so the shuffle is what mixes the blocks of four that
  // become groups.
  if (!entrants.empty()) shuffle_pointers(entrants.data(), static_cast<int16_t>(entrants.size()));
}

void CONMEBOL_LIBER::hand_winner_to_world_club_cup(CUP& cup, CLUB& winner) {
  // Both places are needed below, as the winner may go into index 0 or 1.
  if (!cup.cup_teams || cup.team_count < 2) return;
  const auto south_american = [](int32_t club) {
    return is_key_record(idx::SOUTH_AMERICA, cgc_club_continent(club_at(club)));
  };
  const int place = south_american(cup.cup_teams[0].club) ? 0 : 1;
  // If the cup does not take the club, its statistics and ranking are left as they were.
  if (!hand_club_into_cup(cup, winner, place, 0, -1)) return;
  if (cup.stats) cup.stats->start_new_edition(0);
  cup.rank_teams();
}

void CONMEBOL_LIBER::record_winners() {
  CLUB_GROUP_CUP::record_winners();
  // The cast gives null when the knock-out stage does not exist, as in an edition refused for too
  // few clubs, and then nothing is handed on.
  CUP* knockout = dynamic_cast<CUP*>(get_stage(knockout_stage()));
  CUP* world = dynamic_cast<CUP*>(comp_object(idx::WORLD_CLUB_CUP));
  if (!knockout || !world || !knockout->cup_teams) return;
  for (int i = 0; i < knockout->team_count; ++i)
    if (knockout->cup_teams[i].status == CUP_TEAM_WINNER) {
      if (CLUB* winner = club_at(knockout->cup_teams[i].club)) hand_winner_to_world_club_cup(*world, *winner);
      return;
    }
}
