// The Japanese J-League 1: 16 clubs play one double round robin within the calendar year,
// split into two periods of 15 rounds with a table each. The two period winners meet in a
// two-legged final in December; a club that tops both periods is champion without one.
// A match level after 90 minutes goes to golden-goal extra time, whose winner takes two
// points. Two clubs go down to the J-League 2, whose first two come up.
#pragma once
#include "comp/national_shared.h"

constexpr int16_t JAP_J1_CLUBS = 16;
constexpr int32_t JAP_FIRST_PERIOD = 0;
constexpr int32_t JAP_SECOND_PERIOD = 1;
constexpr int32_t JAP_FINAL_STAGE = 2;
// The first round (from 0) of the second period.
constexpr int JAP_SECOND_PERIOD_ROUND = 15;
// The points of a golden-goal win in extra time.
constexpr int8_t JAP_EXTRA_TIME_WIN_POINTS = 2;
// Extra time with a golden goal, no shoot-out: the rules of every league match.
constexpr int16_t JAP_LEAGUE_MATCH_RULES = 130;

// The points the Japanese leagues give a club for a fixture: the league's own for a win
// or a draw in normal time, two for an extra-time win and none for its loser.
int8_t jap_fixture_points(LEAGUE& league, const CLUB* club, const FIXTURE* fixture);

class JAP_J1 final : public NAT_LEAGUE {
 public:
  JAP_J1(int16_t year, COMP_RECORD* record);
  // The clubs a world must hold in the division for the nation to play it.
  static int16_t division_size(int16_t) { return JAP_J1_CLUBS; }

  int setup_edition() override;
  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void next_edition() override;
  void advance_stage() override;
  void record_winners() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int8_t fixture_points(const CLUB* club, const FIXTURE* fixture) override;

  // The period of a league round (from 0).
  static int32_t period_of_round(int round) { return round >= JAP_SECOND_PERIOD_ROUND ? JAP_SECOND_PERIOD : JAP_FIRST_PERIOD; }
  // The period table from the league's clubs in table order. A period that cannot be built
  // stays an empty slot, which counts as complete, so the season still ends.
  void build_period(int32_t period);
  // The final between the two period winners; none (reported) when a winner is missing.
  void build_final();
  // A club that topped both periods is champion: the edition ends with its two periods.
  void end_without_final();
  // The period table, or none.
  LEAGUE* period(int32_t index);
  // The club in a place (from 0) of a period table, or none.
  CLUB* period_club(int32_t index, int place);
  // Whether one club topped both periods.
  bool one_club_won_both();
};
