// The Scottish Third Division: ten clubs, two up, none down.
#pragma once
#include "comp/leagues/sco_league.h"

class SCO_THIRD final : public SCO_LEAGUE {
 public:
  SCO_THIRD(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
