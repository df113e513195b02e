/*
 * Runs the edition cycle shared by qualifying zones: construct loads a saved zone or sets up a
 * fresh one, and next_edition later clears it and sets up a following year. The steps go through
 * virtual methods, so a derived zone can supply its own set-up while the order of steps stays
 * here. Free functions hold the settings, clearing, freeing and drawing steps.
 */
#include "comp/international/wc_zone_league.h"

#include <algorithm>
#include <memory>

#include "comp/comp_stats.h"
#include "comp/international/wc_zone_fields.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "platform/failure.h"
#include "state/game_globals.h"

WC_ZONE_LEAGUE::WC_ZONE_LEAGUE(int16_t game_year, COMP_RECORD* record, const WC_ZONE_RULES& rules) : rules_(rules) {
  wc_zone_set_identity(*this, game_year, record, rules);
  set_zone_rules();
}

void wc_set_international_rules(LEAGUE& league, int16_t meetings) {
  wc_set_national_team_rules(league);
  league.win_points = 3;
  league.draw_points = 1;
  league.fixture_kind = 10;
  league.round_count = meetings;
}

void wc_clear_league_edition(LEAGUE& league) {
  league.season_complete = 0;
  league.results_recorded = 0;
  league.end_pending = 0;
  league.match_rounds = -1;
  league.free_table();
  league.calendar.clear();
  league.calendar_count = 0;
  if (league.stats) league.stats->start_new_edition(1);
  wc_renew_stages(league, league.stage_capacity);
  league.parent_stage = -1;
}

void wc_free_league(LEAGUE& league) {
  league.free_stages();
  league.free_table();
  delete league.stats;
  // With the pointer null, a second call deletes nothing.
  league.stats = nullptr;
}

WC_ZONE_LEAGUE::~WC_ZONE_LEAGUE() { wc_free_league(*this); }

void WC_ZONE_LEAGUE::set_zone_rules() { wc_set_international_rules(*this, 2); }

int WC_ZONE_LEAGUE::load_from_disk(int flag) { return wc_load_league(*this, flag, own_fields_bad_); }

void WC_ZONE_LEAGUE::count_exempt() {
  exempt = static_cast<uint8_t>(wc_zone_exempt_count(continent(), year));
}

bool WC_ZONE_LEAGUE::collect_entrants() {
  return wc_zone_entrants(continent(), year, entrants_needed(), zone_entrants);
}

// Must run from the derived zone's constructor: while the base is still being built, virtual calls
// such as load_from_disk and collect_entrants would stop at this class's versions. A successful
// load returns at once, so nothing read from the save is set up again.
bool WC_ZONE_LEAGUE::construct() {
  if (load_from_disk(1) == 1) return true;
  league_flags = rules_.league_flags;
  parent_stage = -1;
  last_stage = -1;
  count_exempt();
  if (setup_edition() != 1) report_failure(rules_.source, __LINE__, "the zone's edition could not be set up");
  collect_entrants();  // none in a world without the zone's nations: no edition is played
  if (!stats) stats = new COMP_STATS(this);
  return false;
}

// Entrants are gathered before setup_edition here, after it in construct. The result speaks for
// the set-up: what collect_entrants returns is not looked at.
bool WC_ZONE_LEAGUE::start_edition() {
  wc_clear_league_edition(*this);
  league_flags = rules_.league_flags;
  count_exempt();
  zone_entrants.clear();
  collect_entrants();  // as at construction
  const bool ok = setup_edition() == 1;
  if (!ok) report_failure(rules_.source, __LINE__, "the zone's next edition could not be set up");
  return ok;
}

void WC_ZONE_LEAGUE::next_edition() {
  const int16_t next = wc_zone_next_year(year, current_date.get_year());
  if (next == year) return;
  // The year moves first because count_exempt and collect_entrants read it for the new edition.
  year = next;
  start_edition();
}

void wc_zone_edition_settings(WC_ZONE_LEAGUE& zone, int8_t top_places, int8_t playoff_places) {
  zone.weight = zone.zone_rules().weight;
  zone.league_flags = zone.zone_rules().league_flags;
  const int8_t tie_breaks[4] = {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0};
  std::copy(tie_breaks, tie_breaks + 4, zone.tie_breaks);
  const int8_t places[4] = {top_places, playoff_places, 0, 0};
  set_place_counts(zone, places);
  zone.prize_mode = PRIZE_NONE;
  // When get_calendar gives null, the zone keeps the calendar and stage code it had.
  if (std::unique_ptr<STAGE_CALENDAR> table = zone.get_calendar(-1)) {
    zone.take_calendar(*table);
    zone.stage_code = table->stage_code;
  }
}

bool wc_zone_draw_schedule(LEAGUE& zone, const char* source) {
  if (!zone.build_schedule()) {
    report_failure(source, __LINE__, "the zone's schedule could not be built");
    return false;
  }
  if (!zone.sort_table()) {
    report_failure(source, __LINE__, "the zone's table could not be sorted");
    return false;
  }
  return true;
}
