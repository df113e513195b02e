// The Brazilian Cup: 24 clubs of the regional championships in a fixed bracket of five
// two-legged rounds from January to May, sixteen in the first round and eight more in the
// second. The first edition takes the strongest clubs of each region by its quota; later
// editions take the entry list the first division's season change writes from the
// regional tables.
#pragma once
#include "comp/national_shared.h"

constexpr int BRA_CUP_CLUBS = 24;

class BRA_CUP final : public NAT_CUP {
 public:
  BRA_CUP(int16_t year, COMP_RECORD* record);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  bool world_has_entrants() override;

  // The first edition's entry list: clubs of the regional championships by reputation,
  // each region up to its quota.
  void choose_first_entrants();
  // The entry list into the team list; false (reported) when it does not name 24 clubs.
  bool copy_entry_list();
  // A new entry list of 24 free places.
  void reset_entry_list();
};
