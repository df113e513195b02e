// The Northern Irish gold cup of September to November: the 20 clubs of the two
// divisions in a random order, eight of them in a preliminary round, two-legged
// semi-finals.
#pragma once
#include "comp/irish_shared.h"

class NIR_GOLD_CUP final : public IRISH_CUP {
 public:
  NIR_GOLD_CUP(int16_t year, COMP_RECORD* record);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  // The round table of an edition year.
  static std::vector<CUP_ROUND> round_table(int year);
};
