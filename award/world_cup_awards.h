// WORLD_CUP_AWARDS: the World Cup's top scorer and its team, decided in a World Cup year.
// Every match of a competition of no nation comes to this group (slot 0); without monthly
// ratings it changes nothing here.
#pragma once
#include "award/nation_awards.h"

class WORLD_CUP_AWARDS : public NATION_AWARDS {
 public:
  WORLD_CUP_AWARDS();
  void process_day(const DATE& date) override;
};
