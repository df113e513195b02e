// The registry of running competitions.
#include "database/comp_registry.h"

#include <map>
#include <memory>

#include "database/club.h"

namespace {
// Keeps the running competitions in one map that owns every COMP, and serves look-up, adding and
// clearing from it. Season dates come from a separate callback, which has to be set before any can
// be given.
std::map<int32_t, std::unique_ptr<COMP>>& registry() {
  static std::map<int32_t, std::unique_ptr<COMP>> comps;
  return comps;
}
ClubSeasonSource season_source = nullptr;
}  // namespace

COMP_TEAM_STATS* COMP_STATS::find_team(COMP_STATS* stats, const CLUB* club) {
  if (!stats || !club) return nullptr;
  for (COMP_TEAM_STATS& t : stats->teams)
    if (t.club == club->id) return &t;
  return nullptr;
}

COMP* comp_object(int32_t record) {
  auto it = registry().find(record);
  return it == registry().end() ? nullptr : it->second.get();
}

COMP* add_comp_object(int32_t record, int16_t team_count) {
  auto comp = std::make_unique<COMP>();
  comp->record = record;
  comp->team_count = team_count;
  // Taken before the move empties comp. The map stays the owner, so the pointer is good until this
  // record is replaced or the registry is cleared.
  COMP* out = comp.get();
  registry()[record] = std::move(comp);
  return out;
}

void clear_comp_objects() { registry().clear(); }

void set_club_season_source(ClubSeasonSource source) { season_source = source; }

bool get_club_season_dates(const CLUB* club, DATE* start, DATE* end) {
  return season_source && club ? season_source(club, start, end) : false;
}
