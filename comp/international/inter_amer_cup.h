// The inter-American cup: the North American and the South American club champions over
// two legs, the first in late January after the edition year. Place 0 is the North
// American club (above 1000 when its competitions do not run), place 1 the South
// American one (above 5000).
#pragma once
#include "comp/international/world_club_cup.h"

class INTER_AMER_CUP final : public CHAMPIONS_TIE_CUP {
 public:
  INTER_AMER_CUP(int16_t year, COMP_RECORD* record);
};
