// WC_ZONE_CUP: the base of the World Cup qualifying zones whose own table is a knock-out
// round (Africa, North and Central America), with their groups and ties as stages. It
// gives what such a zone shares with the league zones: the settings of an international
// qualifying competition, the zone's edition year, its exempt count and entrants, the
// move to the next edition, the finals as its target and no winners of its own. Each zone
// adds its first round, its stages, calendar, texts and own fields.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "comp/cup.h"
#include "comp/international/wc_zone.h"

class WC_ZONE_CUP : public CUP {
 public:
  // year: the current game year; the edition is the zone year at or after it.
  WC_ZONE_CUP(int16_t year, COMP_RECORD* record, const WC_ZONE_RULES& rules);
  ~WC_ZONE_CUP() override;

  // Four years on (until not below the current year), cleared and set up again; a zone
  // already at a later year is left as it is.
  void next_edition() override;
  // Nothing is drawn or played while the schedule is inactive.
  bool daily_update(const DATE& date, int flag) override;
  // A zone without an edition (a world without its nations) keeps no file.
  void save_to_disk(int by_id) override;
  void record_winners() override { zone_record_winners(*this); }
  COMP* target_comp() override { return zone_target_comp(); }
  int16_t team_next_round(const CLUB* team) override { return zone_team_next_round(*this, team); }
  int8_t team_qualifies(const CLUB* team) override { return zone_team_qualifies(*this, team); }
  // The round table from the stage -1 calendar.
  int setup_edition() override { return setup_cup_from_calendar(*this); }

  // The zone's entrants into zone_entrants; false when too few. The default walks the
  // continent for entrants_needed() teams.
  virtual bool collect_entrants();
  virtual int entrants_needed() { return 0; }
  // The exempt count of the zone's continent for the edition.
  virtual void count_exempt();
  // The stage slots of the edition (after the exempt count is known).
  virtual int32_t edition_stage_slots() { return rules_.stage_slots; }
  // The cup's own team list of the edition, from the entrants; false after a report.
  virtual bool build_first_round() = 0;

  int32_t continent() const { return rules_.continent ? *rules_.continent : -1; }
  const WC_ZONE_RULES& zone_rules() const { return rules_; }
  // Kept in the cup's spare byte, which its file saves.
  bool schedule_active() const { return spare_byte != 0; }
  void set_schedule_active(bool active) { spare_byte = static_cast<int8_t>(active ? 1 : 0); }
  // Whether the edition has an own round to play (a world without the zone's nations
  // has none).
  bool has_edition() const { return rounds && cup_teams && tie_table; }

  uint8_t exempt = 0;                // the zone's exempt count, an own field of each zone
  std::vector<CLUB*> zone_entrants;  // the zone's list; empty entries are null
  uint8_t qualifying_finished = 0;   // cleared by every new edition

 protected:
  // The constructor's end in each zone: a saved zone is loaded, else a new game's edition
  // is set up. Whether the zone came from the save.
  bool construct();
  // Clears the edition for the next one and sets it up; false after a report.
  bool start_edition();
  // The team list replaced by `teams`.
  void set_team_list(const std::vector<CUP_TEAM>& teams);
  // An own-field reader's refusal: the cup files' load-failure road, then 0.
  int refuse_own_fields(int line);

 private:
  // Exempt count, entrants, stages, statistics, expected places, the first round, the
  // round table and the tie tree; false when the edition is not played.
  bool set_up_edition();
  // The own round, team list and tie tree freed.
  void free_own_round();
  WC_ZONE_RULES rules_;
};
