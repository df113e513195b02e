// The search screens' working copy.
#include "search/search_edit_session.h"

#include <filesystem>
#include <string>

#include "database/database.h"
#include "people/human_manager.h"
#include "people/scout_manager.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace {
// Edits to a manager's searches are made on the copies in working_, and the scout manager's stored
// searches keep their contents until commit() writes the copies over them. An edit calls
// snapshot(), changes one working search, then calls edited(), which sets the change flags and, if
// asked, marks the cached list stale. get_results() rebuilds that list on demand. There is a
// single snapshot, so a later edit overwrites the earlier one, and load_file() alone goes back to
// it, through restore().
constexpr const char* kSource = "search_edit_session.cpp";
}  // namespace

SEARCH_EDIT_SESSION::SEARCH_EDIT_SESSION(const STAFF* manager, int slot)
    : manager_(manager ? manager : drawing_seat()) {
  list_.init();
  if (slot < 0 || slot >= SEARCH_SLOTS) {
    // The default slot -1 lands here. Without a scout manager the 255 is out of range, so slot 1
    // is opened; a remembered slot 4 would be opened as it is.
    const int current = scout_manager ? scout_manager->get_current_search(manager_) : 255;
    slot = current < SEARCH_SLOTS ? current : 1;
  }
  active_ = static_cast<uint8_t>(slot);
  snapshot_active_ = active_;
  // Working copy and snapshot start out equal, so backup() has something to show before the first
  // edit. A slot with no stored search keeps its default-built one in both.
  for (int i = 0; i < SEARCH_SLOTS; ++i)
    if (const PLAYER_SEARCH* stored = scout_manager ? scout_manager->get_search(i, manager_) : nullptr) {
      working_[i].assign_from(*stored);
      snapshot_[i].assign_from(*stored);
    }
}

SEARCH_EDIT_SESSION::~SEARCH_EDIT_SESSION() {
  // The scout manager never keeps a session that is gone.
  if (scout_manager && scout_manager->get_edit_session(manager_) == this)
    scout_manager->set_edit_session(nullptr, manager_);
  list_.free_nodes();
}

int SEARCH_EDIT_SESSION::set_active(int slot) {
  if (slot < 0 || slot >= SEARCH_SLOTS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  active_ = static_cast<uint8_t>(slot);
  // list_ belongs to whichever search was active when it was built, so a change of slot makes it
  // stale even though no search was edited.
  results_valid_ = 0;
  return 1;
}

int SEARCH_EDIT_SESSION::search_kind(int i) const {
  if (i == -1) i = active_;
  if (i < 0 || i >= SEARCH_SLOTS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return working_[i].kind();
}

// Must run before the edit it is to protect. The change flags and the active slot are saved with
// the searches, so that restore() brings back a state in which they still agree.
void SEARCH_EDIT_SESSION::snapshot() {
  snapshot_active_ = active_;
  for (int i = 0; i < SEARCH_SLOTS; ++i) {
    snapshot_[i].assign_from(working_[i]);
    snapshot_changed_[i] = changed_[i];
  }
  snapshot_any_changed_ = any_changed_;
  undo_ = 1;
}

void SEARCH_EDIT_SESSION::restore() {
  active_ = snapshot_active_;
  for (int i = 0; i < SEARCH_SLOTS; ++i) {
    working_[i].assign_from(snapshot_[i]);
    changed_[i] = snapshot_changed_[i];
  }
  any_changed_ = snapshot_any_changed_;
  // The snapshot is used up here: undo_available() is false after a restore until the next
  // snapshot().
  undo_ = 0;
  results_valid_ = 0;
}

// The slot is used unchecked as an index; callers pass active_ or a position worked out from
// working_. With invalidates false a valid list stays valid, as for scout assignments and locks.
void SEARCH_EDIT_SESSION::edited(int slot, bool invalidates) {
  changed_[slot] = 1;
  any_changed_ = 1;
  if (invalidates) results_valid_ = 0;
}

void SEARCH_EDIT_SESSION::commit() {
  if (!scout_manager) return;
  scout_manager->set_current_search(active_, manager_);
  // All the slots are written, changed or not, and matched by index; one with no stored search is
  // passed over.
  for (int i = 0; i < SEARCH_SLOTS; ++i)
    if (PLAYER_SEARCH* stored = scout_manager->get_search(i, manager_)) stored->assign_from(working_[i]);
}

int SEARCH_EDIT_SESSION::revert_search() {
  // The snapshot is taken before the stored search is copied in, so backup() still holds the edits
  // that are dropped here.
  snapshot();
  const PLAYER_SEARCH* stored = scout_manager ? scout_manager->get_search(active_, manager_) : nullptr;
  if (stored) working_[active_].assign_from(*stored);
  changed_[active_] = 0;
  any_changed_ = 0;
  // Other slots may still hold edits, so the total is worked out afresh. With slots 2 and 5
  // changed and 2 active, slot 2 is cleared and any_changed_ comes back as 1 from slot 5.
  for (const int32_t c : changed_) any_changed_ |= c;
  results_valid_ = 0;
  return 1;
}

int SEARCH_EDIT_SESSION::get_results(LLIST* out, int* has_other, SEARCH_COMPARATOR comparator) {
  // The order is part of what makes the list valid: another comparator forces a rebuild even when
  // no search has changed. The count and has_other_ are kept with the list, so a cached answer
  // gives the same values as the build did.
  if (!results_valid_ || comparator != order_) {
    int other = 0;
    result_count_ = working_[active_].build_result_list(&list_, &other, comparator);
    has_other_ = other;
    order_ = comparator;
    results_valid_ = 1;
  }
  if (out) out->copy_from(list_);
  if (has_other) *has_other = has_other_;
  return result_count_;
}

int SEARCH_EDIT_SESSION::assign_scout(int32_t nation, int region, int32_t competition, int youth) {
  snapshot();
  const int done = working_[active_].assign(nation, region, competition, youth);
  edited(active_, false);
  return done;
}

int SEARCH_EDIT_SESSION::recall_scout() {
  snapshot();
  const int done = working_[active_].recall_scout();
  edited(active_, false);
  return done;
}

int SEARCH_EDIT_SESSION::watch_club(int32_t club) {
  snapshot();
  working_[active_].watch_club(club);
  edited(active_, true);
  return 1;
}

int SEARCH_EDIT_SESSION::remove_result(const STAFF* person) {
  snapshot();
  const int done = working_[active_].remove_person(person);
  edited(active_, true);
  return done;
}

int SEARCH_EDIT_SESSION::clear_results(int also_watch) {
  snapshot();
  working_[active_].clear_results(also_watch);
  edited(active_, true);
  return 1;
}

int SEARCH_EDIT_SESSION::set_filters(const SEARCH_FILTERS& filters) {
  snapshot();
  working_[active_].set_filters(filters);
  edited(active_, true);
  return 1;
}

int SEARCH_EDIT_SESSION::lock() {
  // Returning before snapshot() keeps the present snapshot, which a call that changes nothing
  // would otherwise overwrite.
  if (working_[active_].has_lock()) return 1;
  snapshot();
  const int done = working_[active_].set_lock(manager_);
  edited(active_, false);
  return done;
}

int SEARCH_EDIT_SESSION::unlock() {
  if (!working_[active_].has_lock()) return 1;
  snapshot();
  working_[active_].clear_lock();
  edited(active_, false);
  return 1;
}

bool SEARCH_EDIT_SESSION::file_path(const char* chosen, std::string* path) const {
  const char* folder = human_manager ? human_manager->get_folder(manager_, RECENT_FILE_SEARCH) : nullptr;
  return folder && search_file_path(chosen, folder, path);
}

int SEARCH_EDIT_SESSION::load_file(const char* chosen) {
  std::string path;
  if (!file_path(chosen, &path)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The snapshot is taken only once the path is accepted, so a refused name leaves the earlier one
  // in place. After a failed load, restore() also brings back the change flags.
  snapshot();
  if (!working_[active_].load_file(path.c_str(), 0)) {
    restore();
    return 0;
  }
  edited(active_, true);
  if (human_manager) human_manager->add_recent_file(RECENT_FILE_SEARCH, path.c_str(), manager_);
  return 1;
}

int SEARCH_EDIT_SESSION::save_file(const char* chosen, const STAFF* manager) {
  std::string path;
  if (!file_path(chosen, &path)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // A new manager's search folder is made with his first save (its browser's folder is
  // fixed: he cannot make it there).
  std::error_code error;
  std::filesystem::create_directories(os_path(human_manager->get_folder(manager_, RECENT_FILE_SEARCH)), error);
  PLAYER_SEARCH& s = working_[active_];
  s.set_author();
  int done;
  if (manager) {
    // Written under the given manager's lock; afterwards the search holds the screen
    // manager's.
    s.set_lock(manager);
    done = s.save_file(path.c_str(), 0);
    // Runs before the result is looked at, so a failed write does not leave the given manager's
    // lock on the working search.
    s.set_lock(manager_);
  } else {
    done = s.save_file(path.c_str(), 0);
  }
  if (!done) return 0;
  undo_ = 0;
  if (human_manager) human_manager->add_recent_file(RECENT_FILE_SEARCH, path.c_str(), manager_);
  return 1;
}

// commit() writes the working searches over the stored ones, so a scout changed in the store must
// be copied in first or the old one would be written back. The snapshot gets him too, or restore()
// would bring the old one back. No change flag is set.
void SEARCH_EDIT_SESSION::sync_scouts() {
  for (int i = 0; i < SEARCH_SLOTS; ++i) {
    const PLAYER_SEARCH* stored = scout_manager ? scout_manager->get_search(i, manager_) : nullptr;
    if (!stored || stored->kind() != SEARCH_SCOUT) continue;
    const STAFF* scout = stored->get_scout();
    working_[i].set_scout(scout);
    snapshot_[i].set_scout(scout);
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

bool SEARCH_EDIT_SESSION::has_report_on(const STAFF* person) const {
  const PLAYER_SEARCH* s = short_list();
  return s && s->has_report_on(person);
}

int SEARCH_EDIT_SESSION::add_to_short_list(const STAFF* person) {
  PLAYER_SEARCH* s = short_list();
  if (!s) return 0;
  snapshot();
  s->add_person(person);
  // The short list need not be the active search, so its slot comes from the pointer: &working_[3]
  // minus working_ is 3.
  edited(static_cast<int>(s - working_), true);
  return 1;
}

int SEARCH_EDIT_SESSION::remove_from_short_list(const STAFF* person) {
  PLAYER_SEARCH* s = short_list();
  if (!s) return 0;
  snapshot();
  // The result is not passed on: 1 tells that there is a short list, not that the person was on
  // it.
  s->remove_person(person);
  edited(static_cast<int>(s - working_), true);
  return 1;
}
