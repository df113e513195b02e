// The Polish League Cup: the 36 clubs of the two divisions in seven rounds. The clubs
// promoted into the second division open in July, the rest of it joins in the second
// round, the first division's lower nine in the third and its top seven in the fourth;
// two-legged ties but the final, at the national stadium in May.
#pragma once
#include <vector>

#include "comp/national_shared.h"

constexpr int POL_LGE_CUP_CLUBS = 36;

class POL_LGE_CUP final : public NAT_CUP {
 public:
  POL_LGE_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  // The entries in four passes over the club table, each stopping at 36: the second
  // division's clubs that came up from below (or have no previous division), its others,
  // the first division's clubs that finished eighth or worse (or have no place), and its
  // top seven.
  static std::vector<CLUB*> select_entrants();
};
