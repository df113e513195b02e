// The Turkish Cup: 64 clubs in seven single-match rounds from October to a final in May at
// the national stadium, placed by the division they played in last season: sixteen
// lower-division clubs and the twenty weaker second-division clubs play the first round,
// the ten best second-division clubs join in the second and the first division in the third.
#pragma once
#include "comp/national_shared.h"

constexpr int TUR_CUP_CLUBS = 64;
constexpr int TUR_CUP_LOWER_CLUBS = 16;
constexpr int TUR_CUP_SECOND_CLUBS = 30;
constexpr int TUR_CUP_FIRST_CLUBS = 18;
// The Turkish football association judges both cups' bookings and bans.
constexpr uint8_t TUR_CUP_BODY = 38;

class TUR_CUP final : public NAT_CUP {
 public:
  TUR_CUP(int16_t year, COMP_RECORD* record);

  int setup_edition() override;
  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  // The team list by last season's divisions: the lower clubs in places 0..15 (level 2),
  // the second division's best 30 in places 45 down to 16 and the first division's clubs
  // in places 63 down to 46 (level 1). A place no club fills stays empty.
  static NAT_ENTRANTS select_entrants();
};
