// The Northern Irish first division: 10 clubs meeting four times, Sundays from the new
// year, the champions promoted and the runners-up in a two-legged play-off against the
// premier division's ninth.
#pragma once
#include "comp/irish_shared.h"

class NIR_FIRST final : public IRISH_PLAYOFF_DIVISION {
 public:
  NIR_FIRST(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);
  std::unique_ptr<STAGE_CALENDAR> league_calendar() override;
};
