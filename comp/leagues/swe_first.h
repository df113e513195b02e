// The Swedish First Division: 16 clubs in 30 rounds from April to November; the first two
// go up, the third meets the premier division's twelfth in a two-legged play-off, and the
// last three go down into the second division's regional groups.
#pragma once
#include "comp/leagues/swe_playoff_division.h"

// The Swedish league body judges the three divisions' bookings and bans.
constexpr uint8_t SWE_LEAGUE_BODY = 28;

class SWE_FIRST final : public SWE_PLAYOFF_DIVISION {
 public:
  SWE_FIRST(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;

  // The play-off's settings, which the other nations' play-offs start from.
  static SWE_PLAYOFF_RULES playoff();
};
