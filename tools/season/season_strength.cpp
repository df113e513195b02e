/*
 * Gathers match and national-team figures while a run is played, then judges them against bands
 * taken from real football. note_match sorts a played match into top-division or cup tallies, and
 * after_day lists national sides holding their squads without a tournament match nearby. The audit
 * functions read those tallies and append faults; strength_report prints the same tallies as text
 * and as machine lines. Matches must be noted as they are played, because a cup match's gap comes
 * from the divisions its clubs are in at that moment.
 */
#include "season_strength.h"

#include <algorithm>
#include <cmath>

#include "comp/comp.h"
#include "comp/english_shared.h"
#include "comp/league.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "comp/fix_man.h"
#include "match/match_record.h"
#include "people/national_teams.h"
#include "platform/llist.h"
#include "season_audit.h"
#include "season_log.h"
#include "state/game_globals.h"

namespace season {

namespace {

// A real top division's season: goals a match and the share of draws.
constexpr double kGoalsLow = 2.5, kGoalsHigh = 2.9;
constexpr double kDrawsLow = 0.24, kDrawsHigh = 0.28;
// A real cup: the club two or more levels higher wins about three matches in four at
// ninety minutes.
constexpr double kHigherLow = 0.62, kHigherHigh = 0.88;
// A season's figures stray from their division's by chance: a band holds a figure within
// two standard errors of the season's matches.
constexpr double kChance = 2.0;
// Compared in whole numbers: of 100 matches, 90 by the engine are enough and 89 are not.
constexpr int kLeastEngineShare = 9;  // in tenths of an edition's matches
// At 40 matches the chance margin is already wide: around the low edge of 0.62 one standard error
// is about 0.077, so 19 wins (0.475) still pass and 18 (0.45) do not.
constexpr int kLeastCupMatches = 40;

// The division whose chain a side-by-side division hangs from: its level's head.
const COMP* chain_member(int32_t record) {
  const COMP* comp = comp_object(record);
  // A null comp fails the cast and is returned as it is, so callers must be ready for null.
  if (const auto* side = dynamic_cast<const ENG_LEAGUE*>(comp); side && side->level_head() >= 0)
    if (const COMP* head = comp_object(side->level_head())) return head;
  return comp;
}

std::string edition_where(int32_t record, int16_t year) {
  const COMP_RECORD* comp = comp_at(record);
  return printed("%s %d (comp %d)", comp ? comp->name : "?", year, record);
}

// Whether a share of n matches lies within the band, give or take chance: the standard
// error taken at the band's nearer edge.
bool share_in_band(double share, int n, double low, double high) {
  // No matches means nothing to judge, and leaving here also avoids dividing by zero. For a draws
  // share of 0.20 in 380 matches the nearer edge is 0.24, the standard error about 0.022 and the
  // limit about 0.196, so the share passes.
  if (n <= 0) return true;
  const double edge = share < low ? low : share > high ? high : share;
  const double se = std::sqrt(edge * (1 - edge) / n);
  return share >= low - kChance * se && share <= high + kChance * se;
}

// A match without a record counts as the engine's.
int path_of(const MATCH_RECORD* record) { return record && record->quick ? 1 : 0; }
const char* path_word(int path) { return path ? "quick" : "engine"; }

}  // namespace

// Counts the steps up chain_prev until a division has none above it. Each step goes through
// chain_member, so side-by-side divisions get the level of their head. An id that gives no league
// ends the walk with -1, and the 32-step guard does the same for a chain that loops.
int division_level(int32_t record) {
  int level = 0;
  for (int guard = 0; guard < 32; ++guard) {
    const COMP* comp = chain_member(record);
    if (!dynamic_cast<const LEAGUE*>(comp)) return -1;
    if (comp->chain_prev < 0) return level;
    record = comp->chain_prev;
    ++level;
  }
  return -1;
}

void StrengthLog::note_match(const FIXTURE& f, const MATCH_RECORD* record) {
  if (!record) return;
  const MatchKind kind = match_kind_of(f);
  const CLUB* home = club_at(f.home_id);
  const CLUB* away = club_at(f.away_id);
  if (!home || !away) return;
  // Only matches outside any stage count, which matches the stage of -1 that
  // audit_engine_league_bands looks up.
  if (kind == MatchKind::league && f.stage < 0 && division_level(f.comp_id) == 0) {
    League& l = top_divisions[{f.comp_id, f.edition_year}];
    ++l.matches;
    // A quick match raises only the total, so the engine's share can be worked out later while its
    // goals and draws stay out of the averages.
    if (record->quick) return;
    ++l.engine;
    const int goals = f.home_goals + f.away_goals;
    l.goals += goals;
    l.goal_squares += goals * goals;
    l.draws += f.home_goals == f.away_goals;
    return;
  }
  if (kind != MatchKind::cup || home->nation != away->nation) return;
  const int h = division_level(home->division), a = division_level(away->division);
  // Clubs on the same level, or outside a division chain, have no higher side to measure.
  if (h < 0 || a < 0 || h == a) return;
  Cup& c = cups[{path_of(record), f.edition_year, std::min(std::abs(h - a), 3)}];
  // A smaller level number is the higher club. With the home side at level 0, the away side at
  // level 2 and a score of 1-2, higher is 1 and lower is 2, so the gap-2 tally gains a win for the
  // lower club.
  const int higher = h < a ? f.home_goals : f.away_goals, lower = h < a ? f.away_goals : f.home_goals;
  if (higher > lower)
    ++c.higher;
  else if (higher == lower)
    ++c.draws;
  else
    ++c.lower;
}

void StrengthLog::after_day() {
  if (!national_teams || !fixture_manager) return;
  // A tournament match of the side's within the days around today.
  auto plays_near = [](const CLUB* team) {
    // The window is passed as day and year pairs, so it can run across a new year.
    const DATE from = current_date.subtract_days(kHeldDays), to = current_date.add_days(kHeldDays);
    LLIST around;
    around.init();
    fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(), to.get_year(),
                                          team->id, &around, -1, -2, 1);
    bool near = false;
    for (LLIST_NODE* n = around.first; n && !near; n = n->next)
      near = is_international_tournament(comp_at(static_cast<const FIXTURE*>(n->data)->comp_id));
    around.clear();
    return near;
  };
  for (int32_t nation = 0; nation < db_nation_count; ++nation) {
    const CLUB* team = club_at(first_national_team_index(nation));
    // The fixture search comes last, so it runs only for sides that are assembled. Erasing the
    // nation ends its spell, and a later one is then listed anew.
    if (!team || !national_teams->assembled_for_tournament(team, current_date) || plays_near(team)) {
      held_now_.erase(nation);
      continue;
    }
    // insert reports true only on the first day of a spell, so a spell of many days adds one line.
    if (held_now_.insert(nation).second)
      held_by_country.push_back(printed("%s from %s", team->short_name, date_text(current_date).c_str()));
  }
}

void audit_held_by_country(const StrengthLog& log, std::vector<AuditFault>& out) {
  for (const std::string& spell : log.held_by_country)
    out.push_back({"held_by_country", spell,
                   printed("its senior squad stays assembled for a tournament, away from the clubs, with no tournament match "
                           "within %d days", StrengthLog::kHeldDays)});
}

void audit_engine_league_bands(const SeasonLog& log, std::set<std::pair<int32_t, int16_t>>& done,
                               std::vector<AuditFault>& out) {
  for (const auto& [key, l] : log.strength.top_divisions) {
    const auto table = log.tables.find(EditionKey{key.first, key.second, -1});
    // The insert into done must stay last: an edition still running is not marked and is looked at
    // again on a later call. An ended one is marked even if the next test drops it.
    if (table == log.tables.end() || !table->second.ended || !done.insert(key).second) continue;
    if (l.engine == 0 || l.engine * 10 < l.matches * kLeastEngineShare) continue;
    const double n = l.engine, goals = l.goals / n, draws = l.draws / n;
    // Mean of the squares less the square of the mean: matches of 1 and 5 goals give 13 - 9 = 4, a
    // spread of 2. The max keeps rounding from putting a negative number under the root.
    const double spread = std::sqrt(std::max(0.0, double(l.goal_squares) / n - goals * goals));
    const double se = spread / std::sqrt(n);
    if (goals < kGoalsLow - kChance * se || goals > kGoalsHigh + kChance * se)
      out.push_back({"engine_league_goals", edition_where(key.first, key.second),
                     printed("%.2f goals a match in %d engine matches (a real top division %.1f..%.1f)", goals, l.engine,
                             kGoalsLow, kGoalsHigh)});
    if (!share_in_band(draws, l.engine, kDrawsLow, kDrawsHigh))
      out.push_back({"engine_league_draws", edition_where(key.first, key.second),
                     printed("%.1f%% draws in %d engine matches (a real top division %.0f..%.0f%%)", 100 * draws, l.engine,
                             100 * kDrawsLow, 100 * kDrawsHigh)});
  }
}

void audit_cup_strength(const StrengthLog& log, std::vector<AuditFault>& out) {
  // Gaps of 2 and of 3 or more are pooled per path and year, giving each verdict more matches.
  std::map<std::pair<int, int16_t>, StrengthLog::Cup> apart;  // two or more levels apart
  for (const auto& [key, c] : log.cups) {
    if (std::get<2>(key) < 2) continue;
    StrengthLog::Cup& a = apart[{std::get<0>(key), std::get<1>(key)}];
    a.higher += c.higher, a.draws += c.draws, a.lower += c.lower;
  }
  for (const auto& [key, c] : apart) {
    const int n = c.matches();
    if (n < kLeastCupMatches) continue;
    const double share = double(c.higher) / n;
    if (!share_in_band(share, n, kHigherLow, kHigherHigh))
      out.push_back({"cup_strength", printed("the %s's cup matches of %d, two or more levels apart", path_word(key.first), key.second),
                     printed("the higher club won %d of %d at ninety minutes (%.0f%%; a real cup %.0f..%.0f%%)", c.higher, n,
                             100 * share, 100 * kHigherLow, 100 * kHigherHigh)});
  }
}

void strength_report(const SeasonLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine) {
  lines.push_back(printed("  national sides holding their senior squads for a tournament with no match of it within %d days: %zu",
                          StrengthLog::kHeldDays, log.strength.held_by_country.size()));
  machine.push_back(printed("held_by_country %zu", log.strength.held_by_country.size()));
  for (const auto& [key, l] : log.strength.top_divisions) {
    // Without engine matches the averages below would divide by zero.
    if (l.engine == 0) continue;
    const double n = l.engine;
    lines.push_back(printed("  %s: %d of %d matches with the engine, %.2f goals a match, %.1f%% draws", edition_where(key.first, key.second).c_str(),
                            l.engine, l.matches, l.goals / n, 100 * l.draws / n));
    // Raw totals go out here, with all matches before the engine's, the reverse of the text line.
    machine.push_back(printed("engine_top_division %d %d %d %d %d %d", key.first, key.second, l.matches, l.engine, l.goals, l.draws));
  }
  for (const auto& [key, c] : log.strength.cups) {
    const auto [path, year, gap] = key;
    // note_match creates a tally only when it is about to count a match in it, so n is at least 1
    // in the divisions below.
    const int n = c.matches();
    lines.push_back(printed("  %s cup matches of %d, %d%s level%s apart: %d, the higher club won %.0f%%, drew %.0f%%, lost %.0f%% at ninety minutes",
                            path_word(path), year, gap, gap == 3 ? " or more" : "", gap == 1 ? "" : "s", n,
                            100.0 * c.higher / n, 100.0 * c.draws / n, 100.0 * c.lower / n));
    machine.push_back(printed("cup_strength %s %d %d %d %d %d", path_word(path), year, gap, c.higher, c.draws, c.lower));
  }
}

}  // namespace season
