// The Finnish Premier Division: 12 clubs meeting three times from April to October within
// the calendar year; the last goes down and the eleventh plays the first division's
// promotion play-off. On 27 December it runs the Finnish season change: the exchange with
// the first division and the lower pool, and the first division's regroup into its two
// sections by latitude.
#pragma once
#include "comp/national_shared.h"

class FIN_PRM final : public NAT_LEAGUE {
 public:
  FIN_PRM(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  void promote_and_relegate(int swap) override;
  void next_edition() override;

  // A new game's first-division clubs stand in the two section records: each takes its
  // section as its group and the first division as its division. The number moved.
  static int join_first_division_sections();
  // The lower clubs that won their play-off tie and the four promoted directly come up;
  // the sections' relegated go down to the pool.
  void exchange_with_lower_pool();
  // The first division's clubs, at most 20 in club order, by latitude: the southernmost ten
  // form the southern section, the rest the northern.
  static void regroup_first_division();
};
