// The shield: last season's premier champions against the FA cup winners (the premier
// runners-up when one club won both), one match at the national stadium.
#pragma once
#include "comp/english_shared.h"

class ENG_CHARITY final : public ENG_CUP {
 public:
  ENG_CHARITY(int16_t year, COMP_RECORD* record);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
};
