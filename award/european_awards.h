// EUROPEAN_AWARDS: Europe's goalkeeper, defender, midfielder and striker of the year, a
// player placed in one of them being left out of the others.
#pragma once
#include "award/nation_awards.h"

class EUROPEAN_AWARDS : public NATION_AWARDS {
 public:
  EUROPEAN_AWARDS();
  void process_day(const DATE& date) override;
};
