// The Italian Serie C1/B: below C1/A, above C2/A while the lower leagues are played (the family of comp/leagues/ita_ser_c1a.h).
#pragma once
#include "comp/leagues/ita_ser_c1a.h"

class ITA_SER_C1B final : public ITA_SER_C {
 public:
  ITA_SER_C1B(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t) { return ITA_GROUP_CLUBS; }
};
