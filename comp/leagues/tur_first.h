// The Turkish First Division: 18 clubs meeting twice from August to May, three going
// down. Its season change runs Turkey's: the exchange with the second division's five
// groups, five clubs up from the lower division and five down to it, the second
// division's regroup from west to east, and both divisions' next editions.
#pragma once
#include "comp/leagues/tur_second.h"

class TUR_FIRST final : public NAT_LEAGUE {
 public:
  TUR_FIRST(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  void promote_and_relegate(int swap) override;
  void next_edition() override;

  // The five best-reputed of ten or more lower-division clubs come up; the clubs the
  // classification groups relegated go down, out of their groups.
  void exchange_lower_division();
  // Up to 51 second-division clubs by their grounds' longitude, westernmost first: ten to
  // group 1, eleven to group 2 and ten each to groups 3 to 5.
  static void regroup_second_division();
};
