// The Russian First Division: 18 clubs meeting twice from April to November within the
// calendar year, their 34 rounds spread over 36 dates; two up, three down to the central
// zone of the second division. The premier division starts its next edition.
#pragma once
#include "comp/national_shared.h"

class RUS_FIRST final : public NAT_LEAGUE {
 public:
  RUS_FIRST(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // The division's clubs in club order, entered strongest first (the framework's shuffle).
  std::vector<CLUB*> table_clubs() override;
};
