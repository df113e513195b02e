// The Irish league cup of August to December: 24 clubs in six groups of four by their
// group links, the first round pairing clubs inside each group, then a knock-out to a
// two-legged final. Groups A and C each take one provincial club instead of a fourth.
#pragma once
#include "comp/irish_shared.h"

constexpr int IRE_LGE_CUP_CLUBS = 24;
constexpr int IRE_LGE_CUP_POOL = 30;

class IRE_LGE_CUP final : public IRISH_CUP {
 public:
  IRE_LGE_CUP(int16_t year, COMP_RECORD* record);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
};
