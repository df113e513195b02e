// The Japanese J-League 2: 11 clubs meeting four times within the calendar year, the
// first two going up. The J-League 1 moves the clubs and then starts its next edition.
#pragma once
#include "comp/national_shared.h"

constexpr int16_t JAP_J2_CLUBS = 11;

class JAP_J2 final : public NAT_LEAGUE {
 public:
  JAP_J2(int16_t year, COMP_RECORD* record);
  // The clubs a world must hold in the division for the nation to play it.
  static int16_t division_size(int16_t) { return JAP_J2_CLUBS; }

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int8_t fixture_points(const CLUB* club, const FIXTURE* fixture) override;
};
