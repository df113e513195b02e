// The Danish First Division: 16 clubs, two up and three down.
#pragma once
#include "comp/leagues/den_league.h"

class DEN_FIRST final : public DEN_LEAGUE {
 public:
  DEN_FIRST(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);
};
