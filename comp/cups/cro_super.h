// The Croatian Super Cup: the last league champion against the last cup winner (the cup's
// runner-up when one club won both) in July, at the ground of the club drawn at home.
#pragma once
#include "comp/national_shared.h"

class CRO_SUPER final : public NAT_CUP {
 public:
  CRO_SUPER(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
