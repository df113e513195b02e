// The Danish Cup: 92 clubs in eight rounds. The pool and second division clubs start in
// August, the first division's enter in the second and third rounds and the premier
// division's in the fourth and fifth; the lower club plays at home until the quarter
// finals, the semi finals are two-legged in March and the final is on a neutral ground on
// the Thursday nearest 1 June.
#pragma once
#include "comp/national_shared.h"

constexpr int DEN_CUP_CLUBS = 92;
constexpr int DEN_CUP_POOL_CLUBS = 48;

class DEN_CUP final : public NAT_CUP {
 public:
  DEN_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  // The entrants in order: at most 48 Danish pool clubs, the Danish second division's
  // clubs, the first division's and the premier division's, at most 92 in all.
  static std::vector<CLUB*> select_entrants();
};
