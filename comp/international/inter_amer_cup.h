// The inter-American cup: the North American and the South American club champions over
// two legs, the first in late January after the edition year.
#pragma once
#include "comp/international/world_club_cup.h"

class INTER_AMER_CUP final : public NAT_CUP {
 public:
  INTER_AMER_CUP(int16_t year, COMP_RECORD* record);

  // Place 0 the North American club (above 1000 when its competitions do not run), place
  // 1 the South American one (above 5000); a missing champion leaves its place empty.
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // A place empty on the first match day ends the edition without a winner.
  bool is_complete(int with_stages, int flag) override;
  void record_winners() override {
    if (cup_has_winner(*this)) NAT_CUP::record_winners();
  }
};
