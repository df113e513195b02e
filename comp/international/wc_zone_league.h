// WC_ZONE_LEAGUE: the base of the World Cup qualifying zones played in groups (Europe,
// South America, Oceania, Asia). It gives what every such zone shares: the settings of an
// international qualifying league, the zone's edition year, its exempt count and
// entrants, the move to the next edition, the finals as its target and no winners of its
// own. Each zone adds its format, calendar, texts and own fields.
#pragma once
#include <cstdint>
#include <vector>

#include "comp/international/wc_zone.h"
#include "comp/league.h"

// What the finals and the zones share as leagues.
// The settings of the World Cup's competitions: national teams, seven substitutes named
// and three used, 3 points for a win and 1 for a draw, fixture priority 10, and the meetings.
void wc_set_international_rules(LEAGUE& league, int16_t meetings);
// The edition cleared for the next: finished flags, table, calendar, statistics (a new
// edition, the old one archived) and stages (as many empty slots as before).
void wc_clear_league_edition(LEAGUE& league);
// What such a league owns, freed: stages, table and statistics.
void wc_free_league(LEAGUE& league);

class WC_ZONE_LEAGUE : public LEAGUE {
 public:
  // year: the current game year; the edition is the zone year at or after it.
  WC_ZONE_LEAGUE(int16_t year, COMP_RECORD* record, const WC_ZONE_RULES& rules);
  ~WC_ZONE_LEAGUE() override;

  // Four years on (until not below the current year), cleared and set up again; a zone
  // already at a later year is left as it is.
  void next_edition() override;
  void record_winners() override { zone_record_winners(*this); }
  COMP* target_comp() override { return zone_target_comp(); }
  int load_from_disk(int flag) override;

  // The zone's entrants into zone_entrants; false (reported) when too few. The default
  // walks the continent for entrants_needed() teams.
  virtual bool collect_entrants();
  virtual int entrants_needed() { return 0; }
  // The exempt count of the zone's continent for the edition.
  virtual void count_exempt();

  int32_t continent() const { return rules_.continent ? *rules_.continent : -1; }
  const WC_ZONE_RULES& zone_rules() const { return rules_; }

  uint8_t exempt = 0;                // the zone's exempt count, an own field of each zone
  std::vector<CLUB*> zone_entrants;  // by reputation, highest first

 protected:
  // The constructor's end in each zone: a saved zone is loaded, else a new game's edition
  // is set up (exempt count, set-up, entrants, statistics), each failure reported. Whether
  // the zone came from the save.
  bool construct();
  // Clears the edition and sets the next one up; false after a report.
  bool start_edition();
  // Settings common to every zone (match rules, points, priority, meetings); each
  // zone's setup_edition calls it first.
  void set_zone_rules();
  // Set by a zone's own-field reader to refuse the file.
  bool own_fields_bad_ = false;

 private:
  WC_ZONE_RULES rules_;
};

// Whether a zone's schedule is active (its tables drawn and their fixtures
// issued): kept in the league's class word, which the league's file saves.
inline bool wc_zone_schedule_active(const LEAGUE& league) { return league.class_value_2 != 0; }
inline void wc_zone_set_schedule_active(LEAGUE& league, bool active) {
  league.class_value_2 = static_cast<int16_t>(active ? 1 : 0);
}
// The settings a zone's edition repeats after the common ones: its weight and
// flag word, the tie-breaks goal difference, goals scored and wins, its places, no prize
// money, and its own calendar.
void wc_zone_edition_settings(WC_ZONE_LEAGUE& zone, int8_t top_places, int8_t playoff_places);
// The own table's fixtures issued and the table sorted on the group date; false
// (reported) when either fails.
bool wc_zone_draw_schedule(LEAGUE& zone, const char* source);
