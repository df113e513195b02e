// The German Second Division: 18 clubs, three up and four down to the regional level.
#pragma once
#include "comp/national_shared.h"

class GER_SECOND final : public NAT_LEAGUE {
 public:
  GER_SECOND(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
