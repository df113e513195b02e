// The continental seedings' ranked candidate list.
#include "comp/seeding_candidates.h"

#include <algorithm>

#include "database/database.h"
#include "news/news.h"

int compare_seeding_candidates(const SEEDING_CANDIDATE& a, const SEEDING_CANDIDATE& b) {
  if (a.nation_id != b.nation_id) return a.nation_id < b.nation_id ? -1 : 1;
  if (a.division_reputation != b.division_reputation) return a.division_reputation > b.division_reputation ? -1 : 1;
  if (a.league_position != b.league_position) return a.league_position < b.league_position ? -1 : 1;
  if (a.reputation_band != b.reputation_band) return a.reputation_band > b.reputation_band ? -1 : 1;
  return 0;
}

int32_t collect_seeding_candidates(SEEDING_CANDIDATE* out, bool (*takes_nation)(const NATION* nation),
                                   void (*on_club)(int32_t club_index)) {
  int32_t count = 0;
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB& club = db_clubs[i];
    const NATION* nation = nation_of(&club);
    if (!nation || is_national_team(&club) || !takes_nation(nation)) continue;
    club.european_comp = -1;
    if (on_club) on_club(i);
    const COMP_RECORD* last = comp_at(club.previous_division);
    SEEDING_CANDIDATE& c = out[count++];
    c.club = &club;
    c.nation_id = nation->id;
    c.reputation_band = static_cast<int8_t>(club.reputation / 500);
    c.division_reputation = last ? last->reputation : int16_t{-1};
    c.league_position = last ? static_cast<int8_t>(club.last_position) : int8_t{127};
    const NATION* last_nation = nation_of(last);
    if (last_nation && !nation_is_played(*last_nation)) {
      club.previous_division = NO_LINK;
      club.last_position = 0;
    }
  }
  std::stable_sort(out, out + count, [](const SEEDING_CANDIDATE& a, const SEEDING_CANDIDATE& b) {
    return compare_seeding_candidates(a, b) < 0;
  });
  return count;
}

CLUB* find_seeding_candidate(const SEEDING_CANDIDATE* list, int32_t count, int32_t nation_id, int n,
                             bool skip_taken, bool skip_human) {
  if (!list || n < 1) return nullptr;
  const SEEDING_CANDIDATE* end = list + count;
  const SEEDING_CANDIDATE* at = std::lower_bound(
      list, end, nation_id, [](const SEEDING_CANDIDATE& c, int32_t id) { return c.nation_id < id; });
  int counted = 0;
  for (; at != end && at->nation_id == nation_id; ++at) {
    if (skip_taken && at->club->european_comp != -1) continue;
    if (skip_human && club_has_human_manager(at->club)) continue;
    if (++counted == n) return at->club;
  }
  return nullptr;
}
