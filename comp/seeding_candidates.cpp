// The continental seedings' ranked candidate list.
#include "comp/seeding_candidates.h"

#include <algorithm>
#include <new>

#include "comp/national_shared.h"
#include "database/database.h"
#include "news/news.h"
#include "platform/failure.h"

namespace {
// Builds a sorted list of a seeding's clubs and answers rank queries on it. The collector walks
// db_clubs once, resets european_comp on the clubs it accepts and copies their last-season
// standing into candidates; the search jumps to a nation's block by binary search and steps
// through it. Both use the same comparison, so callers must keep the list in the order it was
// returned. Skipping reads the club at search time, so a place given between two searches changes
// the next result.
constexpr const char* kSource = "seeding_candidates";
}  // namespace

int compare_seeding_candidates(const SEEDING_CANDIDATE& a, const SEEDING_CANDIDATE& b) {
  if (a.nation_id != b.nation_id) return a.nation_id < b.nation_id ? -1 : 1;
  if (a.reputation_band == -1 || b.reputation_band == -1) return 0;
  if (a.abroad != b.abroad) return a.abroad ? 1 : -1;
  if (a.division_reputation != b.division_reputation) return a.division_reputation > b.division_reputation ? -1 : 1;
  if (a.league_position != b.league_position) return a.league_position < b.league_position ? -1 : 1;
  if (a.reputation_band != b.reputation_band) return a.reputation_band > b.reputation_band ? -1 : 1;
  return 0;
}

std::vector<SEEDING_CANDIDATE> collect_seeding_candidates(bool (*takes_nation)(const NATION* nation),
                                                          void (*on_club)(CLUB* club)) {
  std::vector<SEEDING_CANDIDATE> list;
  try {
    for (int32_t i = 0; i < db_club_count; ++i) {
      CLUB* club = &db_clubs[i];
      const NATION* nation = nation_of(club);
      if (!nation || is_national_team(club) || !takes_nation(nation)) continue;
      club->european_comp = -1;
      // A B side gets the reset and the callback as well, because the check that drops it comes
      // after them.
      if (on_club) on_club(club);
      // A reserve side never plays in a continental competition: its first team may.
      if (nat_is_b_team(club)) continue;
      SEEDING_CANDIDATE c;
      c.club = club;
      c.nation_id = nation->id;
      // Band -1 is the search key's wildcard: a club with a negative reputation keeps 0.
      c.reputation_band = static_cast<int8_t>(std::max(club->reputation / 500, 0));
      if (const COMP_RECORD* division = comp_at(club->previous_division)) {
        c.division_reputation = division->reputation;
        c.league_position = static_cast<int8_t>(club->last_position);
        const NATION* home = nation_of(division);
        // A club of another nation's league (a Welsh club of the English divisions) holds
        // his nation's places only after the clubs of its own leagues, while they are played.
        c.abroad = home && home != nation && nation_is_played(*nation);
        if (home && !nation_is_played(*home)) {
          // The candidate already holds the division's reputation and the position, so clearing
          // the club's fields here does not change its rank.
          club->previous_division = NO_LINK;
          club->last_position = 0;
        }
      }
      list.push_back(c);
    }
  } catch (const std::bad_alloc&) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return {};
  }
  std::stable_sort(list.begin(), list.end(), [](const SEEDING_CANDIDATE& a, const SEEDING_CANDIDATE& b) {
    return compare_seeding_candidates(a, b) < 0;
  });
  return list;
}

SEEDING_CANDIDATE* find_seeding_candidate(std::vector<SEEDING_CANDIDATE>& list, int32_t nation_id, int n,
                                          bool skip_taken, bool skip_human) {
  SEEDING_CANDIDATE key;
  key.nation_id = nation_id;
  key.reputation_band = -1;
  // The key compares equal to every candidate of its nation, so lower_bound stops at the first and
  // best of them.
  auto it = std::lower_bound(list.begin(), list.end(), key, [](const SEEDING_CANDIDATE& a, const SEEDING_CANDIDATE& b) {
    return compare_seeding_candidates(a, b) < 0;
  });
  int counted = 0;
  for (; it != list.end() && it->nation_id == nation_id; ++it) {
    const CLUB* club = it->club;
    if (skip_taken && club->european_comp != -1) continue;
    if (skip_human && club_has_human_manager(club)) continue;
    // With n 2 and skip_taken, a nation whose best club has a place returns its third best, if
    // that and the second have none.
    if (++counted == n) return &*it;
  }
  return nullptr;
}
