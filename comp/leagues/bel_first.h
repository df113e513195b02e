// The Belgian First Division: 18 clubs, two down, start money for every club each season;
// its season change moves the clubs of the whole Belgian pyramid, from the first division
// down to the four fourth-division groups, and splits the third division anew.
#pragma once
#include "comp/national_shared.h"

// The Belgian league body judges the leagues' bookings and bans; the cup body the cups'.
constexpr uint8_t BEL_LEAGUE_BODY = 4;
constexpr uint8_t BEL_CUP_BODY = 5;
// The third division's two groups of 16.
constexpr int BEL_THIRD_GROUP_CLUBS = 16;

// Whether the record is one of the four fourth-division groups below the third division.
bool bel_fourth_division(int32_t record);

class BEL_FIRST final : public NAT_LEAGUE {
 public:
  BEL_FIRST(int16_t year, COMP_RECORD* record);
  // The clubs the division needs to be played.
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void promote_and_relegate(int swap) override;
  void next_edition() override;

  // The third division's relegation play-off winners from below and its directly promoted
  // clubs come up; its groups' relegated clubs go down to the fourth divisions A and B.
  void exchange_lower_divisions();
  // The third division's clubs into group A (the 16 furthest west) and group B by the
  // longitude of their cities; false (reported) when the division does not hold 32.
  static bool split_third_division();
};
