// The Spanish First Division: 20 clubs, three down, start money for every club each
// season. At the season change it corrects the B teams' outcomes and moves the clubs of
// the whole Spanish chain; without the lower leagues it owns the placeholder level below
// the second division.
#pragma once
#include <cstdio>

#include "comp/national_shared.h"

class SPA_LOWER;
class SPA_SECOND_B;

class SPA_FIRST final : public NAT_LEAGUE {
 public:
  SPA_FIRST(int16_t year, COMP_RECORD* record);
  ~SPA_FIRST() override;
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  void promote_and_relegate(int swap) override;
  void next_edition() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;

  // The placeholder level, or none while the lower leagues are played.
  SPA_LOWER* get_lower_level() const { return lower_level; }

  // The B teams' outcomes before any club moves (with the second division B).
  int fix_b_team_outcomes();
  // Whether the first and second divisions' tables are final.
  bool chain_tables_final();
  // The second division B's relegated clubs go to the pool and as many come up from it.
  void refill_second_b();
  // The second division B's 80 clubs into B4 (the southernmost 20), then B1, B2 and B3 from
  // west to east; false (groups unchanged) unless it holds exactly 80.
  static bool assign_second_b_groups();
  // Without the second division B: the second division's relegated clubs go to the B1
  // record and as many come up from the placeholder level, then from the B records.
  void exchange_with_lower_level();

 private:
  SPA_LOWER* lower_level = nullptr;
  // The placeholder for the year when the lower leagues are not played (reported: a
  // restored game whose nation's flag changed builds a new one).
  void make_lower_level(int16_t edition_year);
};
