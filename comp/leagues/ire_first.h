// The Irish first division: 10 clubs meeting four times, the top two promoted, and the
// third-placed club in a two-legged play-off against the premier division's tenth.
#pragma once
#include "comp/irish_shared.h"

class IRE_FIRST final : public IRISH_PLAYOFF_DIVISION {
 public:
  IRE_FIRST(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);
  std::unique_ptr<STAGE_CALENDAR> league_calendar() override;
};
