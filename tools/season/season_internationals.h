// The international tournaments beside the World Cup as a run showed them: the European
// championship and its qualifying, the continental cups and the Olympic tournament. Each
// edition's matches and where they were played against its hosts, its final and the winner
// the history holds; the groups of every international competition, the World Cup's zones
// among them, as each draw made them. It reads the competitions through the framework only,
// and a world without them logs nothing.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comp/fixture.h"
#include "platform/date.h"

namespace season {

struct AuditFault;

class InternationalsLog {
 public:
  // After each whole day, the day played being the one before today.
  void after_day();
  // A played match, from the post-match row.
  void note_match(const FIXTURE& fixture);

  struct Edition {
    int32_t record = -1;
    int16_t edition = 0;
    int32_t matches = 0;
    int hosts = 0;                    // nations the host table names for the edition
    int32_t host = -1, cohost = -1;   // nation ids
    bool host_grounds = false;        // whether the world holds a ground of a host
    int32_t away_from_hosts = 0;      // matches at a ground outside the hosts' nations
    std::vector<std::string> away_told;
    bool final_played = false;
    int32_t final_home = -1, final_away = -1;
    int final_home_goals = 0, final_away_goals = 0;
    int32_t history_winner = -1;      // the history's winner of the edition
  };
  // A group as a draw made it: the competition's table (slot -1) or one of its stages. The
  // groups of one draw are those of an edition first seen on one day whose round codes share
  // their hundreds (a competition that starts in mid-cycle builds its earlier rounds too).
  struct Group {
    int32_t record = -1;
    int16_t edition = 0;
    int32_t slot = -1;
    int16_t code = 0;  // the table's round code
    DATE drawn;
    std::set<int32_t> teams;
  };
  std::map<std::pair<int32_t, int16_t>, Edition> editions;
  std::vector<Group> groups;  // in the order seen
  // Fixtures of an edition on the books in the week after its first groups were drawn (the
  // World Cup zones' first draw being the game's first day).
  std::map<std::pair<int32_t, int16_t>, int32_t> scheduled;

 private:
  Edition& edition_of(int32_t record, int16_t edition);
  // The index of the edition's first group, the group count when it has none.
  std::size_t first_of_edition(int32_t record, int16_t edition) const;
};

// Whether the record is one of the tournaments followed (the World Cup and its zones are not).
bool is_international_tournament(int32_t record);

// The report's lines and machine lines of the international tournaments.
void internationals_report(const InternationalsLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine);
// Their invariants: every match of a hosted edition at the hosts' grounds, a final's winner
// in the history, and no team in two groups of one draw. Silent without the tournaments.
void audit_internationals(const InternationalsLog& log, std::vector<AuditFault>& out);

}  // namespace season
