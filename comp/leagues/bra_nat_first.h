// The Brazilian national championship: 22 clubs in one round robin, then the eight best
// play the Championship (two-legged knock-out, its winner the national champion) while
// places 9 to 16, joined by the Championship's losers as they fall, play the Playoff for
// an extra Libertadores place. Two clubs go down on their points per game over this
// season and the last. Its season change moves the clubs of the whole Brazilian pyramid
// and restarts the other Brazilian leagues.
#pragma once
#include <cstdio>

#include "comp/leagues/bra_national.h"

class CUP;

constexpr int16_t BRA_CHAMPIONSHIP_CODE = 1131;
constexpr int16_t BRA_PLAYOFF_CODE = 160;
constexpr int BRA_PLAYOFF_CLUBS = 14;

class BRA_NAT_FIRST final : public BRA_NATIONAL {
 public:
  static constexpr int kChampionshipStage = 0;
  static constexpr int kPlayoffStage = 1;
  static constexpr int kRelegatedOnAverage = 2;

  BRA_NAT_FIRST(int16_t year, COMP_RECORD* record);

  int load_from_disk(int flag) override;
  void next_edition() override;
  void advance_stage() override;
  // The points history: this season's points from the table, rolled on a new season,
  // sorted by average; on a new season the leavers' entries are freed.
  void update_average_table(int new_season) override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;

  // The new game's points history from last season's table.
  void init_points_history();
  // The end of the league phase: the two worst averages go down, the Championship and the
  // Playoff start.
  void build_second_phase();
  // The Championship and the Playoff, or none.
  CUP* championship();
  CUP* playoff();

  // The season change's moves.
  void fill_cup_entry_list();
  void exchange_third_division_clubs();
  void exchange_regional_clubs();

  // The club most recently relegated on average; not saved.
  const CLUB* last_relegated_club = nullptr;
};
