// The Northern Irish cup: 32 clubs from January to a final at the national stadium in
// May. The twelve best clubs of the lower division play at home against the league clubs
// they draw in the first three rounds.
#pragma once
#include "comp/irish_shared.h"

constexpr int NIR_CUP_LOWER_CLUBS = 12;
constexpr int NIR_CUP_LOWER_POOL = 30;

class NIR_CUP final : public IRISH_CUP {
 public:
  NIR_CUP(int16_t year, COMP_RECORD* record);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
};
