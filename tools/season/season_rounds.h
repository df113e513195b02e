// The cup ties as a run played them: every played match of a knock-out round by edition
// and round, first and last day, so that the audit can tell a tie played on or after the
// first day of the round its winner goes on to, and a tie of a round already under way
// that is neither decided nor on the books.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "comp/fixture.h"
#include "platform/date.h"

namespace season {

struct AuditFault;

class RoundLog {
 public:
  // A played match, from the post-match row.
  void note_match(const FIXTURE& fixture);

  struct Round {
    DATE first, last;
    std::string last_match;  // "<home> v <away>" of the last day's match
    int32_t matches = 0;
  };
  // By edition (record, edition year, stage) and the fixtures' round index.
  using Key = std::tuple<int32_t, int16_t, int8_t>;
  std::map<Key, std::map<int16_t, Round>> rounds;
  // The rounds and ties told already.
  std::set<std::tuple<int32_t, int16_t, int8_t, int16_t>> late_told;
  std::set<std::tuple<int32_t, int16_t, int8_t, int16_t, int16_t>> open_told;
  // The ties found decided once their next round had begun.
  std::set<std::tuple<int32_t, int16_t, int8_t, int16_t, int16_t>> decided;
};

// After each day: every running cup's ties against the rounds their winners go on to. A
// round's last match falls before its next round's first (tie_late), and once the next
// round has begun every tie of the round is decided or, its winner awaited, has a match
// still on the books (tie_unplayed).
void audit_rounds(RoundLog& log, std::vector<AuditFault>& out);

// The report's lines: the rounds played and the ties held to their next rounds.
void rounds_report(const RoundLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine);

}  // namespace season
