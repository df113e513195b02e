// The US Open Cup: a five-round knock-out of 32 clubs, ten each from the A-League and the
// USISL beside the twelve major-league clubs, from June to the final in October at the
// national stadium. Each tie's winner takes a share of the 1,000,000 pot.
#pragma once
#include "comp/leagues/usa_mls.h"
#include "comp/national_shared.h"

constexpr int USA_OPEN_CUP_CLUBS = 32;
constexpr int USA_OPEN_CUP_LOWER_CLUBS = USA_MLS_OPEN_CUP_LOWER_CLUBS;

class USA_OPEN_CUP final : public NAT_CUP {
 public:
  USA_OPEN_CUP(int16_t year, COMP_RECORD* record);

  // A lower league with fewer than ten clubs is reported and the cup plays no edition;
  // the next season change tries again.
  bool choose_entrants() override;
  bool world_has_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
