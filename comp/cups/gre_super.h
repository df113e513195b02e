// The Greek Super Cup: the last champion against the last cup winner (the premier
// division's runner-up when one club won both), one match in August at the neutral venue.
#pragma once
#include "comp/national_shared.h"

class GRE_SUPER final : public NAT_CUP {
 public:
  GRE_SUPER(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
