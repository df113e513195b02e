// The Portuguese Second Division: 18 clubs, three up and three down; a B team whose first
// team plays in the premier division takes no promotion place.
#pragma once
#include "comp/national_shared.h"

// The Portuguese league body judges the leagues' and cups' bookings and bans.
constexpr uint8_t POR_LEAGUE_BODY = 23;

class POR_SECOND final : public NAT_LEAGUE {
 public:
  POR_SECOND(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  bool fill_table() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
