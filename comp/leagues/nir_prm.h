// The Northern Irish premier division: 10 clubs meeting four times on Saturdays, the
// last relegated and the ninth in the first division's play-off; its next edition is the
// season change of both Northern Irish divisions.
#pragma once
#include "comp/irish_shared.h"

class NIR_PRM final : public IRISH_PREMIER {
 public:
  NIR_PRM(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
