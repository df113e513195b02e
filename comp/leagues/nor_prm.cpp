/*
 * Runs the top division and, at its season change, the movement of clubs through all the Norwegian
 * levels. The calendar is put together from fixed rows and two pairs of rounds worked out around
 * the May holidays, which the first division uses too. next_edition settles the exchange between
 * the two divisions, then the exchange with the second division's groups, then the make-up of the
 * groups. Only after that do the new editions start, because their tables depend on each club's
 * division link.
 */
#include "comp/leagues/nor_prm.h"

#include <algorithm>

#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"

namespace {
using namespace eng_cal;
constexpr const char* kNorPrmSource = "nor_prm";
// Indexes into kNorPrmSlots, with -1 for a round without extra match slots.
constexpr int8_t kNorNoSlot = -1, kNorSaturday = 0;
// A round marked to carry a Saturday afternoon match slot too.
const NAT_SLOT_SET kNorPrmSlots[1] = {{1, {{ENG_SAT, AFT}}}};
constexpr int8_t kNorPrmSlotKind = 1;

NAT_DIVISION_RULES nor_prm_rules() {
  return {{kNorPrmSource, 14, 0, 0, 2, nullptr, &idx::NORWEGIAN_FIRST_DIVISION, true, false, -1, -1, 50000, 0, 0, false},
          NOR_LEAGUE_BODY, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

constexpr NAT_ROUND_ROW nor_sun(int8_t d, int8_t m, int8_t slots = kNorNoSlot) { return {d, m, ENG_SUN, AFT, slots}; }
// The row is still dated on the Sunday; the mark only adds the Saturday afternoon slot to that
// round.
constexpr NAT_ROUND_ROW nor_sat(int8_t d, int8_t m) { return nor_sun(d, m, kNorSaturday); }
constexpr NAT_ROUND_ROW nor_wed(int8_t d, int8_t m) { return {d, m, ENG_WED, EVE, kNorNoSlot}; }

void nor_append(std::vector<NAT_ROUND_ROW>& rows, std::initializer_list<NAT_ROUND_ROW> more) {
  rows.insert(rows.end(), more.begin(), more.end());
}
}  // namespace

// Gives two rounds in date order around 1 May, keeping them at least two days apart. With the
// Sunday on 3 May, three days after the eve, the rounds are 30 April and 3 May. With the Sunday on
// 1 May the gap is one day, so they become the Sunday of late April and 30 April.
void nor_may_first_pair(int year, NAT_ROUND_ROW out[2]) {
  const DATE sunday(3, MAY, year, ENG_SUN);
  const DATE eve(30, APR, year, -1);
  // The Sunday falls on the holiday's eve or the holiday itself: the pair comes earlier.
  if (sunday.days_between(eve) < 2) {
    out[0] = nor_sun(26, APR);
    out[1] = {30, APR, -1, EVE, kNorNoSlot};
  } else {
    out[0] = {30, APR, -1, EVE, kNorNoSlot};
    // The date found above is written out with no weekday, so it is used as it stands and not
    // matched to a Sunday again.
    out[1] = {static_cast<int8_t>(sunday.get_day_of_month()), static_cast<int8_t>(sunday.get_month()), -1, AFT, kNorNoSlot};
  }
}

// Works like the pair above, around 16 May. A Wednesday on 13 May is three days before it and is
// played first. A Wednesday on 15 May is too close, so 16 May comes first and the midweek round
// moves to the following week.
void nor_may_seventeenth_pair(int year, NAT_ROUND_ROW out[2]) {
  const DATE wednesday(13, MAY, year, ENG_WED);
  const DATE holiday(16, MAY, year, -1);
  if (holiday.days_between(wednesday) < 2) {
    out[0] = {16, MAY, -1, AFT, kNorNoSlot};
    out[1] = nor_wed(20, MAY);
  } else {
    out[0] = {static_cast<int8_t>(wednesday.get_day_of_month()), static_cast<int8_t>(wednesday.get_month()), -1, EVE,
              kNorNoSlot};
    out[1] = {16, MAY, -1, AFT, kNorNoSlot};
  }
}

int16_t NOR_PRM::division_size(int16_t) { return nor_prm_rules().base.clubs; }

NOR_PRM::NOR_PRM(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, nor_prm_rules(), 0) { construct(); }

int NOR_PRM::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // The twelfth plays the first division's play-off.
  bottom_playoff_places = 1;
  return 1;
}

// Even years start in early April and pause from the end of May to late July; odd years start
// later and play through June. Both lists come to 26 rounds, two meetings among 14 clubs: 5 + 8 +
// 13 and 2 + 8 + 16. A change to one part must be balanced within the same year's list.
std::vector<NAT_ROUND_ROW> NOR_PRM::rounds(int year) {
  NAT_ROUND_ROW may_first[2], may_seventeenth[2];
  nor_may_first_pair(year, may_first);
  nor_may_seventeenth_pair(year, may_seventeenth);
  const bool even = year % 2 == 0;
  std::vector<NAT_ROUND_ROW> rows;
  if (even)
    nor_append(rows, {nor_sat(5, APR), nor_wed(8, APR), nor_sat(12, APR), nor_wed(15, APR), nor_sat(19, APR)});
  else
    nor_append(rows, {nor_sat(12, APR), nor_sat(19, APR)});
  nor_append(rows, {may_first[0], may_first[1], nor_wed(6, MAY), nor_sun(10, MAY), may_seventeenth[0], may_seventeenth[1],
                    nor_sat(24, MAY), nor_sun(31, MAY)});
  if (even) {
    nor_append(rows, {nor_sat(26, JUL), nor_wed(29, JUL), nor_sat(2, AUG), nor_wed(5, AUG), nor_sat(9, AUG),
                      nor_sat(23, AUG), nor_sat(30, AUG), nor_sat(13, SEP), nor_sat(20, SEP), nor_sat(27, SEP),
                      nor_wed(30, SEP), nor_sat(4, OCT), nor_sat(18, OCT)});
  } else {
    nor_append(rows, {nor_sun(14, JUN), nor_wed(17, JUN), nor_sun(21, JUN), nor_sat(28, JUN), nor_sat(5, JUL),
                      nor_sun(12, JUL), nor_sat(26, JUL), nor_sat(2, AUG), nor_sat(9, AUG), nor_sat(23, AUG),
                      nor_sat(30, AUG), nor_sat(13, SEP), nor_sat(20, SEP), nor_sat(27, SEP), nor_sat(4, OCT),
                      nor_sun(18, OCT)});
  }
  return rows;
}

std::unique_ptr<STAGE_CALENDAR> NOR_PRM::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  const std::vector<NAT_ROUND_ROW> rows = rounds(year);
  return nat_league_calendar(rows.data(), static_cast<int>(rows.size()), year, kNorPrmSlots, kNorPrmSlotKind, 0, JAN);
}

void NOR_PRM::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // The twelfth can still stay up or go down through the play-off.
  LEAGUE::set_team_outcome(club, stage, first, second == 12 ? 11 : second, third == 12 ? 14 : third);
}

// The order matters: regroup_groups fills the groups by position in this list. An entry is -1 when
// the database lacks that group.
std::vector<int32_t> NOR_PRM::group_records() {
  return {idx::NORWEGIAN_SECOND_DIVISION_GROUP_1, idx::NORWEGIAN_SECOND_DIVISION_GROUP_2,
          idx::NORWEGIAN_SECOND_DIVISION_GROUP_3, idx::NORWEGIAN_SECOND_DIVISION_GROUP_4,
          idx::NORWEGIAN_SECOND_DIVISION_GROUP_5, idx::NORWEGIAN_SECOND_DIVISION_GROUP_6,
          idx::NORWEGIAN_SECOND_DIVISION_GROUP_7, idx::NORWEGIAN_SECOND_DIVISION_GROUP_8};
}

std::vector<CLUB*> NOR_PRM::group_clubs(bool norwegian_only) {
  const std::vector<int32_t> groups = group_records();
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB& club = db_clubs[c];
    // Clubs without a division are dropped first, because a missing group is also -1 and would
    // otherwise match them.
    if (club.division == -1 || std::find(groups.begin(), groups.end(), int32_t{club.division}) == groups.end()) continue;
    if (!norwegian_only || club.nation == idx::NORWAY) clubs.push_back(&club);
  }
  return clubs;
}

void NOR_PRM::promote_from_groups() {
  LEAGUE* first = nat_division(idx::NORWEGIAN_FIRST_DIVISION);
  if (!first) return;
  // Fewer than four are reported once and those there are go up; the first division's
  // size is checked at its next edition.
  nat_promote_from_pool(this, group_clubs(true), NOR_GROUPS_UP, idx::NORWEGIAN_FIRST_DIVISION, false, kNorPrmSource);
  if (idx::NORWEGIAN_SECOND_DIVISION_GROUP_1 != -1)
    nat_relegate_to_pool(this, {first}, idx::NORWEGIAN_SECOND_DIVISION_GROUP_1, false);
}

void NOR_PRM::regroup_groups() {
  const std::vector<int32_t> groups = group_records();
  std::vector<CLUB*> clubs = group_clubs(false);
  // Clubs beyond the groups' total capacity are left out and keep the group they have.
  if (clubs.size() > static_cast<std::size_t>(NOR_GROUP_COUNT * NOR_GROUP_CLUBS))
    clubs.resize(static_cast<std::size_t>(NOR_GROUP_COUNT * NOR_GROUP_CLUBS));
  nat_sort_by_coordinate(clubs.begin(), clubs.end(), true);
  // The groups are not played: the division link alone moves.
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    // Neighbours in the sorted list share a group: the first NOR_GROUP_CLUBS clubs go to group 1,
    // the next ones to group 2, and so on. Where the group is missing, the club keeps its old
    // link.
    const int32_t group = groups[std::min<std::size_t>(i / NOR_GROUP_CLUBS, NOR_GROUP_COUNT - 1)];
    if (group != -1) clubs[i]->division = group;
  }
}

void NOR_PRM::next_edition() {
  results_recorded = 0;
  promote_and_relegate(1);
  promote_from_groups();
  regroup_groups();
  // If the new year cannot start, the first division is not started either, though the clubs have
  // already moved.
  if (!start_next_year(false)) return;
  // Comes after all the moves because the first division counts its clubs to choose between 14 and
  // 16.
  if (LEAGUE* first = nat_division(idx::NORWEGIAN_FIRST_DIVISION)) first->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
