// The German regional level: the North group (the league itself, 19 clubs in 2000) and the
// South group (its one stage), two up from each; B teams are never promoted.
#pragma once
#include "comp/national_shared.h"

class GER_REGIONAL final : public NAT_LEAGUE {
 public:
  GER_REGIONAL(int16_t year, COMP_RECORD* record);

  int setup_edition() override;
  int16_t table_size() const override;
  int16_t level_size(int16_t year) const override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  void rank_teams() override;
  // The North's winner goes into the history; each group's winner is its champion.
  void record_winners() override;
  void set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) override;
  bool has_top_places() override { return true; }
  bool has_bottom_places() override { return false; }
  int16_t get_team_ids(std::vector<int32_t>& ids) override;

  // The South group as stage 0; a South without its clubs is reported and left out, and
  // the North plays alone.
  void build_south_group();
  // The South stage, or none.
  LEAGUE* south();
};
