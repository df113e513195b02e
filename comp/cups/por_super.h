// The Portuguese Super Cup: last season's champion against the cup winner (the cup's
// runner-up when one club won both); two legs at the clubs' grounds in 2000, then one
// match at the neutral venue.
#pragma once
#include "comp/national_shared.h"

class POR_SUPER final : public NAT_CUP {
 public:
  POR_SUPER(int16_t year, COMP_RECORD* record);

  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
