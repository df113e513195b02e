// The Northern Irish league cup of December to April: the 20 clubs of the two divisions,
// eight of the first division's ten (in a random order) in a preliminary round.
#pragma once
#include "comp/irish_shared.h"

class NIR_LGE_CUP final : public IRISH_CUP {
 public:
  NIR_LGE_CUP(int16_t year, COMP_RECORD* record);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
};
