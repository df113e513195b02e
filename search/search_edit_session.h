// The search screens' working copy of a seat's ten searches: every edit first takes a
// snapshot of the whole set, so that a failed file load is undone, and the list shown for
// the active search is kept until an edit makes it stale.
#pragma once
#include <cstdint>

#include "platform/llist.h"
#include "search/player_search.h"

struct STAFF;

class SEARCH_EDIT_SESSION {
 public:
  // The manager's (none: the screen seat's) searches copied in; the active slot is the
  // one given, else the one the scout manager remembers for him.
  explicit SEARCH_EDIT_SESSION(const STAFF* manager = nullptr, int slot = -1);
  ~SEARCH_EDIT_SESSION();
  SEARCH_EDIT_SESSION(const SEARCH_EDIT_SESSION&) = delete;
  SEARCH_EDIT_SESSION& operator=(const SEARCH_EDIT_SESSION&) = delete;

  int active_slot() const { return active_; }
  int set_active(int slot);
  PLAYER_SEARCH& working(int slot) { return working_[slot]; }
  PLAYER_SEARCH& active() { return working_[active_]; }
  const PLAYER_SEARCH& active() const { return working_[active_]; }
  const PLAYER_SEARCH& backup(int slot) const { return snapshot_[slot]; }
  // The kind of working search i (-1 the active one); 0 after a report.
  int search_kind(int i) const;
  bool changed(int slot) const { return changed_[slot] != 0; }
  bool any_changed() const { return any_changed_ != 0; }
  bool undo_available() const { return undo_ != 0; }
  bool results_valid() const { return results_valid_ != 0; }

  // The active slot remembered and the ten working searches copied over the stored ones.
  void commit();
  // The active search back as it is stored.
  int revert_search();
  // The list of the active search, built again only when stale (or in another order);
  // the count of reported results examined, and has_other, as the list was built. The
  // list is copied to out when given.
  int get_results(LLIST* out, int* has_other, SEARCH_COMPARATOR comparator);
  const LLIST& result_list() const { return list_; }
  // The list is built again at the next get_results (another sort column of one order).
  void drop_results() { results_valid_ = 0; }

  // Edits of the active search; each 1 on success.
  int assign_scout(int32_t nation, int region, int32_t competition, int youth);
  int recall_scout();
  // The club the active scout search watches (-2: one is being chosen).
  int watch_club(int32_t club);
  int remove_result(const STAFF* person);
  int clear_results(int also_watch);
  int set_filters(const SEARCH_FILTERS& filters);
  int lock();
  int unlock();
  // A search file of the manager's search folder (a base name, or a path naming that
  // folder) into the active search; a failed load puts everything back as it was.
  int load_file(const char* chosen);
  // The active search to a file of that folder; with a manager given, locked with his
  // password for the write.
  int save_file(const char* chosen, const STAFF* manager = nullptr);

  // The scouts of the stored scout assignments into the working copy and the snapshot.
  void sync_scouts();
  // The short-list operations, on the first working search of kind 1; 0 without one.
  bool has_report_on(const STAFF* person) const;
  int add_to_short_list(const STAFF* person);
  int remove_from_short_list(const STAFF* person);

 private:
  PLAYER_SEARCH* short_list();
  const PLAYER_SEARCH* short_list() const;
  void snapshot();
  void restore();
  void edited(int slot, bool invalidates);
  bool file_path(const char* chosen, std::string* path) const;
  const STAFF* manager_;
  uint8_t active_ = 1;
  PLAYER_SEARCH working_[SEARCH_SLOTS];
  int32_t changed_[SEARCH_SLOTS] = {};
  int32_t any_changed_ = 0;
  uint8_t snapshot_active_ = 1;
  PLAYER_SEARCH snapshot_[SEARCH_SLOTS];
  int32_t snapshot_changed_[SEARCH_SLOTS] = {};
  int32_t snapshot_any_changed_ = 0;
  int32_t undo_ = 0;
  LLIST list_;
  int32_t result_count_ = 0;
  int32_t has_other_ = 0;
  int32_t results_valid_ = 0;
  SEARCH_COMPARATOR order_ = nullptr;
};
