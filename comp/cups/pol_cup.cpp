/*
 * Builds a cup edition from a list of 80 entries and a fixed table of seven rounds.
 * select_entrants lays the clubs out in blocks, choose_entrants hands the list to the base class
 * when it is full, and get_calendar dates the rounds for the edition's year. The table names a
 * round's newcomers by their count and first place in the list, so the order of the blocks and the
 * table must change together.
 */
#include "comp/cups/pol_cup.h"

#include <utility>

#include "comp/comp_util.h"
#include "comp/leagues/pol_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kPolCupSource = "pol_cup";
constexpr int32_t kPolCupPot = 600000;
constexpr int kPolCupLowerLimit = 70;
constexpr int16_t kPolCupDecider = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kPolCupSeeded = CUP_RULE_SEEDED | kPolCupDecider;
// After the dates come the round's clubs, ties, newcomers and the first newcomer's place. 64
// newcomers from place 0 play 32 ties, the 32 winners play 16, and those 16 winners meet 16
// newcomers from place 64, which uses up the 80 entries. Two-legged rounds carry their deciding
// rules one column later than single matches.
const NAT_CUP_ROW kPolCupRounds[7] = {
    {6, AUG, ENG_FRI, 9, AUG, ENG_WED, EVE, 0, 10, 64, 32, 64, 0, 1, 0, 0, kPolCupSeeded, 0, 4, 0, -1, 0},
    {11, AUG, ENG_FRI, 13, SEP, ENG_WED, EVE, 0, 20, 32, 16, 0, 0, 1, 0, 0, kPolCupDecider, 0, 4, 0, -1, 0},
    {15, SEP, ENG_FRI, 23, SEP, ENG_SAT, AFT, 0, 30, 32, 16, 16, POL_CUP_FIRST_DIVISION_PLACE, 1, 0, 0, kPolCupSeeded, 0,
     4, CUP_DRAW_HIGHER_SEED_AT_HOME, -1, 0},
    {29, SEP, ENG_FRI, 8, NOV, ENG_WED, EVE, 0, 40, 16, 8, 0, 0, 2, 14, 0, 0, kPolCupDecider, 4, 0, -1, 0},
    {3, MAR, ENG_FRI, 14, MAR, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 2, 14, 0, 0, kPolCupDecider, 4, 0, -1, 0},
    {1, APR, ENG_FRI, 11, APR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 7, 0, 0, kPolCupDecider, 6, 0, -1, 0},
    {19, APR, ENG_THU, 16, MAY, ENG_TUE, EVE, 0, 150, 2, 1, 0, 0, 2, 7, 0, 0, kPolCupDecider, 6, 0, -1, 0},
};
}  // namespace

POL_CUP::POL_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kPolCupSource, kPolCupPot, POL_BODY, 6, 3) {
  // Set before construct(), which is called from this body so that virtual calls made in it reach
  // this class's overrides.
  ranks_entrants = true;
  construct();
}

bool POL_CUP::world_has_entrants() { return eng_division_has_clubs(idx::POLISH_FIRST_DIVISION); }

void POL_CUP::promoted_to_head(NAT_ENTRANTS& entrants, int first, int32_t previous) {
  const int end = static_cast<int>(entrants.clubs.size());
  // An empty block or a division that does not exist (a negative index) leaves the list as it is.
  if (first < 0 || first >= end || previous < 0) return;
  // From the last place to the first, each promoted club changes places with the block's
  // next head place; promoted clubs already at the head stay there.
  auto promoted = [&](int i) { return entrants.clubs[static_cast<std::size_t>(i)]->previous_division == previous; };
  int head = first;
  while (head < end && promoted(head)) ++head;
  // With a block at places 64 to 68 and promoted clubs at 66 and 68, place 68 swaps with 64, then
  // 66 with 65, and the loop ends because i is no longer above head.
  for (int i = end - 1; i > head; --i) {
    if (!promoted(i)) continue;
    std::swap(entrants.clubs[static_cast<std::size_t>(i)], entrants.clubs[static_cast<std::size_t>(head)]);
    // Seeds are matched to clubs by place, so both lists make the same exchange.
    std::swap(entrants.seeds[static_cast<std::size_t>(i)], entrants.seeds[static_cast<std::size_t>(head)]);
    ++head;
    while (head < i && promoted(head)) ++head;
  }
}

NAT_ENTRANTS POL_CUP::select_entrants() {
  NAT_ENTRANTS entrants;
  entrants.capacity = POL_CUP_CLUBS;
  entrants.add_seeded(POL_FIRST::lower_pool(kPolCupLowerLimit), POL_CUP_LOWER_CLUBS, POL_CUP_LOWER_CLUBS, 3);
  const int32_t end = db_club_count - db_nation_club_count;
  for (int32_t c = 0; c < end && !entrants.full(); ++c)
    if (idx::POLISH_SECOND_DIVISION >= 0 && db_clubs[c].division == idx::POLISH_SECOND_DIVISION)
      entrants.add(&db_clubs[c], 2);
  const int first_division_place = static_cast<int>(entrants.clubs.size());
  for (int32_t c = 0; c < end && !entrants.full(); ++c)
    if (idx::POLISH_FIRST_DIVISION >= 0 && db_clubs[c].division == idx::POLISH_FIRST_DIVISION)
      entrants.add(&db_clubs[c], 1);
  // The block starts at 64 only when 44 lower clubs and 20 of the second division came before it;
  // after a shorter list the fixed place would point inside or past the block.
  if (first_division_place == POL_CUP_FIRST_DIVISION_PLACE)
    promoted_to_head(entrants, POL_CUP_FIRST_DIVISION_PLACE, idx::POLISH_SECOND_DIVISION);
  return entrants;
}

bool POL_CUP::choose_entrants() {
  const NAT_ENTRANTS entrants = select_entrants();
  if (static_cast<int>(entrants.clubs.size()) != POL_CUP_CLUBS) {
    report_failure(kPolCupSource, __LINE__, "the Polish FA Cup needs 80 clubs");
    return false;
  }
  set_seeded_entrants(entrants);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> POL_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kPolCupRounds, 7, year);
  return table;
}
