// The Croatian Second Division: eighteen clubs in a double round robin of 34 rounds from
// August to May, two up and five down to the pool below. The first division starts its
// next edition.
#pragma once
#include "comp/national_shared.h"

class CRO_SECOND final : public NAT_LEAGUE {
 public:
  CRO_SECOND(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
