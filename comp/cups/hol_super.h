// The Dutch Super Cup: one match in August between last season's champion and cup winner
// (the champion's runner-up when one club won both).
#pragma once
#include "comp/national_shared.h"

class HOL_SUPER final : public NAT_CUP {
 public:
  HOL_SUPER(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
