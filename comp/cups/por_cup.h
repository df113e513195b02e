// The Portuguese Cup: 164 clubs in eight rounds with a replay after a level tie. The second
// division B and the clubs below it start in the second round, the second division joins in
// the third, seventeen premier clubs in the fourth and the last one in the fifth.
#pragma once
#include "comp/national_shared.h"

constexpr int POR_CUP_CLUBS = 164;
constexpr int POR_CUP_LOWER_CLUBS = 128;

class POR_CUP final : public NAT_CUP {
 public:
  POR_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  // The entrants in order: the second division B level, the lower clubs, the second and the
  // premier divisions; the last filled entry changes places with one of the 18 before it.
  static std::vector<CLUB*> select_entrants();
};
