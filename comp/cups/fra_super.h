// The French Champions Trophy: last season's champion against the cup winner (the
// champion's runner-up when one club won both), one match in late July at the venue the
// rotation gives, penalties after a draw.
#pragma once
#include "comp/national_shared.h"

class FRA_SUPER final : public NAT_CUP {
 public:
  FRA_SUPER(int16_t year, COMP_RECORD* record);

  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
