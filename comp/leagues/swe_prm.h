// The Swedish Premier Division: 14 clubs in 26 rounds from April to November; the last two
// go down and the twelfth meets the first division's third in a play-off. On 27 December
// it runs the Swedish season change: the moves between the three divisions and the lower
// pool, the second division's regroup into its six regions by geography, and the first
// and second divisions' next editions.
#pragma once
#include <array>
#include <vector>

#include "comp/national_shared.h"

class SWE_SECOND;

class SWE_PRM final : public NAT_LEAGUE {
 public:
  SWE_PRM(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  void promote_and_relegate(int swap) override;
  void next_edition() override;

  // A new game's second-division clubs stand in the six regional records: each takes its
  // region as its group and the second division as its division; every other Swedish club
  // of a division outside the three goes to the lower pool. The number moved.
  static int join_second_division_groups();
  // The moves between the second division and the pool: the relegation play-off's lower
  // winners and the twelve promoted directly come up, the groups' relegated go down.
  // Without the second division, three regional clubs go up into the first division and its
  // relegated go to the North.
  void exchange_with_lower_pool(SWE_SECOND* second);
  // How well a club's ground fits a region (0-100); 20 everywhere without a city.
  static int region_score(const CLUB* club, int32_t group);
  // The second division's 72 clubs into the six regions of 12 by their grounds, keeping as
  // many as the geography allows in their previous group. False (reported, nothing
  // changed) unless exactly 72 are found.
  static bool regroup_second_division();
};
