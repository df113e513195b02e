// OCEANIA_NATIONS: the Oceania nations cup, every second year from 2002 in November: six
// teams in two groups of three headed by Australia and New Zealand, then fixed semi finals.
#pragma once
#include "comp/international/continental_cup.h"

class OCEANIA_NATIONS final : public CONTINENTAL_CUP {
 public:
  OCEANIA_NATIONS(int16_t year, COMP_RECORD* record);
  static const CONT_CUP_TABLE& table();

 protected:
  bool choose_entrants() override;
  std::vector<std::vector<CLUB*>> form_groups() override;
};
