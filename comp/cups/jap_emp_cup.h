// The Japanese Emperor's Cup: 80 clubs in seven single-match rounds from late November to
// a final on 2 January. 53 clubs of the four lower pools and the 11 of the J-League 2 play
// the first round; the 16 of the J-League 1 enter in the third, the lowest-placed of last
// season first.
#pragma once
#include "comp/national_shared.h"

constexpr int JAP_EMP_CUP_CLUBS = 80;
// The clubs each pool gives, in entry order: administrative, university, football league
// and any other Japanese division.
constexpr int JAP_EMP_POOL_NEEDS[4] = {47, 2, 3, 1};
// The most clubs of each pool looked at, in club-table order.
constexpr int JAP_EMP_POOL_LIMITS[4] = {100, 30, 30, 6};

class JAP_EMP_CUP final : public NAT_CUP {
 public:
  JAP_EMP_CUP(int16_t year, COMP_RECORD* record);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  bool world_has_entrants() override;

  // The four pools of the lower Japanese clubs in club-table order, each up to its limit;
  // an empty last pool takes the administrative pool's last club.
  static std::vector<std::vector<CLUB*>> lower_pools();
  // The 80 entrants with their status bytes; false (reported) when a pool or a league is short.
  static bool select_entrants(NAT_ENTRANTS& out);
};
