// The Norwegian First Division: 16 clubs in 30 rounds from April to October (14 in 26 when
// the world holds 14); the first two go up, the third meets the premier division's twelfth
// in a two-legged play-off in late October, and the last four (two of 14) go down into the
// second division's groups.
#pragma once
#include "comp/leagues/swe_playoff_division.h"

constexpr int NOR_FIRST_CLUBS = 16;
constexpr int NOR_FIRST_SMALL_CLUBS = 14;

class NOR_FIRST final : public SWE_PLAYOFF_DIVISION {
 public:
  NOR_FIRST(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  int16_t table_size() const override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;

  // The play-off's settings.
  static SWE_PLAYOFF_RULES playoff();
  // The calendar rows: 30 rounds for a division of 16, else 26.
  static std::vector<NAT_ROUND_ROW> rounds(int year, bool full);
  // Whether the world holds exactly 14 clubs of the division.
  static bool small_division();
};
