// The Welsh league cup: the eighteen league clubs in six groups of three by reputation
// bands, then the six group winners and the two best runners-up in a knock-out stage.
#pragma once
#include "comp/cups/wel_group_cup.h"

class WEL_LGE_CUP final : public WEL_GROUP_CUP {
 public:
  WEL_LGE_CUP(int16_t year, COMP_RECORD* record);

  bool choose_entrants() override;
};
