// The Irish super cup: four clubs in July, those playing in the continental competitions
// first, then premier division clubs; semi-finals, a final and a match for third place.
#pragma once
#include "comp/irish_shared.h"

class IRE_SUPER_CUP final : public IRISH_CUP {
 public:
  IRE_SUPER_CUP(int16_t year, COMP_RECORD* record);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
};
