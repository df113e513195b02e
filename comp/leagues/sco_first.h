// The Scottish First Division: ten clubs, the champions up and two down from 2000. In the
// 1999 transition its second and third play the premier division's tenth in a play-off
// group of three, whose top two play in the premier division next season.
#pragma once
#include "comp/leagues/sco_league.h"

// The round code of the 1999 play-off group.
constexpr int16_t SCO_PLAYOFF_GROUP_CODE = 160;

class SCO_FIRST final : public SCO_LEAGUE {
 public:
  SCO_FIRST(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void next_edition() override;
  void advance_stage() override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) override;

 private:
  void build_playoff_group();
};
