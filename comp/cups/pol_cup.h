// The Polish FA Cup: 80 clubs in seven rounds. The lower division's strongest 44 and the
// second division's twenty open in August; the first division joins in the third round,
// where a lower-division club drawn against a higher one plays at home; the rounds from
// the fourth on are two-legged and the last three are played in spring.
#pragma once
#include "comp/national_shared.h"

constexpr int POL_CUP_CLUBS = 80;
constexpr int POL_CUP_LOWER_CLUBS = 44;
// The first of the first division's places in the entrant list.
constexpr int POL_CUP_FIRST_DIVISION_PLACE = 64;

class POL_CUP final : public NAT_CUP {
 public:
  POL_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  // The 80 entries with their seeds: 44 lower-division clubs (3), the second division (2)
  // and the first division (1), the clubs promoted into it a season ago heading its block.
  // Each block is added only while the list has room.
  static NAT_ENTRANTS select_entrants();
  // Moves the clubs of the block from `first` on whose previous division is `previous`
  // to the block's head, the others keeping their order.
  static void promoted_to_head(NAT_ENTRANTS& entrants, int first, int32_t previous);
};
