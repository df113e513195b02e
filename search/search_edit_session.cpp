// The search screens' working copy.
#include "search/search_edit_session.h"

#include "people/scout_manager.h"

SEARCH_EDIT_SESSION::SEARCH_EDIT_SESSION(const STAFF* manager, int slot) : manager_(manager) {
  if (slot < 0 || slot >= SEARCH_SLOTS) {
    const int current = scout_manager ? scout_manager->get_current_search(manager) : 255;
    slot = current < SEARCH_SLOTS ? current : 1;
  }
  active_ = slot;
  for (int i = 0; i < SEARCH_SLOTS; ++i)
    if (const PLAYER_SEARCH* stored = scout_manager ? scout_manager->get_search(i, manager) : nullptr) {
      working_[i].assign_from(*stored);
      backup_[i].assign_from(*stored);
    }
}

void SEARCH_EDIT_SESSION::sync_scouts() {
  for (int i = 0; i < SEARCH_SLOTS; ++i) {
    const PLAYER_SEARCH* stored = scout_manager ? scout_manager->get_search(i, manager_) : nullptr;
    if (!stored || stored->kind() != SEARCH_SCOUT) continue;
    const STAFF* scout = stored->get_scout();
    working_[i].set_scout(scout);
    backup_[i].set_scout(scout);
  }
}

PLAYER_SEARCH* SEARCH_EDIT_SESSION::short_list() {
  for (PLAYER_SEARCH& s : working_)
    if (s.kind() == SEARCH_SHORT_LIST) return &s;
  return nullptr;
}

const PLAYER_SEARCH* SEARCH_EDIT_SESSION::short_list() const {
  for (const PLAYER_SEARCH& s : working_)
    if (s.kind() == SEARCH_SHORT_LIST) return &s;
  return nullptr;
}

void SEARCH_EDIT_SESSION::snapshot() {
  for (int i = 0; i < SEARCH_SLOTS; ++i) backup_[i].assign_from(working_[i]);
}

bool SEARCH_EDIT_SESSION::has_report_on(const STAFF* person) const {
  const PLAYER_SEARCH* s = short_list();
  return s && s->has_report_on(person);
}

int SEARCH_EDIT_SESSION::add_to_short_list(const STAFF* person) {
  PLAYER_SEARCH* s = short_list();
  if (!s) return 0;
  snapshot();
  s->add_person(person);
  return 1;
}

int SEARCH_EDIT_SESSION::remove_from_short_list(const STAFF* person) {
  PLAYER_SEARCH* s = short_list();
  if (!s) return 0;
  snapshot();
  s->remove_person(person);
  return 1;
}
