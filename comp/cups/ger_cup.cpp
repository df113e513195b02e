/*
 * Fills 64 places with a block of 28 amateur and regional clubs followed by the two professional
 * divisions, and marks each club with a seed for the draw. The six rounds take the whole list at
 * the start and halve it from there. Home advantage is decided separately, from a club's present
 * division and not from its seed.
 */
#include "comp/cups/ger_cup.h"

#include "comp/cup.h"
#include "comp/leagues/ger_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kGerCupSource = "ger_cup";
constexpr uint8_t kGerCupCupBody = 14;
constexpr int kGerCupRelegatedBlock = 4;
constexpr int kGerCupAmateurBlock = 28;
constexpr int kGerCupCandidates = 100;
constexpr int kGerCupCandidatesNeeded = 24;
constexpr int16_t kGerCupSeeded = CUP_RULE_SEEDED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kGerCupPlain = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kGerCupHome = CUP_DRAW_STRONGER_AT_HOME;
const NAT_CUP_ROW kGerCupRounds[6] = {
    {10, JUL, ENG_SAT, 26, AUG, ENG_SAT, AFT, 0, 10, 64, 32, 64, 0, 1, 0, 0, kGerCupSeeded, 0, 4, kGerCupHome, -1, 0},
    {27, AUG, ENG_SUN, 8, NOV, ENG_WED, EVE, 0, 20, 32, 16, 0, 0, 1, 0, 0, kGerCupSeeded, 0, 4, kGerCupHome, -1, 0},
    {12, NOV, ENG_SUN, 29, NOV, ENG_WED, EVE, 0, 30, 16, 8, 0, 0, 1, 0, 0, kGerCupSeeded, 0, 4, kGerCupHome, -1, 0},
    {30, NOV, ENG_THU, 20, DEC, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kGerCupPlain, 0, 4, kGerCupHome, -1, 0},
    {21, DEC, ENG_THU, 7, FEB, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 1, 0, 0, kGerCupPlain, 0, 6, kGerCupHome, -1, 0},
    {8, FEB, ENG_THU, 26, MAY, ENG_SAT, AFT, 4, 150, 2, 1, 0, 0, 1, 0, 0, kGerCupPlain, 0, 6, 0, -1, 0},
};
}  // namespace

GER_CUP::GER_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kGerCupSource, 1000000, kGerCupCupBody, 6, 3) {
  ranks_entrants = true;
  construct();
}

bool GER_CUP::world_has_entrants() { return eng_division_has_clubs(idx::GERMAN_FIRST_DIVISION); }

bool GER_CUP::professional(const CLUB* club) {
  return club && (club->division == idx::GERMAN_FIRST_DIVISION || club->division == idx::GERMAN_SECOND_DIVISION);
}

// Exactly one professional club in the pair gives the other club the home match, whichever side it
// was drawn on. A promoted second-division club is seeded as an amateur but counts as professional
// here, so it gains nothing against a first-division club. With a missing club the result is
// nullptr in each case.
CLUB* GER_CUP::higher_seed(const CLUB* a, const CLUB* b) {
  const bool pa = professional(a), pb = professional(b);
  if (pa == pb) return nullptr;
  return const_cast<CLUB*>(pa ? b : a);
}

std::unique_ptr<STAGE_CALENDAR> GER_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kGerCupRounds, 6, year);
  return table;
}

bool GER_CUP::choose_entrants() {
  const int32_t end = db_club_count - db_nation_club_count;
  NAT_ENTRANTS list;
  list.capacity = GER_CUP_CLUBS;
  std::vector<CLUB*> candidates;
  int relegated = 0;
  for (int32_t c = 0; c < end; ++c) {
    CLUB* club = &db_clubs[c];
    const bool regional = club->division == idx::GERMAN_REGIONAL && club->group != -1;
    const bool lower = club->nation == idx::GERMANY && club->division == idx::A_LOWER_DIVISION;
    // Reserve sides are left out, as are regional clubs without a group.
    if ((!regional && !lower) || nat_is_b_team(club)) continue;
    // Last season's relegated second-division clubs come first.
    if (club->previous_division == idx::GERMAN_SECOND_DIVISION && relegated < kGerCupRelegatedBlock) {
      // These clubs skip the draw. After four of them, a further relegated club joins the
      // candidates like any other.
      list.add(club, GER_CUP_AMATEUR);
      ++relegated;
    } else if (static_cast<int>(candidates.size()) < kGerCupCandidates) {
      candidates.push_back(club);
    }
  }
  // The capacity drops to 28 while drawn clubs are added, so four relegated clubs leave 24 places.
  // It then returns to 64, which leaves 36 for the professional divisions.
  list.capacity = kGerCupAmateurBlock;
  list.add_seeded(candidates, kGerCupCandidatesNeeded, kGerCupAmateurBlock, GER_CUP_AMATEUR);
  list.capacity = GER_CUP_CLUBS;
  for (int32_t c = 0; c < end; ++c) {
    CLUB* club = &db_clubs[c];
    if (club->division != idx::GERMAN_SECOND_DIVISION) continue;
    // Clubs that came up from below count as amateurs in the draw. With four of them and 18 clubs
    // in each professional division, the seeds balance: 28 + 4 = 32 amateurs against 14 + 18 = 32
    // professionals. An unknown previous division counts as professional.
    const bool from_below = club->previous_division != -1 && club->previous_division != idx::GERMAN_FIRST_DIVISION &&
                            club->previous_division != idx::GERMAN_SECOND_DIVISION;
    list.add(club, from_below ? GER_CUP_AMATEUR : GER_CUP_PROFESSIONAL);
  }
  for (int32_t c = 0; c < end && !list.full(); ++c)
    if (db_clubs[c].division == idx::GERMAN_FIRST_DIVISION) list.add(&db_clubs[c], GER_CUP_PROFESSIONAL);
  if (static_cast<int>(list.clubs.size()) != GER_CUP_CLUBS) {
    report_failure(kGerCupSource, __LINE__, "the German Cup needs 64 clubs");
    return false;
  }
  set_seeded_entrants(list);
  return true;
}
