// The Polish Second Division: twenty clubs in a double round robin of 38 rounds from late
// July to May. Two go up, four go down to the lower division, and the third meets the
// first division's fourteenth in a two-legged play-off in June. The first division starts
// its next edition.
#pragma once
#include "comp/leagues/swe_playoff_division.h"

class POL_SECOND final : public SWE_PLAYOFF_DIVISION {
 public:
  POL_SECOND(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;

  // The play-off against the first division: drawn on 28 May, two legs from 3 June.
  static SWE_PLAYOFF_RULES playoff();
};
