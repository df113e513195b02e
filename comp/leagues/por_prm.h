// The Portuguese Premier Division: 18 clubs, three down, start money for every club each
// season. At the season change it corrects the B teams' outcomes and moves the clubs of
// the whole Portuguese pyramid, regrouping the second division B by latitude.
#pragma once
#include "comp/national_shared.h"

class POR_PRM final : public NAT_LEAGUE {
 public:
  POR_PRM(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void promote_and_relegate(int swap) override;
  void next_edition() override;

  // The B teams' outcomes before any club moves (with the second division B).
  int fix_b_team_outcomes();
  // Whether the premier and second divisions' tables are final.
  bool chain_tables_final();
  // The second division B's relegated clubs go to the third division and as many come up
  // from it and the pool.
  void exchange_with_third_division();
  // The 59 clubs of the level into South (the southernmost 20), Central (19) and North.
  static bool regroup_second_b();
  // Without the second division B: the second division's relegated clubs go to the North
  // record and as many come up from the three regional records; with too few there, only
  // as many go down as come up.
  void exchange_with_lower_level();
};
