// The Spanish Super Cup: one two-legged tie in August at the clubs' grounds between last
// season's cup winner and league champion (the cup's runner-up when one club won both).
#pragma once
#include "comp/national_shared.h"

class SPA_SUPER final : public NAT_CUP {
 public:
  SPA_SUPER(int16_t year, COMP_RECORD* record);

  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
