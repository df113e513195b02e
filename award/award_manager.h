// The award manager: the players' and managers' awards, judged from the matches played.
#pragma once
#include <cstdint>

struct FIXTURE;
struct MATCH_RECORD;

// The players an award's voters choose from.
struct AWARD_SHORTLIST {
  int32_t count = 0;
};

// One award of a nation slot.
class YEAR_AWARD {
 public:
  const AWARD_SHORTLIST* get_shortlist() const { return &shortlist_; }

 private:
  AWARD_SHORTLIST shortlist_;
};

class AWARD_MANAGER {
 public:
  // The award at the position of the nation slot's list, or none. The awards are not
  // made yet: none.
  YEAR_AWARD* get_award(int32_t, int32_t) { return nullptr; }
  // The award given for the competition record, -1 none; none while no award is made.
  int32_t find_award_of_comp(int32_t /*comp_record*/) const { return -1; }
  // Takes a played match into the awards' reckoning. The awards are not judged yet, so the
  // matches are only counted.
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_processed() const { return matches_; }

 private:
  int matches_ = 0;
};

// The one award manager of a running game, or none.
extern AWARD_MANAGER* award_manager;
void create_award_manager();   // replaces any earlier one
void destroy_award_manager();
