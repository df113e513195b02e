// The human managers' scouts: which matches they watch, and what they report after one.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct FIXTURE;
struct LLIST;
struct STAFF;
struct MATCH_RECORD;
struct SQUAD_WATCH_ENTRY;

class SCOUT_MANAGER {
 public:
  // Every active seat's searches report on the played match; 1. The searches are not
  // kept yet, so the matches are only counted.
  int after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_reported() const { return matches_reported_; }
  // 1 when a scout watches either club of the fixture (a club some scout assignment
  // targets), else 0; never for a fixture without a competition of its own (negative id).
  // Requests to report on a player are not kept yet, so only the targets count.
  int is_match_of_interest(const FIXTURE* fixture) const;
  // Brings the manager's scout assignments into line with his club's scouts; none are
  // kept yet, so they always are: 1.
  int validate_assignments(const STAFF*) { return 1; }
  // Whether the club (none: the screen manager's) has asked its scouts about the person;
  // with flag 1 only a request older than today counts. No requests are kept yet: 0.
  int last_scouted(const STAFF*, const CLUB* = nullptr, int = 0) const { return 0; }
  // Whether the screen's manager has a scout free for one more club to watch; none are
  // kept yet: 0.
  int has_free_assignment() const { return 0; }
  // The matches the screen manager's scouts watched the person in, or none. The searches
  // own the watch entries and hand them in; none is handed in yet.
  const SQUAD_WATCH_ENTRY* get_scout_report(const STAFF* person) const;
  void set_scout_report(int32_t person, const SQUAD_WATCH_ENTRY* entry);
  // Whether the person is on the manager's scouting shortlist; no shortlists are kept
  // yet: 0.
  int is_on_shortlist(const STAFF*, const STAFF*) const { return 0; }
  // Puts the person on the manager's scouting shortlist; 1 when a shortlist search was
  // found. None is kept yet: 0.
  int add_to_shortlist(const STAFF*, const STAFF*) { return 0; }
  // 1 when one of the assignments watches the club.
  int is_scout_target(int32_t club) const;
  // One more assignment, watching every match of the club; 1.
  int assign_club_watch(int32_t club);

 private:
  int matches_reported_ = 0;
  struct REPORT {
    int32_t person;
    const SQUAD_WATCH_ENTRY* entry;
  };
  std::vector<REPORT> reports_;
};

extern SCOUT_MANAGER* scout_manager;
void create_scout_manager();
void destroy_scout_manager();

// The clubs the scout assignments watch, one int32 club index a node (once per report
// block); empty until the searches add their targets. Kept for the whole program.
LLIST& scout_target_clubs();
