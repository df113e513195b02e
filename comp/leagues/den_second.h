// The Danish Second Division: 16 clubs, three up and four down to the pool below it.
#pragma once
#include "comp/leagues/den_league.h"

class DEN_SECOND final : public DEN_LEAGUE {
 public:
  DEN_SECOND(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);
};
