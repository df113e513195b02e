// The Scottish Cup of 50 clubs: eight from the non-league pool and the Second and Third
// Divisions from December, the First and Premier Divisions in January, replays until the
// final at the national stadium in May.
#pragma once
#include "comp/english_shared.h"

// Scotland's cup body judges the cups' bookings and bans.
constexpr uint8_t SCO_CUP_BODY = 25;
constexpr int SCO_FA_CUP_CLUBS = 50;

class SCO_FA_CUP final : public ENG_CUP {
 public:
  SCO_FA_CUP(int16_t year, COMP_RECORD* record);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  bool world_has_entrants() override;
};
