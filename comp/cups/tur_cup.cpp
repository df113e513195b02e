/*
 * Sorts the world's clubs into places by the division they played in last season and gives the
 * seven rounds their dates. choose_entrants asks select_entrants for the 64-place list and passes
 * it on to the shared cup only when no place is empty. The order of that list decides in which
 * round a club enters, so the places and the rows of the round table have to be changed together.
 */
#include "comp/cups/tur_cup.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kTurCupSource = "tur_cup";
constexpr int32_t kTurCupPot = 600000;
constexpr int8_t kTurCupWeight = 20;
// Both pools may hold more clubs than the cup takes (30 for 16 places, 50 for 30), which gives the
// shuffle and the sort a choice. Clubs that come after a full pool in database order are not
// considered.
constexpr int kTurCupLowerLimit = 30;
constexpr int kTurCupSecondLimit = 50;
constexpr uint8_t kTurCupLowerLevel = 2, kTurCupLevel = 1;
constexpr int16_t kTurCupRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int32_t kTurCupNeutral = 4;
// The fourth round's losers take a share of their own and its winners none.
const NAT_CUP_ROW kTurCupRounds[7] = {
    {17, OCT, ENG_TUE, 25, OCT, ENG_WED, EVE, 0, 10, 36, 18, 36, 0, 1, 0, 0, kTurCupRules, 0, 4, 0, -1, 0},
    {31, OCT, ENG_TUE, 8, NOV, ENG_WED, EVE, 0, 20, 28, 14, 10, 36, 1, 0, 0, kTurCupRules, 0, 4, 0, -1, 0},
    {5, DEC, ENG_TUE, 13, DEC, ENG_WED, EVE, 0, 30, 32, 16, 18, 46, 1, 0, 0, kTurCupRules, 0, 4, 0, -1, 0},
    {9, JAN, ENG_TUE, 17, JAN, ENG_WED, EVE, 0, 40, 16, 8, 0, 0, 1, 0, 0, kTurCupRules, 0, 4, 0, 0, 3000},
    {10, JAN, ENG_WED, 31, JAN, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kTurCupRules, 0, 6, 0, -1, 0},
    {6, FEB, ENG_TUE, 14, FEB, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 1, 0, 0, kTurCupRules, 0, 6, 0, -1, 0},
    {15, FEB, ENG_THU, 2, MAY, ENG_WED, EVE, kTurCupNeutral, 150, 2, 1, 0, 0, 1, 0, 0, kTurCupRules, 0, 6, 0, -1, 0},
};

// A negative record index is refused first; otherwise a division absent from the world would match
// a club whose own division is negative too.
bool tur_is(int32_t division, int32_t record) { return record >= 0 && division == record; }

// A club counts as second level whether its record names the division itself or one of its five
// groups.
bool tur_second_level(int32_t division) {
  if (tur_is(division, idx::TURKISH_SECOND_DIVISION)) return true;
  for (int32_t g : {idx::TURKISH_SECOND_DIVISION_GROUP_1, idx::TURKISH_SECOND_DIVISION_GROUP_2,
                    idx::TURKISH_SECOND_DIVISION_GROUP_3, idx::TURKISH_SECOND_DIVISION_GROUP_4,
                    idx::TURKISH_SECOND_DIVISION_GROUP_5})
    if (tur_is(division, g)) return true;
  return false;
}

// Last season's second-division clubs, best first: a club with a previous division first,
// then by that division's standing and index, then by its place (unset last).
bool tur_cup_second_before(const CLUB* a, const CLUB* b) {
  const COMP_RECORD* da = comp_at(a->previous_division);
  const COMP_RECORD* db = comp_at(b->previous_division);
  if ((da != nullptr) != (db != nullptr)) return da != nullptr;
  if (da && db) {
    if (da->reputation != db->reputation) return da->reputation > db->reputation;
    // Unequal ids settle equal reputations, so the places below are compared only within one
    // division or between two clubs that have none.
    if (da->id != db->id) return da->id > db->id;
  }
  // A place of 0 counts as 256, so places 3, 0 and 1 sort as 1, 3, 0.
  auto place = [](const CLUB* c) { return c->last_position == 0 ? 256 : int{c->last_position}; };
  return place(a) < place(b);
}
}  // namespace

TUR_CUP::TUR_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kTurCupSource, kTurCupPot, TUR_CUP_BODY, 7, 3) {
  // The weight is set before construct(), which runs in this body because virtual calls here
  // already reach this class's overrides.
  weight = kTurCupWeight;
  construct();
}

int TUR_CUP::setup_edition() {
  weight = kTurCupWeight;
  return NAT_CUP::setup_edition();
}

bool TUR_CUP::world_has_entrants() { return eng_division_has_clubs(idx::TURKISH_FIRST_DIVISION); }

NAT_ENTRANTS TUR_CUP::select_entrants() {
  NAT_ENTRANTS list;
  list.capacity = TUR_CUP_CLUBS;
  list.clubs.assign(TUR_CUP_CLUBS, nullptr);
  // Every place starts at level 1 and without a club; the lower clubs' places are changed to level
  // 2 below, and a null left at the end marks a gap.
  list.seeds.assign(TUR_CUP_CLUBS, kTurCupLevel);
  std::vector<CLUB*> lower, second;
  int first_at = TUR_CUP_CLUBS - 1;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    const int32_t before = club->previous_division;
    // The order of the cases matters. A club now in the lower division but second level last
    // season falls to the second case, while one that came down from the first division is taken
    // as a lower club. A club whose pool is full is dropped and not tried in the next case.
    if (tur_is(before, idx::TURKISH_LOWER_DIVISION) ||
        (tur_is(club->division, idx::TURKISH_LOWER_DIVISION) && !tur_second_level(before))) {
      if (static_cast<int>(lower.size()) < kTurCupLowerLimit) lower.push_back(club);
    } else if (tur_second_level(before)) {
      if (static_cast<int>(second.size()) < kTurCupSecondLimit) second.push_back(club);
    } else if (tur_is(before, idx::TURKISH_FIRST_DIVISION) && first_at >= TUR_CUP_CLUBS - TUR_CUP_FIRST_CLUBS) {
      list.clubs[static_cast<std::size_t>(first_at--)] = club;
    }
  }
  // The framework's shuffle reports a short list itself.
  seed_and_shuffle_teams(lower.data(), static_cast<int16_t>(lower.size()), TUR_CUP_LOWER_CLUBS);
  // With twelve lower clubs, places 12 to 15 stay null and choose_entrants refuses the list.
  for (int i = 0; i < TUR_CUP_LOWER_CLUBS && i < static_cast<int>(lower.size()); ++i) {
    list.clubs[static_cast<std::size_t>(i)] = lower[static_cast<std::size_t>(i)];
    list.seeds[static_cast<std::size_t>(i)] = kTurCupLowerLevel;
  }
  std::stable_sort(second.begin(), second.end(), tur_cup_second_before);
  // The best of them enters last, in the second round.
  const int last_second = TUR_CUP_LOWER_CLUBS + TUR_CUP_SECOND_CLUBS - 1;
  // The last place is 16 + 30 - 1 = 45: the best club goes there and the thirtieth to place 16.
  // Places 16 to 35 then play the first round and 36 to 45 wait for the second.
  for (int i = 0; i < TUR_CUP_SECOND_CLUBS && i < static_cast<int>(second.size()); ++i)
    list.clubs[static_cast<std::size_t>(last_second - i)] = second[static_cast<std::size_t>(i)];
  return list;
}

bool TUR_CUP::choose_entrants() {
  const NAT_ENTRANTS list = select_entrants();
  // The rounds take their new clubs from fixed places: a list with an empty place would
  // leave a tie without a side, so the edition does not start and ends without a winner.
  if (std::find(list.clubs.begin(), list.clubs.end(), nullptr) != list.clubs.end()) {
    report_failure(kTurCupSource, __LINE__, "the Turkish Cup needs 16 lower, 30 second-division and 18 first-division clubs");
    return false;
  }
  set_seeded_entrants(list);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> TUR_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  // The rows have to chain: 36 clubs play 18 ties, 18 winners and 10 new clubs make 28, 14 winners
  // and 18 new clubs make 32, and from there the field halves down to the final.
  table->cup_rounds = nat_cup_rounds(kTurCupRounds, 7, year);
  return table;
}
