// The World Cup as a run showed it: the zones' matches and the qualifiers they handed
// over, the finals' draw, groups and knock-out, the winner the history holds, and the
// editions the finals and the zones stand at; with the finalists' current competition and
// squads on the way. It reads the competitions through the framework only, and a world
// without the finals logs nothing.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comp/comp_records.h"
#include "comp/fixture.h"
#include "platform/date.h"

namespace season {

struct AuditFault;

class WorldCupLog {
 public:
  // After each whole day, the day played being the one before today.
  void after_day();
  // A played match, from the post-match row.
  void note_match(const FIXTURE& fixture);

  struct Qualifier {
    int32_t team = -1;
    int32_t zone = -1;  // the zone whose match the team played last, -1 none
    DATE date;
  };
  struct Group {
    std::vector<TABLE_ROW> rows;  // as it last stood
    int32_t matches = 0;          // played
  };
  int32_t record = -1;   // the finals' record, once seen
  int16_t edition = 0;   // the finals' edition the log follows: the first one seen
  std::map<int32_t, std::map<int16_t, int32_t>> zone_matches;  // zone record: edition: played
  std::vector<Qualifier> qualifiers;
  bool drawn = false;
  DATE draw_date;
  std::vector<std::pair<int32_t, uint8_t>> finalists;  // team and entrant kind at the draw
  // At the draw: whether all six zones ran, the finalists neither handed over by a zone
  // nor the holder or a host (the list's fill-up), and those among them that played in
  // the cycle's zones and took the place of a zone that did not run (the stand-ins).
  bool all_zones = false;
  int32_t filled_up = 0;
  std::vector<int32_t> filled_up_teams, stand_ins;
  Group groups[8];
  bool groups_built = false;
  DATE groups_date;
  std::vector<FIXTURE> knockout;  // in the order played
  int32_t history_winner = -1;    // the history's winner of the edition
  // The editions the finals and each zone stood at after 25 July of the finals' year, once
  // a day after it was played.
  bool after_change = false;
  int16_t finals_year_after = 0;
  std::map<int32_t, int16_t> zone_years_after;
  // Team-days of a finalist in contention with a finals match ahead, and those whose
  // nation's current competition was another; sides of the finals' matches, and those
  // without a senior squad picked in the fortnight before; the first few wrong ones told.
  int32_t current_checked = 0, current_wrong = 0, squad_sides = 0, squads_short = 0;
  std::vector<std::string> current_told, squads_told;

 private:
  int32_t last_zone_of(int32_t team) const;
  std::map<int32_t, std::pair<int32_t, DATE>> last_zone_match_;  // team: zone record, date
  std::set<int32_t> qualified_;
};

// The report's lines and machine lines of the World Cup.
void world_cup_report(const WorldCupLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine);
// The World Cup's invariants: 32 finalists at the draw, none of them a fill-up (a zone
// that did not run gives its places to the next best of the others), groups complete before the
// knock-out, the final's winner in the history, the next editions after 25 July, the
// finalists' current competition and their squads picked. Silent without the finals.
void audit_world_cup(const WorldCupLog& log, std::vector<AuditFault>& out);

}  // namespace season
