// A division whose promotion play-off place meets the division above's relegation
// play-off place over two legs once both leagues are over: the Swedish first division's
// play-off, which the Norwegian first and the Polish second divisions play too, each with
// its own date and outcome places.
#pragma once
#include <memory>

#include "comp/national_shared.h"

// The play-off is the division's only stage.
constexpr int32_t SWE_PLAYOFF_STAGE = 0;
constexpr int8_t SWE_PLAYOFF_WEIGHT = 20;

// What differs between the nations' play-offs.
struct SWE_PLAYOFF_RULES {
  const int32_t* upper;  // index global of the division above
  NAT_CUP_ROW round;     // the one round of two legs
  int first_month;       // the round's months before this one fall in the next year
  // A club of this division has its outcome bytes x stored as 2x + lower_offset.
  int8_t lower_offset;
  // A club of the division above has its bytes 1 and 2 stored as these, in that
  // division's statistics.
  uint8_t upper_first, upper_second;
  // The headline of the club of the division above that loses.
  const char* upper_loser_text;
};

class SWE_PLAYOFF_DIVISION : public NAT_LEAGUE {
 public:
  // `rules` gives one stage slot to the play-off.
  SWE_PLAYOFF_DIVISION(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules,
                       const SWE_PLAYOFF_RULES& playoff);

  // The play-off's calendar for its stage; none for any other (a class gives its league's).
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // Waits for the division above to finish, settles its table's places and builds the
  // play-off. A call beyond the play-off is reported.
  void advance_stage() override;
  // The play-off's results: the winner from this division goes up (0), the loser stays
  // (254); the club from above that loses goes down (3), the winner stays (254). Any other
  // stage is the framework's.
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  // The play-off's headlines; every other text is the framework's.
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  // The play-off's outcome bytes by the rules; any other stage's are stored unchanged.
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;

  // The two clubs: this division's row coded 1 and the upper one's coded 2. False when
  // either is missing (this division's missing one is reported; without one above no
  // play-off is played).
  bool playoff_clubs(CLUB* out[2]);
  // Builds the play-off stage and plays its first round forward.
  void build_playoff();
  LEAGUE* upper_division() const;

  const SWE_PLAYOFF_RULES playoff_rules;
};
