// The Polish Super Cup: the last league champion against the last cup winner (the cup's
// runner-up when one club won both), one match at the national stadium in July.
#pragma once
#include "comp/national_shared.h"

class POL_SUPER final : public NAT_CUP {
 public:
  POL_SUPER(int16_t year, COMP_RECORD* record);

  int setup_edition() override;
  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
