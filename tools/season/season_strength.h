// What a season shows of the sides' strength and of the match engine's football over a
// whole season: each top division's league matches played tick by tick (goals and draws
// against a real top division's), the cup matches between clubs of one nation's divisions
// two or more levels apart (how often the higher club wins at ninety minutes, against a real
// cup's three in four), by match path, and the national sides that keep their senior players
// from their clubs for a tournament they have no match in.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "comp/fixture.h"

struct MATCH_RECORD;

namespace season {

struct AuditFault;
struct EditionKey;
class SeasonLog;

// A top division's level is 0, the one below 1, and so on; -1 for a competition that is no
// division of a chain (a cup, a league of no pyramid).
int division_level(int32_t record);

class StrengthLog {
 public:
  // A played match, from the post-match row.
  void note_match(const FIXTURE& fixture, const MATCH_RECORD* record);
  // The day's look at the first national teams.
  void after_day();

  // A top division's edition: its league matches, those the engine played, and the
  // engine's goals (with their squares, for the season's spread) and draws.
  struct League {
    int32_t matches = 0, engine = 0, goals = 0, draws = 0;
    int64_t goal_squares = 0;
  };
  std::map<std::pair<int32_t, int16_t>, League> top_divisions;  // by record, edition year

  // Cup matches of first teams of one nation's divisions, by path (0 engine, 1 quick),
  // edition year and gap of levels (1, 2, 3 for three or more): the higher club's wins at
  // ninety minutes, the draws and the lower club's wins.
  struct Cup {
    int32_t higher = 0, draws = 0, lower = 0;
    int32_t matches() const { return higher + draws + lower; }
  };
  std::map<std::tuple<int, int16_t, int>, Cup> cups;

  // Each spell of a first national team holding its senior squad for a tournament (its
  // players away from their clubs) with no tournament match of its own within
  // kHeldDays either way: the side and the spell's first day.
  static constexpr int kHeldDays = 45;
  std::vector<std::string> held_by_country;

 private:
  std::set<int32_t> held_now_;  // nations in such a spell on the last day looked at
};

// The top divisions' editions that have ended and were played with the engine (nine in ten
// of their matches at least): goals a match and the share of draws in a real top division's
// bands, give or take what chance moves a season of that many matches by. Editions checked
// join done.
void audit_engine_league_bands(const SeasonLog& log, std::set<std::pair<int32_t, int16_t>>& done,
                               std::vector<AuditFault>& out);
// At the end of a run: by path and cup season, the higher club of a cup match two or more
// levels above the other wins at ninety minutes as often as in a real cup.
void audit_cup_strength(const StrengthLog& log, std::vector<AuditFault>& out);
// At the end of a run: no national side held its senior squad for a tournament it had no
// match in.
void audit_held_by_country(const StrengthLog& log, std::vector<AuditFault>& out);
// The report's lines.
void strength_report(const SeasonLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine);

}  // namespace season
