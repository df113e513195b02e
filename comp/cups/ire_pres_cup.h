// The Irish president's cup: one match in early August between last season's champions
// and the senior challenge cup winners (the champions' runners-up when one club won both).
#pragma once
#include "comp/irish_shared.h"

class IRE_PRES_CUP final : public IRISH_CUP {
 public:
  IRE_PRES_CUP(int16_t year, COMP_RECORD* record);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
};
