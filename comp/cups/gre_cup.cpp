/*
 * Runs a cup in two phases: 54 clubs in nine groups of six, then a knock-out of 20. Clubs are
 * gathered from the weakest division to the strongest, two are drawn to skip the groups, and the
 * others are dealt out so that the groups are of like strength. Later the two skipping clubs and
 * the top two of each group form the knock-out list. A failed step hands back an empty list, which
 * its caller treats as failure.
 */
#include "comp/cups/gre_cup.h"

#include "comp/comp_util.h"
#include "comp/leagues/gre_league.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
using namespace eng_cal;
constexpr const char* kGreCupSource = "gre_cup";
constexpr int kGreCupGroupClubs = 6;
constexpr int kGreCupSkipping = 2;
constexpr int kGreCupLowerLimit = 100;
constexpr int16_t kGreCupDecider = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;

// Five rounds let each of a group's six clubs meet the other five once.
const NAT_ROUND_ROW kGreCupGroupRounds[5] = {
    {11, AUG, ENG_WED, EVE, -1}, {22, AUG, ENG_SUN, AFT, -1}, {25, AUG, ENG_WED, EVE, -1},
    {29, AUG, ENG_SUN, AFT, -1}, {8, SEP, ENG_WED, EVE, -1}};
// Round one takes the first 8 knock-out clubs. Its 4 winners join the 12 from position 8 to make
// 16 in round two.
const NAT_CUP_ROW kGreCupKnockout[5] = {
    {16, SEP, ENG_THU, 15, DEC, ENG_WED, EVE, 0, 20, 8, 4, 8, 0, 1, 0, 0, kGreCupDecider, 0, 4, 0, -1, 0},
    {16, DEC, ENG_THU, 13, JAN, ENG_WED, EVE, 0, 30, 16, 8, 12, 8, 1, 0, 0, kGreCupDecider, 0, 4, 0, -1, 0},
    {14, JAN, ENG_THU, 24, FEB, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 2, 14, 0, 0, kGreCupDecider, 4, 0, -1, 0},
    {8, MAR, ENG_THU, 5, APR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 14, 0, 0, kGreCupDecider, 6, 0, -1, 0},
    {20, APR, ENG_THU, 10, MAY, ENG_WED, EVE, 4, 150, 2, 1, 0, 0, 1, 0, 0, kGreCupDecider, 0, 6, 0, -1, 0},
};
// Group places as places of the whole cup: the two that go through share the knock-out's
// last place, 17.
const uint8_t kGreCupPlaces[6][2] = {{1, 17}, {1, 17}, {21, 21}, {30, 30}, {39, 39}, {48, 48}};

// Bundles the tables above with the cup's sizes for the shared group-cup class. The place numbers
// follow from the sizes: 20 clubs reach the knock-out, so the nine third-placed clubs start at 21,
// the fourth at 30, the fifth at 39 and the sixth at 48, which ends at 56.
ITA_GROUP_CUP_RULES gre_cup_rules() {
  ITA_GROUP_CUP_RULES r{kGreCupSource, GRE_CUP_CLUBS, GRE_CUP_GROUPS, kGreCupGroupClubs, 1000, 600000,
                        kGreCupGroupRounds, kGreCupKnockout, 20, GRE_CUP_GROUPS, kGreCupPlaces,
                        "{}<%s - Team Name(e.g.Ajax)>{} through to second round"};
  r.body = GRE_BODY;
  r.subs_named = 5;
  r.qualifiers = 2;
  r.qualifiers_share_place = true;
  return r;
}
const ITA_GROUP_CUP_RULES kGreCupRules = gre_cup_rules();
}  // namespace

GRE_CUP::GRE_CUP(int16_t edition_year, COMP_RECORD* record) : ITA_GROUP_CUP(edition_year, record, kGreCupRules) {
  // A loaded edition is complete as it stands and must not be started again, so this comes before
  // the check of the divisions.
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  // A world without the Greek divisions does not run the cup.
  if (!eng_division_has_clubs(idx::GREEK_PREMIER_DIVISION)) return;
  start_edition();
}

// Returns exactly 56 clubs or none, ordered lower, second, premier division; draw_entrants()
// relies on that order. The quota of 24 lower clubs in the first year leaves 32 places for the two
// upper divisions, and 28 in other years leaves 28.
std::vector<CLUB*> GRE_CUP::held_clubs(int16_t edition_year) {
  const int lower_quota = edition_year == GRE_FIRST_YEAR ? 24 : 28;
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> lower;
  for (int32_t c = 0; c < end && static_cast<int>(lower.size()) < kGreCupLowerLimit; ++c)
    if (db_clubs[c].division == idx::GREEK_LOWER_DIVISION) lower.push_back(&db_clubs[c]);
  if (!lower.empty())
    seed_and_shuffle_teams(lower.data(), static_cast<int16_t>(lower.size()), static_cast<int16_t>(lower_quota));
  if (static_cast<int>(lower.size()) > lower_quota) lower.resize(static_cast<std::size_t>(lower_quota));
  std::vector<CLUB*> held = lower;
  for (int32_t division : {idx::GREEK_SECOND_DIVISION, idx::GREEK_PREMIER_DIVISION})
    for (int32_t c = 0; c < end && static_cast<int>(held.size()) < GRE_CUP_CLUBS; ++c)
      if (db_clubs[c].division == division) held.push_back(&db_clubs[c]);
  if (static_cast<int>(held.size()) != GRE_CUP_CLUBS) {
    report_failure(kGreCupSource, __LINE__, "the Greek Cup needs 56 clubs");
    return {};
  }
  return held;
}

// Expects the full 56 clubs, as fewer would leave null entries in the groups. The list is taken by
// value because drawn clubs are erased from it. The result holds six consecutive places per group,
// followed by the two skipping clubs at positions 54 and 55.
std::vector<CLUB*> GRE_CUP::draw_entrants(std::vector<CLUB*> held) {
  if (static_cast<int>(held.size()) < kGreCupSkipping) {
    report_failure(kGreCupSource, __LINE__, "too few clubs to draw the two that skip the groups");
    return {};
  }
  const int groups = GRE_CUP_GROUPS;
  const std::size_t group_places = static_cast<std::size_t>(groups * kGreCupGroupClubs);
  std::vector<CLUB*> list(group_places + kGreCupSkipping, nullptr);
  // Each skipping club is drawn among the clubs still held.
  for (int k = 0; k < kGreCupSkipping; ++k) {
    const int drawn = get_random(static_cast<int32_t>(held.size()));
    list[group_places + static_cast<std::size_t>(k)] = held[static_cast<std::size_t>(drawn)];
    held.erase(held.begin() + drawn);
  }
  // From the last held club to the first: every block of nine gives each group one club.
  bool taken[GRE_CUP_GROUPS] = {};
  int placed = 0;
  for (auto it = held.rbegin(); it != held.rend() && placed < static_cast<int>(group_places); ++it, ++placed) {
    if (placed % groups == 0)
      for (bool& t : taken) t = false;
    // A group that already has a club from this block passes it on to the next free one. At most
    // eight of the nine are taken at this point, so the search ends.
    int g = get_random(groups);
    while (taken[g]) g = (g + 1) % groups;
    taken[g] = true;
    // The block number is the place inside the group: the club with placed = 20 belongs to block
    // 2, and in group 4 it goes to 4 * 6 + 2 = 26.
    list[static_cast<std::size_t>(g * kGreCupGroupClubs + placed / groups)] = *it;
  }
  return list;
}

bool GRE_CUP::select_entrants() {
  // Cleared first, so a failed draw leaves no clubs of an earlier list behind.
  entrant_list.clear();
  std::vector<CLUB*> held = held_clubs(year);
  if (held.empty()) return false;
  std::vector<CLUB*> list = draw_entrants(std::move(held));
  if (static_cast<int>(list.size()) != GRE_CUP_CLUBS) return false;
  entrant_list = std::move(list);
  return true;
}

std::vector<CLUB*> GRE_CUP::knockout_clubs(std::vector<int8_t>&) {
  // The two that skipped the groups first, then each group's top two.
  std::vector<CLUB*> clubs;
  // The group clubs must already be gone from entrant_list by now: exactly two entries may still
  // hold a club.
  for (CLUB* c : entrant_list)
    if (c) clubs.push_back(c);
  if (static_cast<int>(clubs.size()) != kGreCupSkipping) {
    report_failure(kGreCupSource, __LINE__, "the two clubs that skip the groups are missing");
    return {};
  }
  // The group tables are read by place, and one missing row or club abandons the whole list. Nine
  // groups give 18 clubs, which with the first two makes 20. Those two stay outside the shuffle
  // below, so they play in round one alongside six qualifiers.
  for (LEAGUE* g : groups())
    for (int place = 0; place < 2; ++place) {
      const TABLE_ROW* row = nat_fixed_row(g, place, kGreCupSource);
      if (!row || !club_at(row->club)) return {};
      clubs.push_back(club_at(row->club));
    }
  // The group qualifiers in a random order after the two: round 1 takes the first eight.
  if (clubs.size() > static_cast<std::size_t>(kGreCupSkipping))
    shuffle_pointers(clubs.data() + kGreCupSkipping, static_cast<int16_t>(clubs.size() - kGreCupSkipping));
  if (static_cast<int>(clubs.size()) != cup_rules.knockout_clubs) {
    report_failure(kGreCupSource, __LINE__, "the Greek Cup's knock-out needs 20 clubs");
    return {};
  }
  return clubs;
}
