// The scouts' watch on matches.
#include "people/scout_manager.h"

#include <cstring>

#include "comp/fixture.h"
#include "database/staff.h"
#include "platform/llist.h"

SCOUT_MANAGER* scout_manager = nullptr;

namespace {

// The target list outlives every game; its nodes go at program exit.
struct ScoutTargets {
  LLIST list;
  ScoutTargets() { list.init(); }
  ~ScoutTargets() { list.free_nodes(); }
};

bool is_scout_target(int32_t club) {
  for (LLIST_NODE* n = scout_target_clubs().first; n; n = n->next) {
    if (!n->data || n->length != static_cast<int16_t>(sizeof(int32_t))) continue;
    int32_t target;
    std::memcpy(&target, n->data, sizeof target);
    if (target == club) return true;
  }
  return false;
}

}  // namespace

LLIST& scout_target_clubs() {
  static ScoutTargets targets;
  return targets.list;
}

int SCOUT_MANAGER::after_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (fixture && record) ++matches_reported_;
  return 1;
}

int SCOUT_MANAGER::is_scout_target(int32_t club) const { return ::is_scout_target(club) ? 1 : 0; }

int SCOUT_MANAGER::assign_club_watch(int32_t club) {
  if (!::is_scout_target(club)) scout_target_clubs().append(&club, sizeof club);
  return 1;
}

int SCOUT_MANAGER::is_match_of_interest(const FIXTURE* fixture) const {
  if (!fixture || fixture->comp_id < 0) return 0;
  return is_scout_target(fixture->home_id) || is_scout_target(fixture->away_id) ? 1 : 0;
}

void create_scout_manager() {
  destroy_scout_manager();
  scout_manager = new SCOUT_MANAGER;
}

void destroy_scout_manager() {
  delete scout_manager;
  scout_manager = nullptr;
}

const SQUAD_WATCH_ENTRY* SCOUT_MANAGER::get_scout_report(const STAFF* person) const {
  if (!person) return nullptr;
  for (const REPORT& r : reports_)
    if (r.person == person->id) return r.entry;
  return nullptr;
}

void SCOUT_MANAGER::set_scout_report(int32_t person, const SQUAD_WATCH_ENTRY* entry) {
  for (auto it = reports_.begin(); it != reports_.end(); ++it)
    if (it->person == person) {
      if (entry) it->entry = entry;
      else reports_.erase(it);
      return;
    }
  if (entry) reports_.push_back({person, entry});
}
