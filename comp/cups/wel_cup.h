// The Welsh Cup of 32 clubs: fourteen of the lower division and the eighteen of the league.
#pragma once
#include "comp/english_shared.h"

constexpr int WEL_CUP_CLUBS = 32;
constexpr int WEL_CUP_LOWER_CLUBS = 14;

class WEL_CUP final : public ENG_CUP {
 public:
  WEL_CUP(int16_t year, COMP_RECORD* record);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  bool world_has_entrants() override;
};
