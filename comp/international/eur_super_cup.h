// The European super cup: one match in late August at the ground of AS Monaco (the host
// nation's national stadium when Monaco plays) between the last champions cup winner and
// the last UEFA cup winner (the cup winners' cup winner in the 1999 edition).
#pragma once
#include "comp/international/world_club_cup.h"

class EUR_SUPER_CUP final : public NAT_CUP {
 public:
  EUR_SUPER_CUP(int16_t year, COMP_RECORD* record);

  // A winner missing from either history is reported and no match is played.
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // The new edition's tie is drawn at once.
  void next_edition() override;
  void record_winners() override {
    if (cup_has_winner(*this)) NAT_CUP::record_winners();
  }
};
