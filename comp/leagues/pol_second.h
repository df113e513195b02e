// The Polish Second Division: twenty clubs in a double round robin of 38 rounds from late
// July to May. Two go up, four go down to the lower division, and the third meets the
// first division's fourteenth in a two-legged play-off in June. The first division starts
// its next edition.
#pragma once
#include "comp/national_shared.h"

class POL_SECOND final : public NAT_LEAGUE {
 public:
  POL_SECOND(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
