/*
 * Gathers what one World Cup edition did during a run, then turns it into report lines and audit
 * faults. note_match takes in played matches one by one, and after_day looks at the competition
 * objects once a day is over; both fill the same WorldCupLog. after_day fixes the record and
 * edition that note_match then filters finals matches by. A zone match has to be noted before the
 * after_day that first sees its qualifier, because the qualifier's zone is read from the team's
 * last noted match. The report and the audit read the log without changing it.
 */
#include "season_world_cup.h"

#include <algorithm>
#include <iterator>

#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/international/wc_zone.h"
#include "comp/international/world_cup.h"
#include "comp/league.h"
#include "database/club.h"
#include "database/comp_history.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "people/national_teams.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "season_audit.h"
#include "season_internationals.h"
#include "season_log.h"

namespace season {

namespace {

// The entrant kinds of the finals' list: a qualifier handed over by a zone, and the seeds
// the draw marks.
constexpr uint8_t kQualifier = 6, kSeeded = 3;
constexpr int kGroups = 8, kGroupTeams = 4, kFinalists = 32;
// Stages 0 to 6 are groups B to H, so the knock-out is the stage right after them.
constexpr int8_t kKnockoutStage = 7;
constexpr int16_t kFinalRound = 150;
// The day the finals and the zones move on to the next cycle: 25 July of the finals' year.
constexpr int kChangeMonth = 6, kChangeDay = 25;
// A squad is picked in the fortnight before its match.
constexpr int kSquadDays = 14;
// The wrong team-days and sides told by name; the rest are counted.
constexpr std::size_t kTold = 10;

// The count goes on past the ten texts kept, so the audit can see from a count above the list's
// size that there were more cases than it can name.
void tell(std::vector<std::string>& told, int32_t& count, const std::string& text) {
  ++count;
  if (told.size() < kTold) told.push_back(text);
}

// The zone records are pointers read at the time of the call. A negative record is refused first,
// since a zone's index can itself be negative (after_day tests for that) and two unset values
// would otherwise match.
bool is_wc_zone(int32_t record) {
  return record >= 0 && std::any_of(std::begin(wc_zone_records), std::end(wc_zone_records), [&](const int32_t* z) { return *z == record; });
}

COMP* wc_finals() { return idx::FIFA_WORLD_CUP >= 0 ? comp_object(idx::FIFA_WORLD_CUP) : nullptr; }

// Group g (0 = A, the finals' own table; 1..7 its stages 0..6) as it stands, or none.
const LEAGUE* wc_group(COMP* wc, int g) {
  // Group A is the finals object itself, while group D (g = 3) is stage 2. The cast gives null for
  // a stage that is not a league, which after_day takes as no group.
  if (g == 0) return dynamic_cast<const LEAGUE*>(wc);
  const int s = g - 1;
  // last_stage is an index and stage_capacity a count, hence > for the one and >= for the other.
  if (!wc->stages || s > wc->last_stage || s >= wc->stage_capacity) return nullptr;
  return dynamic_cast<const LEAGUE*>(wc->stages[s]);
}

std::string wc_team_name(int32_t club) { return club >= 0 && club < db_club_count ? db_clubs[club].long_name : "-"; }
std::string wc_comp_name(int32_t record) { return record >= 0 && record < db_comp_count ? db_comps[record].name : "-"; }

// Whether the team has a finals match still to play from the day on.
bool wc_match_ahead(int32_t record, int16_t edition, int32_t team, const DATE& from) {
  if (!fixture_manager) return false;
  LLIST list;
  list.init();
  // Looks 364 days ahead from the given day, so a match of the same edition further off than that
  // does not count.
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), 364, edition, team, &list, record, -2, 1);
  bool ahead = false;
  // One unplayed match settles the answer and ends the walk. The list is cleared only afterwards,
  // as the walk still reads its nodes.
  for (LLIST_NODE* n = list.first; n && !ahead; n = n->next) ahead = !static_cast<const FIXTURE*>(n->data)->is_played();
  list.clear();
  return ahead;
}

// Whether the international tournament plays its edition of the day's year or the next
// (drawn the year before), its winner not yet in the history.
bool tournament_under_way(int32_t record, const DATE& day) {
  const COMP* comp = is_international_tournament(record) ? comp_object(record) : nullptr;
  // On a day in 2001 a tournament standing at 2002 passes, while one already moved on to 2003 does
  // not.
  if (!comp || comp->year > day.get_year() + 1) return false;
  // A history entry for the edition the tournament stands at means that it has its winner and is
  // over.
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == record && db_comp_history[i].season == comp->year) return false;
  return true;
}

}  // namespace

// Gives -1 for a team with no zone match noted, such as a host that played no qualifying.
int32_t WorldCupLog::last_zone_of(int32_t team) const {
  const auto it = last_zone_match_.find(team);
  return it == last_zone_match_.end() ? -1 : it->second.first;
}

void WorldCupLog::note_match(const FIXTURE& f) {
  if (!f.is_played() || f.home_goals > 127) return;
  if (is_wc_zone(f.comp_id)) {
    ++zone_matches[f.comp_id][f.edition_year];
    // A later match overwrites the earlier one, so the map names the zone last played in as long
    // as matches are noted in the order played.
    for (const int32_t team : {f.home_id, f.away_id}) last_zone_match_[team] = {f.comp_id, f.date()};
    return;
  }
  // Finals matches count only once after_day has set the record, and only for the edition it
  // fixed.
  if (record < 0 || f.comp_id != record || f.edition_year != edition) return;
  // Stage -1 is the finals' own table and goes to groups[0]; stage 6 goes to groups[7]. The
  // knock-out matches are kept whole, as the report and the audit need their scores and rounds.
  if (f.stage == kKnockoutStage) knockout.push_back(f);
  else if (f.stage >= -1 && f.stage < kGroups - 1) ++groups[f.stage + 1].matches;
  // Each side plays with its senior squad picked in the fortnight before the match (a
  // nation whose people are not in play fields generated players in it).
  for (const int32_t id : {f.home_id, f.away_id}) {
    const CLUB* team = club_at(id);
    // Sides skipped here are left out of squad_sides too, so that it counts the sides really
    // checked.
    if (!team || !national_teams) continue;
    ++squad_sides;
    const DATE picked = national_teams->squad_selected_date(team->nation, 0);
    const int size = national_teams->squad_size(team, 0);
    // Both ends count: for a match on 15 June, a squad picked from 1 June to 15 June is fresh. One
    // picked after the match is not, however near the date.
    const bool fresh = !picked.is_after(f.date()) && f.date().days_between(picked) <= kSquadDays;
    if (size <= 0 || !fresh)
      tell(squads_told, squads_short,
           printed("%s on ", team->long_name) + date_text(f.date()) + printed(": a squad of %d picked ", size) + date_text(picked));
  }
}

void WorldCupLog::after_day() {
  COMP* wc = wc_finals();
  if (!wc) return;
  // The date has already moved on when this runs, so the day played is yesterday.
  const DATE day = current_date.subtract_days(1);
  // Set once, on the first day the finals are seen. The edition then stays put while wc->year
  // moves on, which is how the later checks notice the change of cycle.
  if (record < 0) {
    record = wc->record_id;
    edition = wc->year;
  }
  // Once the finals stand at another edition, their entrants and tables belong to that one, so the
  // log keeps what it last saw of its own.
  if (wc->year == edition) {
    // Qualifiers as they are handed over, until the draw marks the list.
    bool seeded = false;
    // The first seeded entrant in the list is the sign that the draw has been made.
    for (int i = 0; wc->entrants && i < wc->entrant_count && i < wc->entrant_capacity; ++i)
      seeded = seeded || wc->entrants[i].status == kSeeded;
    // Runs on one day only. The list is copied here, so what becomes of the entrants later does
    // not alter the finalists logged.
    if (!drawn && seeded) {
      drawn = true;
      draw_date = day;
      std::set<int32_t> stand_in_marked, zone_teams;
      // Only a zone whose edition leads to these finals counts; one standing at another cycle
      // would bring in teams that did not play for these places.
      for (const int32_t* key : wc_zone_records)
        if (COMP* zone = comp_object(*key); zone && zone != wc && zone->year + WC_FINALS_AFTER_ZONE == edition)
          for (const CLUB* team : wc_zone_teams(*zone)) zone_teams.insert(team->id);
      for (int i = 0; i < wc->entrant_count && i < wc->entrant_capacity; ++i) {
        finalists.push_back({wc->entrants[i].club, wc->entrants[i].status});
        if (wc->entrants[i].flag == WC_ENTRANT_STAND_IN) stand_in_marked.insert(wc->entrants[i].club);
      }
      all_zones = wc_every_zone_plays();
      const WC_HOSTS hosts = wc_finals_hosts(edition);
      const CLUB* holder = wc_previous_winner();
      for (const auto& [team, kind] : finalists) {
        const CLUB* club = club_at(team);
        const bool host = club && hosts.count > 0 && (club->nation == hosts.host || club->nation == hosts.cohost);
        if (qualified_.count(team) || host || (holder && holder->id == team)) continue;
        // A stand-in for a zone that does not run took part in this cycle's zones.
        if (!all_zones && stand_in_marked.count(team) && zone_teams.count(team)) {
          stand_ins.push_back(team);
          continue;
        }
        ++filled_up;
        filled_up_teams.push_back(team);
      }
    }
    // drawn may have been set just above, which ends this search from the day of the draw on.
    for (int i = 0; !drawn && wc->entrants && i < wc->entrant_count && i < wc->entrant_capacity; ++i) {
      const ENTRANT& e = wc->entrants[i];
      // A qualifier stays in the list day after day. The insert succeeds only the first time, so
      // each team is logged once, with the first day it was seen; it comes last in the test so
      // that other entrants never enter the set.
      if (e.status != kQualifier || e.club < 0 || !qualified_.insert(e.club).second) continue;
      qualifiers.push_back({e.club, last_zone_of(e.club), day});
    }
    // The groups as they stand.
    for (int g = 0; g < kGroups; ++g) {
      const LEAGUE* group = wc_group(wc, g);
      if (!group || !group->rows || group->team_count <= 0) continue;
      // The date is that of the first group found with a table; later days leave it alone.
      if (!groups_built) {
        groups_built = true;
        groups_date = day;
      }
      // Copied afresh every day, so the last copy made before the edition changes is the one the
      // report shows.
      groups[g].rows.assign(group->rows, group->rows + group->team_count);
    }
  }
  // The finalists still in contention with a finals match ahead are in the finals (a team
  // out of its group's race goes on to its next competition before its last match), or in
  // another tournament, which has put the finals back as their next.
  if (groups_built && national_teams && wc->year == edition)
    for (const auto& [team, kind] : finalists) {
      CLUB* club = club_at(team);
      // A team that is out, or has no finals match left, may rightly have moved on to another
      // competition, so it is not checked.
      if (!club || !wc->is_team_still_in(club) || !wc_match_ahead(record, edition, team, day)) continue;
      ++current_checked;
      const COMP_RECORD* now = national_teams->current_competition(club->nation);
      // Being busy in another tournament is in order only if the finals are the nation's next
      // competition and that tournament has no winner yet. The day still counts as checked.
      if (now && national_teams->next_competition(club->nation) == record && tournament_under_way(now->id, day)) continue;
      if (!now || now->id != record)
        tell(current_told, current_wrong,
             printed("%s on ", club->long_name) + date_text(day) + ": " + (now ? std::string(now->name) : std::string("none")));
    }
  // Searched every day, whatever edition the finals stand at, since the winner may be entered
  // after the last match. The first club of the entry is the winner.
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == record && db_comp_history[i].season == edition) history_winner = db_comp_history[i].clubs[0];
  // After the cycle's change: the editions the finals and the zones stand at.
  if (day.is_after(DATE(kChangeDay, kChangeMonth, edition, -1))) {
    after_change = true;
    finals_year_after = wc->year;
    // Written again on every later day, so the years are those of the last day logged. Zones with
    // a negative index are left out.
    for (const int32_t* zone : wc_zone_records)
      if (COMP* z = *zone >= 0 ? comp_object(*zone) : nullptr) zone_years_after[*zone] = z->year;
  }
}

// Fills two lists side by side: lines for a reader, and machine for a program, where each entry
// opens with a fixed word followed by plain numbers or dates.
void world_cup_report(const WorldCupLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine) {
  if (log.record < 0) {
    lines.push_back("No World Cup in this world.");
    return;
  }
  for (const auto& [zone, editions] : log.zone_matches)
    for (const auto& [year, matches] : editions) {
      std::string names;
      int count = 0;
      for (const WorldCupLog::Qualifier& q : log.qualifiers)
        if (q.zone == zone) {
          names += (count++ ? ", " : "") + wc_team_name(q.team) + " (" + date_text(q.date) + ")";
        }
      lines.push_back(wc_comp_name(zone) + printed(" %d: %d matches; qualified: ", year, matches) + (count ? names : "none"));
      machine.push_back(printed("wc_zone %d %d %d %d", zone, year, matches, count));
    }
  for (const WorldCupLog::Qualifier& q : log.qualifiers)
    machine.push_back(printed("wc_qualifier %d %d ", q.zone, q.team) + date_text(q.date));
  if (log.drawn) {
    std::string names;
    for (const auto& [team, kind] : log.finalists) names += (names.empty() ? "" : ", ") + wc_team_name(team);
    lines.push_back(wc_comp_name(log.record) + printed(" %d, drawn ", log.edition) + date_text(log.draw_date) +
                    printed(" with %d finalists: ", static_cast<int>(log.finalists.size())) + names);
    machine.push_back("wc_draw " + date_text(log.draw_date) + printed(" %d", static_cast<int>(log.finalists.size())));
    for (const auto& [team, kind] : log.finalists) machine.push_back(printed("wc_finalist %d %d", team, kind));
    // The first number tells whether all zones ran, the second how many finalists were fill-ups.
    machine.push_back(printed("wc_fill_up %d %d", log.all_zones ? 1 : 0, log.filled_up));
    machine.push_back(printed("wc_stand_ins %d", static_cast<int>(log.stand_ins.size())));
    if (!log.stand_ins.empty()) {
      std::string names;
      for (const int32_t team : log.stand_ins) names += (names.empty() ? "" : ", ") + wc_team_name(team);
      lines.push_back("In the places of the zones that did not run: " + names);
    }
  }
  for (int g = 0; g < kGroups; ++g) {
    const WorldCupLog::Group& group = log.groups[g];
    if (group.rows.empty()) continue;
    // The log is const and its rows stand in the table's own order, so a copy is sorted. Positions
    // count from 0 and are printed from 1.
    std::vector<TABLE_ROW> rows = group.rows;
    std::stable_sort(rows.begin(), rows.end(), [](const TABLE_ROW& a, const TABLE_ROW& b) { return a.position < b.position; });
    std::string table;
    for (const TABLE_ROW& r : rows)
      table += printed("%s%d. ", table.empty() ? "" : ", ", r.position + 1) + wc_team_name(r.club) +
               printed(" %d pts (%d-%d)", r.overall.points, r.overall.goals_for, r.overall.goals_against);
    lines.push_back(printed("Group %c: ", 'A' + g) + table);
    // Adds up the teams' appearances, so each match counts twice: six matches give 12. It stands
    // beside group.matches so that the table can be held against the matches noted.
    int played = 0;
    for (const TABLE_ROW& r : rows) played += r.overall.played;
    machine.push_back(printed("wc_group %d %d %d %d", g, static_cast<int>(rows.size()), group.matches, played));
  }
  for (const FIXTURE& f : log.knockout) {
    // The shoot-out is added only where one was played, which home_penalties shows by differing
    // from FIXTURE_NO_RESULT.
    lines.push_back(date_text(f.date()) + printed(" round %d: ", f.round_code) + wc_team_name(f.home_id) +
                    printed(" %d-%d ", final_goals(f, true), final_goals(f, false)) + wc_team_name(f.away_id) +
                    (f.home_penalties != FIXTURE_NO_RESULT ? printed(" (%d-%d pens)", f.home_penalties, f.away_penalties) : ""));
    machine.push_back(printed("wc_knockout %d %d %d %d %d", f.round_code, f.home_id, f.away_id, final_goals(f, true), final_goals(f, false)));
  }
  if (log.history_winner >= 0) {
    lines.push_back(printed("Winner %d: ", log.edition) + wc_team_name(log.history_winner));
    machine.push_back(printed("wc_winner %d %d", log.edition, log.history_winner));
  }
  if (log.after_change) {
    machine.push_back(printed("wc_edition %d %d", log.record, log.finals_year_after));
    for (const auto& [zone, year] : log.zone_years_after) machine.push_back(printed("wc_edition %d %d", zone, year));
  }
  machine.push_back(printed("wc_current %d %d", log.current_checked, log.current_wrong));
  machine.push_back(printed("wc_squads %d %d", log.squad_sides, log.squads_short));
}

void audit_world_cup(const WorldCupLog& log, std::vector<AuditFault>& out) {
  if (log.record < 0) return;
  const std::string where = wc_comp_name(log.record) + printed(" %d", log.edition);
  if (log.drawn) {
    // The set drops duplicates and sides that are not national teams. A list of 32 with one nation
    // entered twice gives 32 entrants but 31 teams, and is a fault.
    std::set<int32_t> teams;
    for (const auto& [team, kind] : log.finalists)
      if (is_national_team(club_at(team))) teams.insert(team);
    if (teams.size() != static_cast<std::size_t>(kFinalists) || log.finalists.size() != static_cast<std::size_t>(kFinalists))
      out.push_back({"world_cup_finalists", where,
                     printed("%d entrants, %d national teams apart at the draw", static_cast<int>(log.finalists.size()),
                             static_cast<int>(teams.size()))});
  }
  // The zones' qualifiers, the holder and the hosts make the 32, with the next best of the
  // zones that ran in the places of those that did not.
  if (log.drawn && log.filled_up > 0) {
    std::string names;
    for (const int32_t team : log.filled_up_teams) names += (names.empty() ? "" : ", ") + wc_team_name(team);
    out.push_back({"world_cup_fill_up", where,
                   printed("%d finalists neither qualified, the holder, a host nor a zone's stand-in: ", log.filled_up) +
                       names});
  }
  // The groups are played out before the knock-out: four teams each, six matches.
  if (!log.knockout.empty())
    for (int g = 0; g < kGroups; ++g) {
      const WorldCupLog::Group& group = log.groups[g];
      int played = 0;
      for (const TABLE_ROW& r : group.rows) played += r.overall.played;
      // Four teams with three matches each make 12 appearances, which is twice the six matches.
      if (group.rows.size() != static_cast<std::size_t>(kGroupTeams) || played != 2 * 6)
        out.push_back({"world_cup_groups", where + printed(", group %c", 'A' + g),
                       printed("%d teams, %d appearances", static_cast<int>(group.rows.size()), played)});
    }
  for (const FIXTURE& f : log.knockout) {
    // Only the final can confirm the winner. A run that stopped before it raises no fault here.
    if (f.round_code != kFinalRound) continue;
    if (log.history_winner < 0 || (log.history_winner != f.home_id && log.history_winner != f.away_id))
      out.push_back({"world_cup_winner", where, printed("the final of %d and %d, the history's winner %d", f.home_id,
                                                        f.away_id, log.history_winner)});
  }
  if (log.after_change) {
    // After the 2002 finals this wants the finals at 2006, and the zones, below, at 2004.
    if (log.finals_year_after != log.edition + 4)
      out.push_back({"world_cup_next_edition", where, printed("the finals at %d after 25 July", log.finals_year_after)});
    for (const auto& [zone, year] : log.zone_years_after)
      if (year != log.edition + 2)
        out.push_back({"world_cup_next_edition", wc_comp_name(zone), printed("at %d after 25 July of %d", year, log.edition)});
  }
  // With 14 cases the ten kept are listed with the reason, then one more entry says 14 in all.
  // With ten or fewer that entry is left out.
  auto told = [&](const char* what, const std::vector<std::string>& examples, int32_t count, const char* why) {
    for (const std::string& e : examples) out.push_back({what, e, why});
    if (count > static_cast<int32_t>(examples.size()))
      out.push_back({what, "and others", printed("%d in all", static_cast<int>(count))});
  };
  told("world_cup_current", log.current_told, log.current_wrong, "a finalist with a match ahead");
  told("world_cup_squads", log.squads_told, log.squads_short, "no senior squad picked in the fortnight before");
}

}  // namespace season
