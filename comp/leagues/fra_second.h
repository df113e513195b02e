// The French Second Division: 20 clubs, three up and three down, no prize money by place;
// at every set-up it pays the clubs by the division they left at their last move. Its
// season change is started by the first division.
#pragma once
#include "comp/leagues/fra_first.h"

class FRA_SECOND final : public NAT_LEAGUE {
 public:
  FRA_SECOND(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
};

// The second division's 38 rounds (the French Lower Division plays them too).
std::unique_ptr<STAGE_CALENDAR> fra_second_calendar(int year);
