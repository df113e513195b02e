// The Northern Irish charity shield: one match in early August at the cup winners' ground
// (the cup's runners-up when one club won both) against the champions.
#pragma once
#include "comp/irish_shared.h"

class NIR_CHARITY final : public IRISH_CUP {
 public:
  NIR_CHARITY(int16_t year, COMP_RECORD* record);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
};
