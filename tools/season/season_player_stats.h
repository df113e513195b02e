// The audit of the player statistics: no generated person holds statistics, a career or
// a language; the players' League appearances add up to the lines that took part in
// league matches, counted as each match is handed on; every player who played for an
// English club in 2000/01 has a 2000 career line at that club once that season is closed.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "season_audit.h"

struct FIXTURE;
struct MATCH_RECORD;

namespace season {

class PlayerStatsAudit {
 public:
  // Counts the matches from now on (one audit at a time; the one made last counts).
  PlayerStatsAudit();
  ~PlayerStatsAudit();
  PlayerStatsAudit(const PlayerStatsAudit&) = delete;
  PlayerStatsAudit& operator=(const PlayerStatsAudit&) = delete;

  // What holds at any time.
  void check_now(AuditFaults& out) const;
  // What holds at the end of the run.
  void check_end(AuditFaults& out) const;

 private:
  static void on_match(const FIXTURE* fixture, const MATCH_RECORD* record, const int scopes[2]);
  void count(const FIXTURE& fixture, const MATCH_RECORD& record, const int scopes[2]);

  int64_t league_base_;        // the League appearances when the audit began
  int64_t league_lines_ = 0;
  int64_t cleared_ = 0;        // League appearances of reused records, cleared since
  std::set<std::pair<int32_t, int32_t>> english_2000_;  // (person, club) of a senior match
  std::map<int32_t, std::pair<int32_t, int32_t>> names_;  // their names when they played
  int generated_lines_ = 0;                             // lines of generated people that counted
};

}  // namespace season
