// The Polish First Division: sixteen clubs in a double round robin of 30 rounds from late
// July to May, with a winter break from late November to March. Two go down, and the
// fourteenth meets the second division's third in a play-off. Its next edition moves the
// clubs of the whole Polish chain, four of the lower division's strongest going up.
#pragma once
#include <vector>

#include "comp/national_shared.h"

constexpr uint8_t POL_BODY = 31;
constexpr int POL_FIRST_CLUBS = 16;
constexpr int POL_SECOND_CLUBS = 20;
// The lower division's clubs that go up each season; with fewer below nobody moves.
constexpr int POL_MOVED_UP_FROM_LOWER = 4;

class POL_FIRST final : public NAT_LEAGUE {
 public:
  POL_FIRST(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void next_edition() override;

  // Four of the lower division's clubs go up to the second division by reputation and
  // its relegated clubs go down; with three or fewer below, nothing moves.
  void exchange_with_lower_division();
  // The Polish clubs of the lower division in club-table order, at most `limit`.
  static std::vector<CLUB*> lower_pool(std::size_t limit);
};
