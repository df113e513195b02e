// The Belgian Second Division: 18 clubs, the champion up and two down; its season is split
// into three periods whose winners, topped up by the best placed clubs, play a four-club
// promotion play-off. Its 16th club plays the third division's promotion play-off.
#pragma once
#include <array>
#include <cstdio>

#include "comp/national_shared.h"

class LEAGUE_STAGE;

// News of a club that won a period and with it a play-off place.
constexpr int32_t NEWS_PERIOD_PLAYOFF_PLACE = 17;
constexpr int16_t BEL_PLAYOFF_CODE = 160;
// The row of the club that plays the third division's promotion play-off (from 0).
constexpr int BEL_SECOND_DROP_PLAYOFF_ROW = 15;

// Sends the news of a period's winner to every human manager of the division.
void bel_period_news(const CLUB* club, int period, int32_t record);
// A period table of a league: its clubs in the league table's current order, one meeting,
// no calendar of its own (the league enters the results), its top place a play-off place.
LEAGUE_STAGE* bel_period_stage(LEAGUE* parent, CLUB* const* clubs, int16_t count, int16_t games, int8_t index,
                               int16_t code);
// The own fields' bytes: each period flag is 0 or 1; false (reported as a failed load) else.
bool bel_read_period_flags(std::FILE* file, uint8_t* flags, int count, const char* source);

class BEL_SECOND final : public NAT_LEAGUE {
 public:
  static constexpr int kPeriods = 3;
  static constexpr int kPlayoffStage = 3;

  BEL_SECOND(int16_t year, COMP_RECORD* record);
  // The clubs the division needs to be played.
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  int load_from_disk(int flag) override;
  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void next_edition() override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  void set_table_outcomes() override;

  // The period (0..2) of a league round (from 0).
  static int period_of_round(int round);
  // The period table, or none while it is not built.
  LEAGUE* period_stage(int period);

  std::array<int32_t, 2> reserved{0, 0};
  std::array<uint8_t, kPeriods> period_done{0, 0, 0};

 private:
  // Gives the first undecided rows play-off places until four hold one.
  void top_up_playoff_places();
  bool own_fields_bad_ = false;
};
