// The Scottish League Challenge Cup of the 30 clubs of the three lower divisions, from
// August to November.
#pragma once
#include "comp/english_shared.h"

constexpr int SCO_CHAL_CUP_CLUBS = 30;

class SCO_CHAL_CUP final : public ENG_CUP {
 public:
  SCO_CHAL_CUP(int16_t year, COMP_RECORD* record);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  bool world_has_entrants() override;
};
