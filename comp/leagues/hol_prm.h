// The Dutch Premier Division: 18 clubs, the last down and the 16th and 17th into the first
// division's play-off groups; start money for every club each season. At the season
// change it moves the clubs between the two divisions.
#pragma once
#include "comp/national_shared.h"

// The Dutch league body judges the bookings of the leagues and the cups.
constexpr uint8_t HOL_BODY = 15;
// The extra match slots' kind of the Dutch league rounds.
constexpr int8_t HOL_SLOT_KIND = 1;

// The 34 rounds both divisions play, with the slot set of each (0 a Saturday round, 1 a
// Wednesday round, -1 none).
extern const NAT_ROUND_ROW HOL_LEAGUE_ROUNDS[34];

class HOL_PRM final : public NAT_LEAGUE {
 public:
  HOL_PRM(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) override;
  void promote_and_relegate(int swap) override;
  void next_edition() override;
};
