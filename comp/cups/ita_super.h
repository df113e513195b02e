// The Italian Super Cup: one match in August at a club's ground between last season's
// Serie A champions and the Italian Cup winners (the cup's runners-up when one club won both).
#pragma once
#include "comp/national_shared.h"

class ITA_SUPER final : public NAT_CUP {
 public:
  ITA_SUPER(int16_t year, COMP_RECORD* record);

  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
