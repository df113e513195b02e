// The Welsh premier cup: the four Welsh clubs of the English leagues, last season's Welsh
// Cup winner and the best of the Welsh league in three groups of four, then the group
// winners and runners-up and the two best third-placed clubs in a knock-out stage.
#pragma once
#include "comp/cups/wel_group_cup.h"

class WEL_PRM_CUP final : public WEL_GROUP_CUP {
 public:
  WEL_PRM_CUP(int16_t year, COMP_RECORD* record);

  bool choose_entrants() override;
};
