// The Irish senior challenge cup: 42 clubs from November to a final at the national
// stadium at the end of April. Five clubs of each provincial senior league, drawn at
// random, play the first round; the 22 clubs of the two divisions enter in the second.
#pragma once
#include "comp/irish_shared.h"

constexpr int IRE_CHAL_CUP_CLUBS = 42;
constexpr int IRE_CHAL_CUP_PROVINCIAL = 5;  // clubs of each provincial league
constexpr int IRE_CHAL_CUP_LEAGUE = 22;     // clubs of the two divisions

class IRE_CHAL_CUP final : public IRISH_CUP {
 public:
  IRE_CHAL_CUP(int16_t year, COMP_RECORD* record);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
};
