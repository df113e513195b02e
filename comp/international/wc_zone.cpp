/*
 * Holds the rules that the league and cup zones share, as free functions working on a COMP passed
 * in. Edition years come first: the finals' hosts are looked up two years after the zone year, and
 * hosts and holder together decide both the exempt count and the entrant walk. When a zone ends,
 * its teams are either handed to the finals or released to their next competition. The functions
 * keep no state of their own; they read and change the database, the staff records and the
 * national-team slots through globals, several of which may be null.
 */
#include "comp/international/wc_zone.h"

#include <algorithm>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/host_country.h"
#include "comp/league.h"
#include "comp/international/world_cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/national_teams.h"
#include "people/staff_records.h"
#include "platform/failure.h"

namespace {
constexpr const char* kWcZoneSource = "wc_zone";

// The remainder operator keeps the sign of its left side in C++, so a negative difference is
// shifted into 0 to m - 1.
int floor_mod(int a, int m) { return ((a % m) + m) % m; }

int32_t nation_continent(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n ? n->continent : -1;
}
}  // namespace

const int32_t* const wc_zone_records[WC_ZONE_COUNT] = {
    &idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION, &idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION,
    &idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION,  &idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION,
    &idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION,  &idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION};

// For 1999 the difference is -11, whose floored remainder by 4 is 1, giving 2000. For 2000 the
// remainder is 0 and the year stays.
int16_t wc_zone_edition_year(int year) {
  return static_cast<int16_t>(year + floor_mod(WC_ZONE_YEAR_BASE - year, WC_EDITION_INTERVAL));
}

// The loop can skip several editions: from 2000 with current year 2005 it passes 2004 and answers
// 2008. An unchanged year tells callers that no new edition is due.
int16_t wc_zone_next_year(int edition_year, int current_year) {
  int y = edition_year;
  while (y < current_year) y += WC_EDITION_INTERVAL;
  return static_cast<int16_t>(y);
}

WC_HOSTS wc_finals_hosts(int finals_year) {
  WC_HOSTS hosts;
  // Without a host table (a world set up without the game's objects) no host is known.
  if (!host_country) return hosts;
  hosts.count = host_country->get_host(idx::FIFA_WORLD_CUP, static_cast<int16_t>(finals_year), &hosts.host,
                                       &hosts.cohost, 1);
  return hosts;
}

CLUB* wc_previous_winner() {
  const COMP_RECORD* finals = comp_at(idx::FIFA_WORLD_CUP);
  return finals ? find_comp_history_club(finals, 0) : nullptr;
}

// Each nation enters the list once, since the count reduces the number of teams a zone needs. A
// co-host equal to the host is dropped, and so is a holder that is also a host: a continent with
// one host that also holds the title has one exempt nation.
std::vector<int32_t> wc_zone_exempt_nations(int32_t continent, int edition_year) {
  const WC_HOSTS hosts = wc_finals_hosts(edition_year + WC_FINALS_AFTER_ZONE);
  std::vector<int32_t> nations;
  if (hosts.host >= 0 && nation_continent(hosts.host) == continent) nations.push_back(hosts.host);
  if (hosts.cohost >= 0 && hosts.cohost != hosts.host && nation_continent(hosts.cohost) == continent)
    nations.push_back(hosts.cohost);
  if (const CLUB* winner = wc_previous_winner())
    if (winner->nation != hosts.host && winner->nation != hosts.cohost && nation_continent(winner->nation) == continent)
      nations.push_back(int32_t{winner->nation});
  return nations;
}

int wc_zone_exempt_count(int32_t continent, int edition_year) {
  return static_cast<int>(wc_zone_exempt_nations(continent, edition_year).size());
}

// The cap applies during the walk and the sort comes afterwards, so with more candidates than
// `needed` the first in nation-table order are kept, not the most reputed. With needed 10 and
// least 8, nine teams are accepted; with the default least they are refused and the list is
// emptied.
bool wc_zone_entrants(int32_t continent, int edition_year, int needed, std::vector<CLUB*>& out,
                      bool (*skip)(const CLUB* team), int least) {
  out.clear();
  const WC_HOSTS hosts = wc_finals_hosts(edition_year + WC_FINALS_AFTER_ZONE);
  const CLUB* winner = wc_previous_winner();
  for (int32_t n = 0; n < db_nation_count && static_cast<int>(out.size()) < needed; ++n) {
    const NATION& nation = db_nations[n];
    // A continent of -1 means that none is set; without this test it would match nations whose own
    // continent is -1.
    if (continent < 0 || nation.continent != continent || n == hosts.host || n == hosts.cohost) continue;
    CLUB* team = nation_national_team(&nation);
    if (!team || team == winner || (skip && skip(team))) continue;
    out.push_back(team);
  }
  if (static_cast<int>(out.size()) < (least < 0 ? needed : least)) {
    out.clear();
    return false;
  }
  // The stable sort keeps nation-table order between teams the comparison ranks equal, so the
  // result is repeatable.
  std::stable_sort(out.begin(), out.end(), [](const CLUB* a, const CLUB* b) { return compare_reputation_desc(a, b) < 0; });
  return true;
}

int16_t wc_zone_expectation(int expected_place) { return expected_place == 1 ? -2 : -3; }

// Only place 1 counts as qualifying: expected 1 and achieved 2 gives -1, expected 3 and achieved 1
// gives 1, expected 3 and achieved 2 gives 0.
int8_t wc_zone_grade(int expected_place, int achieved_place) {
  if (expected_place == 1) return achieved_place == 1 ? 0 : -1;
  return achieved_place == 1 ? 1 : 0;
}

namespace {
int team_value(COMP& zone, const CLUB* team, int stat) {
  if (!zone.stats || !team) {
    report_failure(kWcZoneSource, __LINE__, "no statistics for the zone's grade");
    // As 0 is not place 1, the expectation then becomes -3 and the grade 0.
    return 0;
  }
  return static_cast<int>(zone.stats->team_stat_value(team, stat));
}
}  // namespace

int16_t zone_team_next_round(COMP& zone, const CLUB* team) { return wc_zone_expectation(team_value(zone, team, 18)); }

int8_t zone_team_qualifies(COMP& zone, const CLUB* team) {
  return wc_zone_grade(team_value(zone, team, 18), team_value(zone, team, 19));
}

COMP* zone_target_comp() { return comp_object(idx::FIFA_WORLD_CUP); }

// Null when the finals have no object or it is not a WORLD_CUP, so callers must test the answer.
WORLD_CUP* wc_world_cup() { return dynamic_cast<WORLD_CUP*>(zone_target_comp()); }

void zone_record_winners(COMP& zone) {
  if (national_teams) national_teams->remove_competition(zone.record());
}

// The order matters for partial results: the staff record and result kind are written before the
// finals object is checked, so they stand even when no finals exist or the team already has its
// place. A null team changes nothing.
int wc_zone_hand_over(const COMP& zone, const CLUB* team, int16_t points_factor, uint8_t* result_kind, bool enter) {
  if (!team) return -1;
  COMP_RECORD* finals = comp_at(idx::FIFA_WORLD_CUP);
  WORLD_CUP* cup = wc_world_cup();
  // Without a finals object the year is derived, for example 2002 for a zone of 2000.
  const int16_t finals_year = cup ? cup->year : static_cast<int16_t>(zone.year + WC_FINALS_AFTER_ZONE);
  if (staff_records && finals) staff_records->add_final_position(team, finals, finals_year, 0, points_factor);
  if (result_kind) *result_kind = 4;
  if (!cup) {
    report_failure(kWcZoneSource, __LINE__, "no finals to hand the qualifier to");
    return -1;
  }
  // The fixed 2000 European groups hold the real 2000 field: in a world whose finals'
  // holder is one of them, that team qualifies twice and keeps its one place.
  if (cup->is_entrant(team)) return -1;
  // The cast is needed because the entrant list takes a mutable pointer, while the zone passes its
  // teams as const.
  cup->add_qualifier(const_cast<CLUB*>(team));
  if (enter && national_teams && finals) national_teams->add_competition_entry(team, finals);
  return -1;
}

void wc_zone_release(const CLUB* team) {
  if (team && national_teams) national_teams->start_next_competition(team->nation);
}

// The result is recorded under the zone's own year before the nation moves on.
void wc_zone_team_out(const COMP& zone, const CLUB* team) {
  if (!team) return;
  if (staff_records) staff_records->add_competition_result(team, zone.record(), zone.year);
  wc_zone_release(team);
}

// The continent's running entries are ended before the new ones are made. Null teams, which an
// entrant list may hold, are passed over.
void wc_zone_enter_entrants(int32_t continent, const std::vector<CLUB*>& entrants, const COMP_RECORD* zone) {
  if (!national_teams || !zone) return;
  national_teams->end_continental_competition(continent, 0);
  for (const CLUB* team : entrants)
    if (team) national_teams->enter_competition(team->nation, zone);
}

void wc_set_national_team_rules(COMP& comp) {
  comp.scope = SCOPE_NATIONAL_TEAMS;
  comp.subs_named = 7;
  comp.subs_allowed = 3;
}

// The trailing parentheses set every slot to null; without them the pointers would be
// indeterminate. last_stage goes back to -1 so that it cannot point at a freed stage.
void wc_renew_stages(COMP& comp, int32_t slots) {
  comp.free_stages();
  if (slots > 0) {
    comp.stages = new COMP*[static_cast<std::size_t>(slots)]();
    comp.stage_capacity = slots;
  }
  comp.last_stage = -1;
}

// A missing record or link becomes -1. The edition year is rounded up from the game year, so a
// game of 1999 gets the zone of 2000.
void wc_zone_set_identity(COMP& zone, int16_t game_year, const COMP_RECORD* record, const WC_ZONE_RULES& rules) {
  zone.record_id = record ? record->id : -1;
  zone.year = wc_zone_edition_year(game_year);
  zone.chain_prev = rules.chain_prev ? *rules.chain_prev : -1;
  zone.chain_next = rules.chain_next ? *rules.chain_next : -1;
  zone.weight = rules.weight;
  wc_set_national_team_rules(zone);
  wc_renew_stages(zone, rules.stage_slots);
}

std::unique_ptr<STAGE_CALENDAR> wc_group_calendar(const WC_ROUND_DATE* rounds, int count, int edition_year,
                                                  int16_t stage_code) {
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  table->stage_code = stage_code;
  // The list gets its full length first, because the loop fills existing entries by index. A count
  // of 0 or less gives a calendar without rounds.
  table->league_rounds.assign(static_cast<std::size_t>(count > 0 ? count : 0), empty_round_record());
  for (int i = 0; i < count; ++i) {
    const WC_ROUND_DATE& r = rounds[i];
    set_league_round_date(table->league_rounds, i, r.day, r.month, r.year_offset, r.weekday, r.slot, edition_year, 0);
  }
  return table;
}
