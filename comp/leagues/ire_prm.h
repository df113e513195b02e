// The Irish premier division: 12 clubs meeting three times. It keeps up to ten clubs'
// places in the fixture schedule from one edition to the next, so a club's run of home
// and away matches carries over, and its next edition is the season change of both
// Irish divisions.
#pragma once
#include <cstdio>

#include "comp/irish_shared.h"

constexpr int IRE_KEPT_POSITIONS = 10;

class IRE_PRM final : public IRISH_PREMIER {
 public:
  IRE_PRM(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int load_from_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  int8_t preferred_table_number(const CLUB* club) override;
  void table_number_assigned(const CLUB* club, int8_t place) override;

  struct KEPT_POSITION {
    int32_t club;  // -1 empty
    uint8_t position;
  };
  KEPT_POSITION kept_positions[IRE_KEPT_POSITIONS];
};
