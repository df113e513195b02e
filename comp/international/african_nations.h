// AFRICAN_NATIONS: the African cup of nations, every second year in February: sixteen
// teams (the hosts in the first pot) in four groups, then quarter finals.
#pragma once
#include "comp/international/continental_cup.h"

class AFRICAN_NATIONS final : public CONTINENTAL_CUP {
 public:
  AFRICAN_NATIONS(int16_t year, COMP_RECORD* record);
  static const CONT_CUP_TABLE& table();

 protected:
  bool choose_entrants() override;
  std::vector<std::vector<CLUB*>> form_groups() override;
};
