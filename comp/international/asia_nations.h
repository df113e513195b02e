// ASIA_NATIONS: the Asian cup, every fourth year in October: twelve teams (the hosts
// among them) in three groups; the group winners, runners-up and the two best
// third-placed teams play fixed quarter finals.
#pragma once
#include "comp/international/continental_cup.h"

class ASIA_NATIONS final : public CONTINENTAL_CUP {
 public:
  ASIA_NATIONS(int16_t year, COMP_RECORD* record);
  static const CONT_CUP_TABLE& table();

 protected:
  bool choose_entrants() override;
  std::vector<std::vector<CLUB*>> form_groups() override;
};
