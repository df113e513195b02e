// The conference: the top non-league division, run only where the nation has its extra
// division. One club goes up to the Third Division (if its ground passes), three go down
// to the pool.
#pragma once
#include "comp/english_shared.h"

class ENG_CONF final : public ENG_LEAGUE {
 public:
  ENG_CONF(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
