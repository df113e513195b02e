// The French Cup: 222 clubs in nine single-match rounds. The National and the lower levels
// start in the first two rounds, the second division in the second and the first division
// in the fourth; from the second round to the semi-finals a club drawn at home against a
// club from well below it plays away.
#pragma once
#include "comp/national_shared.h"

constexpr int FRA_CUP_CLUBS = 222;
constexpr int FRA_CUP_LOWER_CLUBS = 184;

class FRA_CUP final : public NAT_CUP {
 public:
  FRA_CUP(int16_t year, COMP_RECORD* record);

  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  CLUB* higher_seed(const CLUB* a, const CLUB* b) override;

  // The entrants in order: the National, the CFA, the pool's other French clubs and the
  // French clubs without a division up to 184, then the second and the first divisions.
  static std::vector<CLUB*> select_entrants();
};
