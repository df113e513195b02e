// The search screens' working copy of a seat's ten searches, with a backup to undo to.
#pragma once
#include <cstdint>

#include "search/player_search.h"

struct STAFF;

class SEARCH_EDIT_SESSION {
 public:
  // The seat's searches copied in; the active slot is the seat's current search unless a
  // valid one is given.
  explicit SEARCH_EDIT_SESSION(const STAFF* manager, int slot = -1);

  int active_slot() const { return active_; }
  PLAYER_SEARCH& working(int slot) { return working_[slot]; }
  PLAYER_SEARCH& active() { return working_[active_]; }
  const PLAYER_SEARCH& backup(int slot) const { return backup_[slot]; }

  // The scouts of the stored scout assignments into the working copy and the backup.
  void sync_scouts();
  // The short-list operations, on the first working search of kind 1; 0 without one.
  bool has_report_on(const STAFF* person) const;
  int add_to_short_list(const STAFF* person);
  int remove_from_short_list(const STAFF* person);

 private:
  PLAYER_SEARCH* short_list();
  const PLAYER_SEARCH* short_list() const;
  void snapshot();
  const STAFF* manager_;
  int active_ = 1;
  PLAYER_SEARCH working_[SEARCH_SLOTS];
  PLAYER_SEARCH backup_[SEARCH_SLOTS];
};
