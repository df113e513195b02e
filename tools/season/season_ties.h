// The ends of the matches a run played that a tie's laws reach: single matches that must
// end with a winner, the legs of two-legged ties, their extra time and their shoot-outs,
// with each shoot-out's kicks as the match's stored events list them. The audit holds each
// against the laws of the game as a follower knows them: a second leg level on aggregate
// ends at ninety minutes when away goals count and differ; extra time only for a tie level
// on both, its away goals counting as they did at ninety minutes (or, under a rule that
// counts them only after extra time, from then on); a shoot-out only for a tie still level;
// and five kicks a side taken in turn, stopped once one side cannot catch up, then a kick a
// side until a pair differs, about three kicks in four going in.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "comp/fixture.h"

struct MATCH_RECORD;

namespace season {

struct AuditFault;

class TieLog {
 public:
  // A played match, from the post-match row.
  void note_match(const FIXTURE& fixture, const MATCH_RECORD* record);

  struct Match {
    FIXTURE fixture;
    bool quick = false;      // the quick result played it
    bool knock_out = false;  // a match of a cup or a cup's stage
    // The shoot-out's kicks in the order the stored events list them: side (0 home, 1 away)
    // and whether it went in. room: the events list was not full; told: it lists events (a
    // match played without commentary keeps none); complete: it held every kick, their
    // goals those of the score.
    std::vector<std::pair<int, bool>> kicks;
    bool room = false, told = false, complete = false;
  };
  std::vector<Match> matches;
};

// The matches noted since the last call (from `checked` on, which moves to the end).
void audit_ties(const TieLog& log, std::size_t& checked, std::vector<AuditFault>& out);
// At the end of a run: the shoot-outs' kicks went in as often as a real side's, by match path.
void audit_shoot_out_conversion(const TieLog& log, std::vector<AuditFault>& out);
// The report's lines: ties, extra times and shoot-outs by path, the shoot-outs' scores.
void ties_report(const TieLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine);

// Whether a shoot-out kicked in turn (five a side, stopped once decided, then pairs) can
// end with this score.
bool shoot_out_reachable(int home, int away);

}  // namespace season
