// The Croatian Cup: 48 clubs in six rounds. Eighteen clubs from below the second division
// and fourteen second-division clubs play a preliminary round in August; its winners meet
// the other four second-division clubs and the first division's twelve in the first
// round; the quarter finals, semi finals and final are two-legged, in spring.
#pragma once
#include "comp/national_shared.h"

constexpr int CRO_CUP_CLUBS = 48;
constexpr int CRO_CUP_POOL_CLUBS = 18;

class CRO_CUP final : public NAT_CUP {
 public:
  CRO_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  // The 48 entries in order: the pool's strongest 18, the second division in a random
  // order, the first division. Each block is written only while the list has room; an
  // entry the world cannot fill stays empty (reported).
  static std::vector<CLUB*> select_entrants();
};
