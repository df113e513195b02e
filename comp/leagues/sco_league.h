// What the Scottish divisions share: the English divisions' construction, table fill and
// next edition with Scotland's league body, the yearly place counts, the holiday round of
// the lower divisions and the referees' renewal at each new edition.
#pragma once
#include "comp/english_shared.h"

// Scotland's league body judges the divisions' bookings and bans.
constexpr uint8_t SCO_LEAGUE_BODY = 24;

// The lower divisions' holiday round after their round of 18 December moved to day d
// (15..22); false for any other d.
bool sco_lower_holiday_round(int d, ENG_HOLIDAY_ROUND& out);

class SCO_LEAGUE : public ENG_LEAGUE {
 public:
  SCO_LEAGUE(int16_t year, COMP_RECORD* record, const ENG_DIVISION_RULES& rules, int stage_slots);

  // The English set-up with four meetings and the given place counts.
  void set_places(int16_t meetings, int8_t top, int8_t top_playoff, int8_t bottom_playoff, int8_t bottom);
  // The English next edition, then the division's referees are renewed.
  void next_edition() override;
  void renew_referees();

 protected:
  // The 36-round calendar of a lower division: its rows before the holiday round, which
  // follows the round dated 18 December, then the rows after it.
  std::unique_ptr<STAGE_CALENDAR> lower_calendar(const ENG_ROUND_ROW* before, int before_count,
                                                 const ENG_ROUND_ROW* after, int after_count, int reference);
  // The calendar the Second and Third Divisions share.
  std::unique_ptr<STAGE_CALENDAR> second_third_calendar();
};
