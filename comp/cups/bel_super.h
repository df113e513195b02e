// The Belgian Super Cup: the champion at home against the cup winner (the league's
// runner-up when the champion won the cup too).
#pragma once
#include "comp/national_shared.h"

// Entrant seeds: the champion is the higher and plays at home.
constexpr uint8_t BEL_SUPER_CHAMPION = 2;
constexpr uint8_t BEL_SUPER_CHALLENGER = 1;

class BEL_SUPER final : public NAT_CUP {
 public:
  BEL_SUPER(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
