// The Spanish Second Division: 22 clubs, three up and four down to the second division B;
// a B team whose first team plays in the first division takes no promotion place. The
// Spanish calendars' shared parts live here too: the single and triple Saturday slots
// and the round after a December round.
#pragma once
#include "comp/national_shared.h"

// The Spanish league body judges the leagues' bookings and bans.
constexpr uint8_t SPA_LEAGUE_BODY = 26;

// Extra match slots of a Spanish round: none, one Saturday afternoon slot, or that slot
// and two more of slot kind 3.
constexpr int8_t SPA_NO_SLOTS = -1, SPA_ONE_SLOT = 0, SPA_THREE_SLOTS = 1;

// The round after a round on day d of December: its date (exact), time slot and whether it
// carries the calendar's slots. Version B is the first division's odd-year table; a day
// the table does not hold is reported and the round falls on the Sunday nearest 27 December.
struct SPA_HOLIDAY_ROUND {
  int8_t day, month, slot;
  bool slots;
  bool known;
};
SPA_HOLIDAY_ROUND spa_holiday_round(int d, bool version_b);

// A Spanish league calendar: the rows (their slots value one of the three above), then the
// holiday round written as round `holiday` after round `holiday` - 1, when `holiday` >= 0.
std::unique_ptr<STAGE_CALENDAR> spa_league_calendar(const NAT_ROUND_ROW* rows, int count, int year, int holiday,
                                                    bool version_b, int8_t holiday_slots, int16_t stage_code,
                                                    const char* source);
// The even-year calendar of the second division, which the placeholder lower level plays too.
std::unique_ptr<STAGE_CALENDAR> spa_second_even_calendar(int year, const char* source);

class SPA_SECOND final : public NAT_LEAGUE {
 public:
  SPA_SECOND(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  bool fill_table() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
};
