// The German League Cup: six clubs in July, last season's cup finalists and the best
// placed first-division clubs; the best placed club and the cup winner enter in the second
// round.
#pragma once
#include "comp/national_shared.h"

constexpr int GER_LGE_CUP_CLUBS = 6;

class GER_LGE_CUP final : public NAT_CUP {
 public:
  GER_LGE_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
