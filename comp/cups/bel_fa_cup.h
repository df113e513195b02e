// The Belgian Cup: 112 clubs in eight rounds; the best 44 fourth-division clubs and the
// third division start in round 1, the second division in round 2 and the first in round 4.
#pragma once
#include "comp/national_shared.h"

constexpr int BEL_CUP_CLUBS = 112;

class BEL_FA_CUP final : public NAT_CUP {
 public:
  BEL_FA_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
