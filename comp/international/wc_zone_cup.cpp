/*
 * Drives a knock-out zone from set-up to the next edition, on top of CUP. A derived constructor
 * calls construct, which loads the saved zone or builds a new edition; next_edition later clears
 * and rebuilds it through the same set_up_edition. A step that fails leaves no own round, which
 * has_edition detects and save_to_disk respects.
 */
#include "comp/international/wc_zone_cup.h"

#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "platform/failure.h"
#include "state/game_globals.h"

WC_ZONE_CUP::WC_ZONE_CUP(int16_t game_year, COMP_RECORD* record, const WC_ZONE_RULES& rules) : rules_(rules) {
  wc_zone_set_identity(*this, game_year, record, rules);
  set_schedule_active(true);
}

// The zone frees its stages and edition itself, while its own part of the object still exists.
WC_ZONE_CUP::~WC_ZONE_CUP() {
  free_stages();
  free_edition();
}

void WC_ZONE_CUP::count_exempt() { exempt = static_cast<uint8_t>(wc_zone_exempt_count(continent(), year)); }

bool WC_ZONE_CUP::collect_entrants() {
  return wc_zone_entrants(continent(), year, entrants_needed(), zone_entrants);
}

// The teams are copied into an array the cup owns; an empty list leaves it null with a count of 0.
void WC_ZONE_CUP::set_team_list(const std::vector<CUP_TEAM>& teams) {
  delete[] cup_teams;
  cup_teams = nullptr;
  team_count = static_cast<int16_t>(teams.size());
  if (teams.empty()) return;
  cup_teams = new CUP_TEAM[teams.size()];
  for (std::size_t i = 0; i < teams.size(); ++i) cup_teams[i] = teams[i];
}

void WC_ZONE_CUP::free_own_round() {
  free_tie_table();
  delete[] cup_teams;
  cup_teams = nullptr;
  team_count = 0;
  delete[] rounds;
  rounds = nullptr;
  round_count = 0;
  current_round = 0;
  drawn_rounds = 0;
}

// The exempt count comes first because the stage slots and the number of entrants may depend on
// it. The round table and the tie tree then build on the first round's team list.
bool WC_ZONE_CUP::set_up_edition() {
  count_exempt();
  wc_renew_stages(*this, edition_stage_slots());
  if (!stats) stats = new COMP_STATS(this);
  // A world without the zone's nations plays no edition of it, which is no fault of the game.
  if (!collect_entrants()) return false;
  rank_teams();
  if (!build_first_round()) return false;
  if (setup_edition() != 1) {
    report_failure(rules_.source, __LINE__, "the zone's round table could not be set up");
    free_own_round();
    return false;
  }
  if (map_fixture_tree() != 1) {
    report_failure(rules_.source, __LINE__, "the zone's first round could not be mapped");
    free_own_round();
    return false;
  }
  return true;
}

// After a refused load, whatever it left of the round is freed before a new edition is built.
bool WC_ZONE_CUP::construct() {
  if (load_from_disk(1) == 1) return true;
  free_own_round();
  set_schedule_active(true);
  set_up_edition();
  return false;
}

bool WC_ZONE_CUP::start_edition() {
  CUP::next_edition();
  free_own_round();
  free_stages();
  zone_entrants.clear();
  if (stats) stats->start_new_edition(1);
  set_schedule_active(true);
  qualifying_finished = 0;
  return set_up_edition();
}

void WC_ZONE_CUP::next_edition() {
  const int16_t next = wc_zone_next_year(year, current_date.get_year());
  if (next == year) return;
  // The year moves before the rebuild, because the exempt count and the entrant walk read it.
  year = next;
  start_edition();
}

bool WC_ZONE_CUP::daily_update(const DATE& date, int flag) {
  if (!schedule_active()) return false;
  return CUP::daily_update(date, flag);
}

void WC_ZONE_CUP::save_to_disk(int by_id) {
  if (has_edition()) CUP::save_to_disk(by_id);
}

int WC_ZONE_CUP::refuse_own_fields(int line) {
  cup_load_failed(rules_.source, line, "the zone's own fields are out of range");
  return 0;
}
