// The Italian Serie C Cup: the 90 clubs of the five Serie C groups; 80 play sixteen groups
// of five by longitude in August, and the sixteen winners and six best runners-up meet the
// ten held back (the latest relegated from Serie B and the beaten C1 play-off clubs among
// them) in a two-legged knock-out to May. Built on the Italian Cup's base (ita_cup.h).
#pragma once
#include "comp/cups/ita_cup.h"

class ITA_C_CUP final : public ITA_GROUP_CUP {
 public:
  ITA_C_CUP(int16_t year, COMP_RECORD* record);

  bool select_entrants() override;
  std::vector<CLUB*> knockout_clubs(std::vector<int8_t>& seeds) override;
};
