// The Japanese Super Cup: the season's opener on the Saturday nearest 4 March at the
// national stadium, between the last champion of the first division and the last winner
// of the Emperor's Cup; level after ninety minutes, straight to penalties.
#pragma once
#include "comp/national_shared.h"

class JAP_SUPER final : public NAT_CUP {
 public:
  JAP_SUPER(int16_t year, COMP_RECORD* record);

  int setup_edition() override;
  // A club missing from either history is reported and no match is played: the edition
  // ends without a winner.
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // A world whose first division holds no club plays no super cup and says nothing.
  bool world_has_entrants() override;
};
