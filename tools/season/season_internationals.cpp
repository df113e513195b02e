#include "season_internationals.h"

#include <algorithm>
#include <iterator>

#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/host_country.h"
#include "comp/international/wc_zone.h"
#include "comp/league.h"
#include "database/city.h"
#include "database/club.h"
#include "database/comp_history.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/stadium.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "season_audit.h"
#include "season_log.h"

namespace season {

namespace {

// The tournaments followed, each by its record: the finals of the continents, the world's
// confederations cup and the Olympic tournament, with the European qualifying.
const int32_t* const kItTournaments[] = {&idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, &idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING,
                                       &idx::AFRICAN_CUP_OF_NATIONS,         &idx::ASIAN_CUP,
                                       &idx::COPA_AMERICA,                   &idx::OCEANIA_NATIONS_CUP,
                                       &idx::CONFEDERATIONS_CUP,             &idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES};
// The fixtures of a draw are counted on the days of the week after it.
constexpr int kItScheduleDays = 7;
constexpr std::size_t kItTold = 10;

bool it_listed(const int32_t* const* list, std::size_t n, int32_t record) {
  return record >= 0 && std::any_of(list, list + n, [&](const int32_t* r) { return *r == record; });
}

std::string it_team_name(int32_t club) { return club >= 0 && club < db_club_count ? db_clubs[club].long_name : "-"; }
std::string it_comp_name(int32_t record) { return record >= 0 && record < db_comp_count ? db_comps[record].name : "-"; }
std::string it_nation_name(int32_t nation) { return nation >= 0 && nation < db_nation_count ? db_nations[nation].name : "-"; }

// The nation of a ground, -1 none.
int32_t it_nation_of_stadium(int32_t stadium) {
  const CITY* city = city_of(stadium_at(stadium));
  return city ? city->nation : -1;
}

// A group's teams as its table stands, empty for a part that is no group: a knock-out, or a
// table whose teams play no match in it (one that ranks the runners-up of other groups).
std::set<int32_t> it_teams_of(const COMP* part) {
  std::set<int32_t> out;
  const LEAGUE* group = dynamic_cast<const LEAGUE*>(part);
  if (!group || !group->rows || group->match_rounds == 0) return out;
  for (int i = 0; i < group->team_count; ++i)
    if (const int32_t club = group->rows[i].club; club >= 0) out.insert(club);  // packed: copied
  return out;
}

// The fixtures of the competition's edition on the books from the day to the end of the
// next year.
int32_t it_fixtures_on_books(int32_t record, int16_t edition, const DATE& from) {
  if (!fixture_manager) return 0;
  LLIST list;
  list.init();
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), 364, from.get_year() + 1, -1, &list, record, -2, -1);
  int32_t count = 0;
  for (LLIST_NODE* n = list.first; n; n = n->next) count += static_cast<const FIXTURE*>(n->data)->edition_year == edition ? 1 : 0;
  list.clear();
  return count;
}

// The draw a group belongs to within its edition: its first day and its round codes' hundreds.
int32_t it_draw_of(const InternationalsLog::Group& g) {
  return (g.drawn.get_year() * 1000 + g.drawn.get_day_of_year()) * 100 + g.code / 100;
}

}  // namespace

std::size_t InternationalsLog::first_of_edition(int32_t record, int16_t edition) const {
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (groups[i].record == record && groups[i].edition == edition) return i;
  return groups.size();
}

bool is_international_tournament(int32_t record) { return it_listed(kItTournaments, std::size(kItTournaments), record); }

InternationalsLog::Edition& InternationalsLog::edition_of(int32_t record, int16_t edition) {
  Edition& e = editions[{record, edition}];
  if (e.record < 0) {
    e.record = record;
    e.edition = edition;
    // The hosts as the venues are chosen: any state of the host table's entry.
    if (host_country) e.hosts = host_country->get_host(record, edition, &e.host, &e.cohost, 1);
    // A world without the hosts' grounds (one nation's world) plays their tournament where
    // it can: only a world that holds them is held to them.
    for (int32_t s = 0; s < db_stadium_count && e.hosts > 0 && !e.host_grounds; ++s) {
      const int32_t at = it_nation_of_stadium(s);
      e.host_grounds = at >= 0 && (at == e.host || at == e.cohost);
    }
  }
  return e;
}

void InternationalsLog::note_match(const FIXTURE& f) {
  if (!f.is_played() || f.home_goals > 127 || !is_international_tournament(f.comp_id)) return;
  Edition& e = edition_of(f.comp_id, f.edition_year);
  ++e.matches;
  if (e.hosts > 0 && e.host_grounds) {
    const int32_t at = it_nation_of_stadium(f.stadium_id);
    if (at < 0 || (at != e.host && at != e.cohost)) {
      ++e.away_from_hosts;
      if (e.away_told.size() < kItTold)
        e.away_told.push_back(it_team_name(f.home_id) + " v " + it_team_name(f.away_id) + " on " + date_text(f.date()) + " in " +
                              it_nation_name(at));
    }
  }
  if (f.round_code == ROUND_FINAL) {
    e.final_played = true;
    e.final_home = f.home_id;
    e.final_away = f.away_id;
    e.final_home_goals = final_goals(f, true);
    e.final_away_goals = final_goals(f, false);
  }
}

void InternationalsLog::after_day() {
  const DATE day = current_date.subtract_days(1);
  auto follow = [&](int32_t record) {
    COMP* comp = record >= 0 ? comp_object(record) : nullptr;
    if (!comp) return;
    // Each part's group as it stands. A table holding the teams of another part is that
    // part's group (a competition may show one of its groups in its own table); a table
    // of teams no group of the edition held is a new draw's group.
    std::vector<Group> parts;
    for (int32_t slot = -1; slot < comp->stage_capacity && (slot < 0 || comp->stages); ++slot) {
      const COMP* part = slot < 0 ? comp : comp->stages[slot];
      std::set<int32_t> teams = it_teams_of(part);
      if (teams.empty()) continue;
      const bool mirror = std::any_of(parts.begin(), parts.end(), [&](const Group& p) { return p.teams == teams; });
      if (!mirror) parts.push_back({record, comp->year, slot, part->stage_code, day, std::move(teams)});
    }
    for (Group& part : parts) {
      const bool known = std::any_of(groups.begin() + static_cast<std::ptrdiff_t>(first_of_edition(record, comp->year)),
                                     groups.end(), [&](const Group& g) {
                                       return g.record == record && g.edition == comp->year && g.teams == part.teams;
                                     });
      if (known) continue;
      groups.push_back(std::move(part));
      scheduled.emplace(std::make_pair(record, comp->year), 0);
    }
  };
  for (const int32_t* r : kItTournaments) follow(*r);
  // The World Cup's zones' groups are checked too.
  for (const int32_t* r : wc_zone_records) follow(*r);
  // The fixtures each draw put on the books, counted through the week after it.
  for (auto& [key, count] : scheduled) {
    const std::size_t first = first_of_edition(key.first, key.second);
    if (first < groups.size() && day.days_between(groups[first].drawn) <= kItScheduleDays)
      count = std::max(count, it_fixtures_on_books(key.first, key.second, groups[first].drawn));
  }
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_comp_history[i];
    if (h.season < 2000 || !is_international_tournament(h.comp)) continue;
    const auto it = editions.find({h.comp, h.season});
    if (it != editions.end()) it->second.history_winner = h.clubs[0];
  }
}

void internationals_report(const InternationalsLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine) {
  if (log.editions.empty() && log.groups.empty()) {
    lines.push_back("No international tournament played.");
    return;
  }
  for (const auto& [key, e] : log.editions) {
    std::string text = it_comp_name(e.record) + printed(" %d: %d matches", e.edition, e.matches);
    if (e.hosts > 0)
      text += " hosted by " + it_nation_name(e.host) + (e.cohost >= 0 ? " and " + it_nation_name(e.cohost) : "") +
              printed(", %d away from the hosts", e.away_from_hosts);
    if (e.final_played)
      text += "; final " + it_team_name(e.final_home) + printed(" %d-%d ", e.final_home_goals, e.final_away_goals) +
              it_team_name(e.final_away);
    if (e.history_winner >= 0) text += "; winner " + it_team_name(e.history_winner);
    lines.push_back(text);
    machine.push_back(printed("it_edition %d %d %d %d %d %d %d %d", e.record, e.edition, e.matches, e.hosts, e.away_from_hosts,
                              e.final_played ? e.final_home : -1, e.final_played ? e.final_away : -1, e.history_winner));
  }
  // Each draw: its day, groups and teams, the teams in two of its groups and the fixtures
  // it put on the books.
  std::map<std::pair<std::pair<int32_t, int16_t>, int32_t>, std::vector<const InternationalsLog::Group*>> draws;
  for (const InternationalsLog::Group& g : log.groups) draws[{{g.record, g.edition}, it_draw_of(g)}].push_back(&g);
  for (const auto& [key, list] : draws) {
    std::set<int32_t> seen;
    int teams = 0, doubled = 0;
    for (const InternationalsLog::Group* g : list)
      for (const int32_t t : g->teams) {
        ++teams;
        doubled += seen.insert(t).second ? 0 : 1;
      }
    lines.push_back(it_comp_name(key.first.first) + printed(" %d: %d groups, %d teams, drawn ", key.first.second,
                                                             static_cast<int>(list.size()), teams) + date_text(list.front()->drawn));
    machine.push_back(printed("it_draw %d %d ", key.first.first, key.first.second) + date_text(list.front()->drawn) +
                      printed(" %d %d %d", static_cast<int>(list.size()), teams, doubled));
  }
  for (const auto& [key, fixtures] : log.scheduled) {
    lines.push_back(it_comp_name(key.first) + printed(" %d: %d fixtures on the books in the week after its first draw", key.second, fixtures));
    machine.push_back(printed("it_fixtures %d %d %d", key.first, key.second, fixtures));
  }
}

void audit_internationals(const InternationalsLog& log, std::vector<AuditFault>& out) {
  for (const auto& [key, e] : log.editions) {
    const std::string where = it_comp_name(e.record) + printed(" %d", e.edition);
    for (const std::string& m : e.away_told) out.push_back({"tournament_hosts", where, m});
    if (e.away_from_hosts > static_cast<int32_t>(e.away_told.size()))
      out.push_back({"tournament_hosts", where, printed("%d matches away from the hosts in all", e.away_from_hosts)});
    if (e.final_played && (e.history_winner < 0 || (e.history_winner != e.final_home && e.history_winner != e.final_away)))
      out.push_back({"tournament_winner", where, printed("the final of %d and %d, the history's winner %d", e.final_home,
                                                         e.final_away, e.history_winner)});
  }
  // One draw's groups hold each team once.
  std::map<std::pair<std::pair<int32_t, int16_t>, int32_t>, std::map<int32_t, int>> draws;
  for (const InternationalsLog::Group& g : log.groups) {
    auto& teams = draws[{{g.record, g.edition}, it_draw_of(g)}];
    for (const int32_t t : g.teams) ++teams[t];
  }
  for (const auto& [key, teams] : draws)
    for (const auto& [team, count] : teams)
      if (count > 1)
        out.push_back({"international_groups", it_comp_name(key.first.first) + printed(" %d", key.first.second),
                       it_team_name(team) + printed(" in %d groups of one draw", count)});
}

}  // namespace season
