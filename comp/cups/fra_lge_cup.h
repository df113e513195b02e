// The French League Cup: 54 clubs in seven single-match rounds. Sixteen National clubs start
// in the first round (those that came down or stayed before those that came up from the
// CFA), the second division joins in the second and the first division in the third.
#pragma once
#include "comp/national_shared.h"

constexpr int FRA_LGE_CUP_CLUBS = 54;
constexpr int FRA_LGE_CUP_NATIONAL_CLUBS = 16;

class FRA_LGE_CUP final : public NAT_CUP {
 public:
  FRA_LGE_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  static std::vector<CLUB*> select_entrants();
};
