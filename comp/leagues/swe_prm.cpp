/*
 * Holds the top division's own rules and drives the yearly change for the Swedish leagues beneath
 * it. next_edition moves clubs between divisions first, then regroups the second division, and
 * after that starts the new editions, because the regroup needs the final set of clubs and the
 * moves read the old tables. A club's place is held in two shared fields, division and group:
 * second-division clubs share one division and differ by group. The first and second divisions are
 * looked up when needed and may be absent, and the moves have a path for that.
 */
#include "comp/leagues/swe_prm.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/leagues/swe_first.h"
#include "comp/leagues/swe_second.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kSwePrmSource = "swe_prm";
constexpr int8_t kSwePrmNoSlot = -1;
constexpr int kSweRegionPromoted = 3;

NAT_DIVISION_RULES swe_prm_rules() {
  return {{kSwePrmSource, 14, 0, 0, 2, nullptr, &idx::SWEDISH_FIRST_DIVISION, true, true, -1, -1, 50000, 0, 0, false},
          SWE_LEAGUE_BODY, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

#define SWE_PRM_SUN(d, m) {d, m, ENG_SUN, AFT, kSwePrmNoSlot}
const NAT_ROUND_ROW kSwePrmRounds[26] = {
    SWE_PRM_SUN(6, APR),  SWE_PRM_SUN(13, APR), SWE_PRM_SUN(20, APR), SWE_PRM_SUN(27, APR),
    SWE_PRM_SUN(4, MAY),  SWE_PRM_SUN(11, MAY), SWE_PRM_SUN(18, MAY), {2, JUN, ENG_TUE, EVE, kSwePrmNoSlot},
    SWE_PRM_SUN(7, JUN),  SWE_PRM_SUN(15, JUN), SWE_PRM_SUN(22, JUN), SWE_PRM_SUN(29, JUN),
    SWE_PRM_SUN(19, JUL), SWE_PRM_SUN(2, AUG),  SWE_PRM_SUN(9, AUG),  SWE_PRM_SUN(16, AUG),
    SWE_PRM_SUN(23, AUG), SWE_PRM_SUN(30, AUG), SWE_PRM_SUN(13, SEP), SWE_PRM_SUN(20, SEP),
    SWE_PRM_SUN(27, SEP), SWE_PRM_SUN(4, OCT),  SWE_PRM_SUN(18, OCT), SWE_PRM_SUN(25, OCT),
    {31, OCT, ENG_SAT, AFT, kSwePrmNoSlot},    SWE_PRM_SUN(8, NOV),
};
#undef SWE_PRM_SUN

bool swe_prm_is_regional(int32_t division) {
  // An index that was not found is also -1, so without this test a club with no division could
  // match a missing region.
  if (division == -1) return false;
  for (int32_t g : SWE_SECOND::group_records())
    if (g != -1 && g == division) return true;
  return false;
}

// Null when the competition has no object or is of another class; callers test for it.
SWE_FIRST* swe_first_division() { return dynamic_cast<SWE_FIRST*>(comp_object(idx::SWEDISH_FIRST_DIVISION)); }
SWE_SECOND* swe_second_division() { return dynamic_cast<SWE_SECOND*>(comp_object(idx::SWEDISH_SECOND_DIVISION)); }

// The regroup's cascade: each club goes to the first group that fits it well enough.
std::array<int32_t, SWE_GROUPS> swe_prm_cascade() {
  // The position in this array is the group number used throughout the regroup, and its order
  // decides ties: a club that fits two regions equally at the same threshold gets the earlier one.
  return {idx::SWEDISH_SECOND_DIVISION_NORTH,         idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND,
          idx::SWEDISH_SECOND_DIVISION_EAST_GOTALAND, idx::SWEDISH_SECOND_DIVISION_WEST_GOTALAND,
          idx::SWEDISH_SECOND_DIVISION_EAST_SVEALAND, idx::SWEDISH_SECOND_DIVISION_WEST_SVEALAND};
}
}  // namespace

int16_t SWE_PRM::division_size(int16_t) { return swe_prm_rules().base.clubs; }

SWE_PRM::SWE_PRM(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, swe_prm_rules(), 0) {
  // Divisions and groups are rewritten before construct runs, so the edition is built on the
  // joined layout.
  join_second_division_groups();
  construct();
}

int SWE_PRM::join_second_division_groups() {
  if (idx::SWEDISH_SECOND_DIVISION < 0) return 0;
  int moved = 0;
  // The last db_nation_club_count entries of db_clubs are left out of this and the other club
  // scans here.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB& club = db_clubs[c];
    if (club.division == -1) continue;
    if (swe_prm_is_regional(club.division)) {
      // The region has to be copied before division is overwritten, or it would be lost. A second
      // run finds no regional divisions left, so it does not disturb the groups.
      club.group = club.division;
      club.division = idx::SWEDISH_SECOND_DIVISION;
      ++moved;
    } else if (club.nation == idx::SWEDEN && idx::SWEDISH_LOWER_DIVISION >= 0 &&
               club.division != idx::SWEDISH_PREMIER_DIVISION && club.division != idx::SWEDISH_FIRST_DIVISION &&
               club.division != idx::SWEDISH_SECOND_DIVISION && club.division != idx::SWEDISH_LOWER_DIVISION) {
      club.division = idx::SWEDISH_LOWER_DIVISION;
      ++moved;
    }
  }
  return moved;
}

int SWE_PRM::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // Set after the base call, so that the base setup cannot overwrite it.
  bottom_playoff_places = 1;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> SWE_PRM::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kSwePrmRounds, 26, year, nullptr, 0, 0, JAN) : nullptr;
}

// Bytes 12, 12, 12 are stored as 12, 10, 13. Those are the values the play-off later gives an
// upper club for 1 and 2, so the range narrows to one of them once it is decided.
void SWE_PRM::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // The twelfth can still stay up or go down through the play-off.
  LEAGUE::set_team_outcome(club, stage, first, second == 11 || second == 12 ? 10 : second,
                           third == 11 || third == 12 ? 13 : third);
}

void SWE_PRM::promote_and_relegate(int) {
  SWE_FIRST* first = swe_first_division();
  store_positions();
  // The premier positions are stored even when there is no first division to exchange clubs with.
  if (!first) return;
  first->store_positions();
  move_clubs_between(this, first, 1, 1, -1, -1);
  SWE_SECOND* second = swe_second_division();
  if (!second) return;
  // Group tables that were not built come back null and are skipped, here and in the loop below.
  std::array<LEAGUE*, SWE_GROUPS> groups = second->group_tables();
  for (LEAGUE* group : groups)
    if (group) group->store_positions();
  // The first division's relegated pair with the promoted of whichever group holds them.
  for (LEAGUE* group : groups)
    if (group) move_clubs_between(first, group, 1, 1, -1, -1);
}

void SWE_PRM::exchange_with_lower_pool(SWE_SECOND* second) {
  if (second) {
    const COMP_RECORD* division = second->record();
    // The play-off is looked up only once the second division has reached that stage.
    auto* playoff = second->last_stage >= SWE_RELEGATION_PLAYOFF
                        ? dynamic_cast<CUP*>(second->get_stage(SWE_RELEGATION_PLAYOFF))
                        : nullptr;
    for (int t = 0; playoff && playoff->cup_teams && t < playoff->team_count; ++t) {
      // A winner already in the second division keeps its place, so just the winners from below
      // change division.
      CLUB* club = playoff->team_club(t);
      if (club && playoff->cup_teams[t].status == CUP_TEAM_WINNER && club->division != second->record_id)
        change_club_division(club, division, 1);
    }
    const std::array<LEAGUE*, SWE_GROUPS> groups = second->group_tables();
    nat_relegate_to_pool(this, std::vector<LEAGUE*>(groups.begin(), groups.end()), idx::SWEDISH_LOWER_DIVISION, true);
    // Entries may be unset or out of range, so each id is checked before it is turned into a club.
    for (int32_t id : second->promoted_from_lower)
      if (CLUB* club = id >= 0 && id < db_club_count - db_nation_club_count ? club_at(id) : nullptr)
        change_club_division(club, division, 1);
    return;
  }
  // Without a second division, promote_and_relegate stops after the premier exchange, so the first
  // division's bottom exchange is done here instead.
  SWE_FIRST* first = swe_first_division();
  if (!first) return;
  std::vector<CLUB*> regional;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(regional.size()) < SWE_SECOND_CLUBS; ++c)
    if (swe_prm_is_regional(db_clubs[c].division)) regional.push_back(&db_clubs[c]);
  if (!regional.empty()) {
    seed_and_shuffle_teams(regional.data(), static_cast<int16_t>(regional.size()), kSweRegionPromoted);
    // The list may hold fewer than three clubs, in which case all of them go up.
    const int up = std::min(kSweRegionPromoted, static_cast<int>(regional.size()));
    for (int k = 0; k < up; ++k) change_club_division(regional[static_cast<std::size_t>(k)], first->record(), 1);
  }
  for (int i = 0; first->rows && i < first->team_count; ++i)
    if (first->rows[i].outcome == ROW_RELEGATED)
      if (CLUB* club = club_at(first->rows[i].club)) {
        set_club_comp(club, comp_at(idx::SWEDISH_SECOND_DIVISION_NORTH), 0);
        // Clearing the outcome marks the move as done, so the row no longer counts as relegated.
        first->rows[i].outcome = ROW_OUTCOME_NONE;
      }
}

// Regions overlap, so one ground can score in several. At latitude 58, longitude 15, East Gotaland
// gives 100, West Gotaland 80, South Gotaland 40 and the North 0. Bounds are strict: latitude 62
// exactly gives 90 for the North. The missing city is tested first, so such a club scores 20 even
// for group -1.
int SWE_PRM::region_score(const CLUB* club, int32_t group) {
  const CITY* city = city_of(stadium_of(club));
  if (!city) return 20;
  const double lat = city->latitude, lon = city->longitude;
  if (group == -1) return 0;
  if (group == idx::SWEDISH_SECOND_DIVISION_NORTH)
    return lat > 62 ? 100 : lat > 61 ? 90 : lat > 60 ? 70 : lat > 58 ? 50 : 0;
  if (group == idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND)
    return lat < 54 ? 100 : lat < 55 ? 80 : lat < 56 ? 70 : lat < 57 ? 60 : lat < 59 ? 40 : 0;
  if (group == idx::SWEDISH_SECOND_DIVISION_EAST_GOTALAND) {
    if (lat > 57 && lat < 59 && lon > 14 && lon < 17) return 100;
    return lat > 56 && lat < 60 && lon > 13 && lon < 18 ? 80 : 0;
  }
  if (group == idx::SWEDISH_SECOND_DIVISION_WEST_GOTALAND) {
    if (lat > 58 && lat < 58.5 && lon < 15) return 100;
    return lat > 57.5 && lat < 59 && lon < 16 ? 80 : 0;
  }
  if (group == idx::SWEDISH_SECOND_DIVISION_EAST_SVEALAND) {
    if (lat > 57 && lat < 59 && lon > 17) return 100;
    return lat > 56 && lat < 60 && lon > 16 ? 80 : 0;
  }
  if (group == idx::SWEDISH_SECOND_DIVISION_WEST_SVEALAND) {
    if (lat > 59.3 && lat < 59.7 && lon > 14 && lon < 17) return 100;
    return lat > 59 && lat < 60 && lon > 13 && lon < 18 ? 80 : 0;
  }
  return 0;
}

bool SWE_PRM::regroup_second_division() {
  std::vector<CLUB*> clubs;
  int found = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (idx::SWEDISH_SECOND_DIVISION >= 0 && db_clubs[c].division == idx::SWEDISH_SECOND_DIVISION) {
      // found counts past the list's limit, so a surplus club is noticed as well as a missing one.
      ++found;
      if (static_cast<int>(clubs.size()) < SWE_SECOND_CLUBS) clubs.push_back(&db_clubs[c]);
    }
  if (found != SWE_SECOND_CLUBS) {
    report_failure(kSwePrmSource, __LINE__, "the second division needs 72 clubs to regroup; its groups stay");
    return false;
  }
  const std::array<int32_t, SWE_GROUPS> cascade = swe_prm_cascade();
  int with_city = 0;
  for (const CLUB* club : clubs) with_city += city_of(stadium_of(club)) != nullptr;
  std::vector<int> to(clubs.size(), -1);  // the cascade place of each club's new group
  std::array<int, SWE_GROUPS> size{};
  int assigned = 0;
  auto place = [&](std::size_t k, int g) {
    to[k] = g;
    ++size[static_cast<std::size_t>(g)];
    ++assigned;
  };
  // Best fits are placed first: the threshold falls from 100 in steps of 10, and at each step an
  // unplaced club takes the first group with room that scores at least that much. A club scoring
  // 100 and 80 thus gets its 100 region unless that is full. Clubs without a city score 20
  // everywhere and can join from the 20 step on. The loop ends early once as many clubs are placed
  // as have a city.
  for (int t = 100; t > 0 && assigned < with_city && assigned < SWE_SECOND_CLUBS; t -= 10)
    for (std::size_t k = 0; k < clubs.size(); ++k) {
      if (to[k] != -1) continue;
      for (int g = 0; g < SWE_GROUPS; ++g)
        if (size[static_cast<std::size_t>(g)] < SWE_GROUP_CLUBS && region_score(clubs[k], cascade[static_cast<std::size_t>(g)]) >= t) {
          place(k, g);
          break;
        }
    }
  auto cascade_place = [&](int32_t group) {
    for (int g = 0; g < SWE_GROUPS; ++g)
      if (group != -1 && cascade[static_cast<std::size_t>(g)] == group) return g;
    return -1;
  };
  // Clubs the geography left over stay in their previous group if it still has room.
  for (std::size_t k = 0; k < clubs.size(); ++k) {
    const int g = cascade_place(clubs[k]->group);
    if (to[k] == -1 && g != -1 && size[static_cast<std::size_t>(g)] < SWE_GROUP_CLUBS) place(k, g);
  }
  // Six groups of 12 hold exactly the 72 clubs, so a free place remains for each club still
  // unplaced. After this no entry of to is -1, which the final write relies on.
  for (std::size_t k = 0; k < clubs.size(); ++k)
    for (int g = 0; to[k] == -1 && g < SWE_GROUPS; ++g)
      if (size[static_cast<std::size_t>(g)] < SWE_GROUP_CLUBS) place(k, g);

  // Repair: two clubs that changed places with each other, or three in a cycle, return.
  std::vector<int> from(clubs.size());
  // Clubs new to the six regions get -1 and are left out of the repair, having no group to return
  // to.
  for (std::size_t k = 0; k < clubs.size(); ++k) from[k] = cascade_place(clubs[k]->group);
  // In group order, North first, as the groups' tables list them.
  std::vector<std::size_t> order(clubs.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  const std::array<int32_t, SWE_GROUPS> table_order = SWE_SECOND::group_records();
  auto table_rank = [&](int g) {
    for (int r = 0; r < SWE_GROUPS; ++r)
      if (g >= 0 && table_order[static_cast<std::size_t>(r)] == cascade[static_cast<std::size_t>(g)]) return r;
    return SWE_GROUPS;
  };
  // The sort is stable, so clubs of one group keep their database order. The order is fixed here
  // and not renewed as the repair moves clubs, and it decides which of several possible exchanges
  // is made.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return table_rank(to[a]) < table_rank(to[b]); });
  auto away = [&](std::size_t k) { return from[k] != -1 && to[k] != from[k]; };
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::size_t b = order[i];
    if (!away(b)) continue;
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      const std::size_t e = order[j];
      // If b went from group 0 to 3 and e from 3 to 0, the swap sends both home. Group sizes do
      // not change, because one club leaves and one enters each group.
      if (away(e) && from[e] == to[b] && to[e] == from[b]) {
        std::swap(to[b], to[e]);
        break;
      }
    }
  }
  for (const std::size_t c : order) {
    if (!away(c)) continue;
    bool done = false;
    for (const std::size_t d : order) {
      if (done) break;
      if (d == c || !away(d) || to[c] != from[d]) continue;
      for (const std::size_t a : order) {
        // The cycle closes when c sits in d's old group, d in a's and a in c's: moves 0 to 1, 1 to
        // 2 and 2 to 0 are all undone together, again without changing a group's size. Longer
        // cycles are left as they are.
        if (a == c || a == d || !away(a) || to[d] != from[a] || to[a] != from[c]) continue;
        to[c] = from[c];
        to[d] = from[d];
        to[a] = from[a];
        done = true;
        break;
      }
    }
  }
  // The clubs are written to here and nowhere earlier, so the early return leaves the old groups
  // intact.
  for (std::size_t k = 0; k < clubs.size(); ++k) clubs[k]->group = cascade[static_cast<std::size_t>(to[k])];
  return true;
}

void SWE_PRM::next_edition() {
  results_recorded = 0;
  // Fetched once and possibly null; exchange_with_lower_pool takes null as the sign to use the
  // regional records.
  SWE_SECOND* second = swe_second_division();
  // Every club that stays up is a professional club.
  set_club_status(1, ROW_RELEGATED, -3, 1);
  // The order matters: promotions between the divisions, then the exchange with the pool, then the
  // regroup, which accepts only a full 72 clubs. Its result is not tested, so after a refusal the
  // season change goes on with the old groups.
  promote_and_relegate(1);
  exchange_with_lower_pool(second);
  regroup_second_division();
  // If the new year does not start here, the lower divisions' next editions, the notices to
  // managers and the referee renewal are skipped too, though the club moves above have already
  // been made.
  if (!start_next_year(false)) return;
  if (SWE_FIRST* first = swe_first_division()) first->next_edition();
  if (second) second->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
