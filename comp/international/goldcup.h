// GOLDCUP: the South American championship, every second year in July: the South
// American nations with Mexico and Canada (Japan in 1999), twelve in three groups; the
// group winners, runners-up and the two best third-placed teams go into the quarter finals.
#pragma once
#include "comp/international/continental_cup.h"

class GOLDCUP final : public CONTINENTAL_CUP {
 public:
  GOLDCUP(int16_t year, COMP_RECORD* record);
  static const CONT_CUP_TABLE& table();

 protected:
  bool choose_entrants() override;
  std::vector<std::vector<CLUB*>> form_groups() override;
  void settle_group_outcomes(const std::vector<CLUB*>& knockout) override;
};
