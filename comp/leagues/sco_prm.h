// The Scottish premier division: twelve clubs from 2000, three meetings over 33 rounds,
// then a split into a championship and a relegation group of six that play five more
// rounds among themselves in the one table. The 1999 transition edition has ten clubs and
// four meetings. Its next edition is the season change of all four divisions.
#pragma once
#include "comp/leagues/sco_league.h"

// The split groups' round codes.
constexpr int16_t SCO_CHAMPIONSHIP_GROUP_CODE = 1099;
constexpr int16_t SCO_RELEGATION_GROUP_CODE = 1100;
// The games before the split.
constexpr int SCO_SPLIT_GAMES = 33;

class SCO_PRM final : public SCO_LEAGUE {
 public:
  SCO_PRM(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);

  int16_t table_size() const override { return division_size(year); }
  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool daily_update(const DATE& date, int flag) override;
  void next_edition() override;
  void promote_and_relegate(int swap) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) override;

  // Splits the table into its two groups of six and schedules their five rounds; false
  // (reported, the table unsplit) when a group cannot be built.
  bool split();
  // The split rule from the clubs' positions after their 33rd game, as a loaded game needs it.
  void restore_split_rule();
};
