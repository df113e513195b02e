// The conference cup: the 22 conference clubs, the weaker ones of last season drawn in
// the first round, run only where the nation has its extra division.
#pragma once
#include "comp/english_shared.h"
#include "database/index_globals.h"

class ENG_CONF_CUP final : public ENG_CUP {
 public:
  ENG_CONF_CUP(int16_t year, COMP_RECORD* record);
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  bool world_has_entrants() override { return eng_division_has_clubs(idx::ENGLISH_CONFERENCE); }
};
