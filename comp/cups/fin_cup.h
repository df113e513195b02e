// The Finnish Cup: 68 clubs in seven single-match rounds from May to a final on 10 November,
// within the calendar year. 36 lower clubs and the first division's 20 play the first round,
// the premier division's six lower-placed of last season join in the third and its top six
// in the fourth.
#pragma once
#include "comp/national_shared.h"

constexpr int FIN_CUP_CLUBS = 68;
constexpr int FIN_CUP_LOWER_CLUBS = 36;
constexpr int FIN_CUP_LOWER_CANDIDATES = 80;
constexpr uint8_t FIN_CUP_BODY = 11;

class FIN_CUP final : public NAT_CUP {
 public:
  FIN_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  // The entrants in order with their seed bytes: 36 of the first 80 lower clubs by
  // reputation, the first division's clubs, then the premier division's clubs placed
  // seventh or lower last season and those placed sixth or higher, at most 68.
  static NAT_ENTRANTS select_entrants();
};
