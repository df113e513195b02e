/*
 * Picks the Belgian Cup's 112 clubs and gives the dates and sizes of its eight rounds. The list is
 * built from the lowest division up, because the round rows take their new clubs from fixed places
 * in it. When clubs are missing the edition is still played, with empty places at the end of the
 * list.
 */
#include "comp/cups/bel_fa_cup.h"

#include "comp/cup.h"
#include "comp/leagues/bel_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kBelCupSource = "bel_fa_cup";
constexpr int kBelCupCandidates = 150;
constexpr int kBelCupFourthClubs = 44;
constexpr int16_t kBelCupPens = CUP_RULE_PENALTIES;
constexpr int16_t kBelCupAetPens = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// New clubs come in by place: round 1 takes 76 from place 0 (44 fourth-division clubs and 32
// more), round 2 joins its 38 winners with 18 from place 76, and round 4 joins 14 winners with 18
// from place 94, which ends at 112. A division of another size shifts the clubs behind it into
// other places.
const NAT_CUP_ROW kBelCupRounds[8] = {
    {6, AUG, ENG_SUN, 12, AUG, ENG_SAT, EVE, 0, 30, 76, 38, 76, 0, 1, 0, 0, kBelCupPens, 0, 4, 0, 0, 0},
    {13, AUG, ENG_SUN, 19, AUG, ENG_SAT, EVE, 0, 40, 56, 28, 18, 76, 1, 0, 0, kBelCupAetPens, 0, 4, 0, 0, 0},
    {20, AUG, ENG_SUN, 26, AUG, ENG_SAT, EVE, 0, 50, 28, 14, 0, 0, 1, 0, 0, kBelCupAetPens, 0, 4, 0, 0, 0},
    {27, AUG, ENG_SUN, 5, NOV, ENG_SUN, EVE, 0, 60, 32, 16, 18, 94, 1, 0, 0, kBelCupAetPens, 0, 4, 0, -1, 0},
    {6, NOV, ENG_MON, 29, NOV, ENG_WED, EVE, 0, 70, 16, 8, 0, 0, 1, 0, 0, kBelCupAetPens, 0, 4, 0, -1, 0},
    {30, NOV, ENG_THU, 24, JAN, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kBelCupAetPens, 0, 6, 0, -1, 0},
    {25, JAN, ENG_THU, 28, MAR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 14, 0, 0, kBelCupAetPens, 6, 0, -1, 0},
    {12, APR, ENG_THU, 27, MAY, ENG_SUN, EVE, 4, 150, 2, 1, 0, 0, 1, 6, 0, kBelCupAetPens, 0, 6, 0, -1, 0},
};

bool bel_cup_third_division(int32_t d) {
  return d != -1 &&
         (d == idx::BELGIAN_THIRD_DIVISION || d == idx::BELGIAN_THIRD_DIVISION_A || d == idx::BELGIAN_THIRD_DIVISION_B);
}
}  // namespace

BEL_FA_CUP::BEL_FA_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kBelCupSource, 800000, BEL_CUP_BODY, 4, 3) {
  // Set before construct() so that it holds while the edition is built. construct() is called from
  // this body because virtual calls made in a base constructor would not reach this class's
  // overrides.
  ranks_entrants = true;
  construct();
}

bool BEL_FA_CUP::world_has_entrants() { return eng_division_has_clubs(idx::BELGIAN_FIRST_DIVISION); }

std::unique_ptr<STAGE_CALENDAR> BEL_FA_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kBelCupRounds, 8, year);
  return table;
}

bool BEL_FA_CUP::choose_entrants() {
  const int32_t end = db_club_count - db_nation_club_count;
  NAT_ENTRANTS list;
  list.capacity = kBelCupFourthClubs;
  std::vector<CLUB*> candidates;
  for (int32_t c = 0; c < end && static_cast<int>(candidates.size()) < kBelCupCandidates; ++c)
    if (bel_fourth_division(db_clubs[c].division) && db_clubs[c].nation == idx::BELGIUM) candidates.push_back(&db_clubs[c]);
  // Fewer candidates are reported by the shuffle; the cup is played with the list it has.
  list.add_seeded(candidates, kBelCupFourthClubs, kBelCupFourthClubs, 0);
  list.capacity = BEL_CUP_CLUBS;
  for (int32_t c = 0; c < end; ++c)
    if (bel_cup_third_division(db_clubs[c].division)) list.add(&db_clubs[c], 0);
  for (const int32_t division : {idx::BELGIAN_SECOND_DIVISION, idx::BELGIAN_FIRST_DIVISION})
    for (int32_t c = 0; c < end && !list.full(); ++c)
      if (division != -1 && db_clubs[c].division == division) list.add(&db_clubs[c], 0);
  // Clubs and seeds are padded together so that each place keeps its own seed; a null club marks
  // an empty place.
  if (list.clubs.size() < static_cast<std::size_t>(BEL_CUP_CLUBS)) {
    report_failure(kBelCupSource, __LINE__, "the Belgian Cup has fewer than 112 clubs");
    list.clubs.resize(BEL_CUP_CLUBS, nullptr);
    list.seeds.resize(BEL_CUP_CLUBS, 0);
  }
  set_seeded_entrants(list);
  return true;
}
