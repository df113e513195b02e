// The Norwegian Cup: 128 clubs in seven single-match rounds from May to a final at the
// national stadium on the last Sunday of October (or the first of November), within the
// calendar year. The pyramid's clubs enter first, then the third division's and the
// Norwegian clubs without a division, until 128; from the fourth round a drawn tie is
// replayed.
#pragma once
#include <vector>

#include "comp/national_shared.h"

constexpr int NOR_CUP_CLUBS = 128;
constexpr uint8_t NOR_CUP_BODY = 22;

class NOR_CUP final : public NAT_CUP {
 public:
  NOR_CUP(int16_t year, COMP_RECORD* record);

  int setup_edition() override;
  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  // The entrants in club order with their seeds (1 the premier division's clubs), at most 128.
  static NAT_ENTRANTS select_entrants();
  // The final's day of the year: 31 October's nearest Sunday, or 24 October's when that
  // one falls after 1 November.
  static int final_day_of_month(int year, int* month);
};
