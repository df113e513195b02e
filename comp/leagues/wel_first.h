// The Welsh league: eighteen clubs, two meetings, no promotion or relegation.
#pragma once
#include "comp/english_shared.h"

// Wales's body judges the Welsh competitions' bookings and bans.
constexpr uint8_t WEL_BODY = 40;

// The two holiday rounds after round 16 on day d of December (13..19); false for any other d.
bool wel_holiday_rounds(int d, ENG_HOLIDAY_ROUND out[2]);

class WEL_FIRST final : public ENG_LEAGUE {
 public:
  WEL_FIRST(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void next_edition() override;
};
