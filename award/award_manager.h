// The award manager: the players' and managers' awards, judged from the matches played.
#pragma once

struct FIXTURE;
struct MATCH_RECORD;

class AWARD_MANAGER {
 public:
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
