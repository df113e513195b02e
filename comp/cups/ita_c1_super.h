// The Italian Serie C1 Super Cup: one match in May between the champions of the two Serie
// C1 groups, each written in when its group's table is final. The edition waits for both;
// one that has not both by its match day ends without a winner, and every next edition
// starts empty.
#pragma once
#include "comp/national_shared.h"

class ITA_C1_SUPER final : public NAT_CUP {
 public:
  ITA_C1_SUPER(int16_t year, COMP_RECORD* record);

  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool is_complete(int with_stages, int flag) override;
  void next_edition() override;
  void record_winners() override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;

  // A group's champion: the first entry when empty, else the second; the edition starts
  // once both are in.
  void enter_champion(CLUB* club);

  CLUB* champions[2] = {nullptr, nullptr};

 private:
  void wait_for_champions();
};
