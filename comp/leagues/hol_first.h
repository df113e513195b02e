// The Dutch First Division: 18 clubs, the champion up; its season is cut into four periods
// whose winners, with the best other clubs, play two promotion play-off groups with the
// premier division's 16th and 17th. Nobody goes down from it.
#pragma once
#include <cstdio>
#include <vector>

#include "comp/national_shared.h"

// The news of a period winner's play-off place: club, period 1..4, competition.
constexpr int32_t NEWS_DUTCH_PERIOD_WINNER = 18;
constexpr int HOL_PERIODS = 4;
// Stages 0..3 the period tables, 4 and 5 the play-off groups.
constexpr int HOL_FIRST_GROUP_STAGE = 4;
constexpr int HOL_FIRST_STAGES = 6;
constexpr int16_t HOL_PERIOD_CODE = 1081;    // 1081..1084 "First Period" ..
constexpr int16_t HOL_PLAYOFF_CODE = 1048;   // 1048, 1049 "Playoff Group 1", "2"
// Play-off places the first division fills, and the clubs of the two groups.
constexpr int HOL_PLAYOFF_PLACES = 6;
constexpr int HOL_PLAYOFF_CLUBS = 8;

class HOL_FIRST final : public NAT_LEAGUE {
 public:
  HOL_FIRST(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  int load_from_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int setup_edition() override;
  void set_table_outcomes() override;

  // The period (stage 0..3) of a round of the division, counting rounds from 0.
  static int period_of_round(int round);
  // The period table of stage s from the division's clubs in table order; the clubs that
  // already hold a play-off place are out of it.
  void build_period(int stage);
  // The division's play-off places filled up to six, then the two groups.
  void build_playoffs();
  // The eight play-off clubs in group order (group 1 the first four), fewer when the
  // tables cannot give them.
  std::vector<CLUB*> playoff_clubs();
  // The period table of stage s, or none.
  LEAGUE* period(int stage);

  // Whether each period's winner has been taken into the play-off places.
  uint8_t period_decided[HOL_PERIODS] = {0, 0, 0, 0};

 private:
  bool own_fields_bad_ = false;
};
