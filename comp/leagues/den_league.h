// The Danish divisions' one path: a plain league of the nation's size and places whose
// autumn half runs from late July to November and whose spring half, March to June, takes
// the dates of the edition year's parity. Each division gives its settings and dates.
#pragma once
#include "comp/national_shared.h"

// The Danish ruling body judges the leagues' and the cup's bookings and bans.
constexpr uint8_t DEN_BODY = 8;

// A Danish division's calendar: the autumn rounds, then the spring rounds of an even and
// of an odd edition year.
struct DEN_CALENDAR {
  const NAT_ROUND_ROW* autumn;
  int autumn_count;
  const NAT_ROUND_ROW* spring_even;
  const NAT_ROUND_ROW* spring_odd;
  int spring_count;
};

// The division's rules: its size, places and neighbours, the squad numbers, the prize step
// and the start money paid to every club at each set-up.
NAT_DIVISION_RULES den_division_rules(const char* source, int16_t clubs, int8_t promoted, int8_t relegated,
                                      const int32_t* upper, const int32_t* lower, bool squad_numbers, int32_t prize_step,
                                      int32_t start_money);

class DEN_LEAGUE : public NAT_LEAGUE {
 public:
  DEN_LEAGUE(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules, int8_t meetings,
             const DEN_CALENDAR& dates);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;

  // The rounds of an edition year: the autumn, then the spring of its parity.
  static std::vector<NAT_ROUND_ROW> edition_rounds(const DEN_CALENDAR& dates, int16_t edition_year);

  const int8_t meetings;
  const DEN_CALENDAR dates;
};
