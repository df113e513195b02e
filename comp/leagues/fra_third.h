// The French National, the third level: 20 clubs, three up and four down to the CFA, a
// small prize pot shared by place and start money for every club. Its season change is
// started by the first division, which also exchanges its clubs with the CFA.
#pragma once
#include "comp/leagues/fra_first.h"

class FRA_THIRD final : public NAT_LEAGUE {
 public:
  FRA_THIRD(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
