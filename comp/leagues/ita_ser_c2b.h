// The Italian Serie C2/B, on its own calendar that ends five days earlier (the family of comp/leagues/ita_ser_c1a.h).
#pragma once
#include "comp/leagues/ita_ser_c1a.h"

class ITA_SER_C2B final : public ITA_SER_C {
 public:
  ITA_SER_C2B(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t) { return ITA_GROUP_CLUBS; }
};
