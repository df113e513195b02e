// The six Brazilian regional championships, one body bound to each region's record: 12
// clubs whose group is the record (whatever their national division) meet twice from
// January to May; the four best play two-legged semi-finals and a final in June for the
// title. The last two go down to the region's lower division at the first division's
// season change, and the league-phase places choose the next cup's entrants.
#pragma once
#include "comp/leagues/bra_national.h"

constexpr int BRA_REGIONAL_CLUBS = 12;

class BRA_REGIONAL final : public NAT_LEAGUE {
 public:
  BRA_REGIONAL(int16_t year, COMP_RECORD* record);

  void next_edition() override;
  void advance_stage() override;
  void record_winners() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t best, uint8_t worst) override;
  int8_t fixture_points(const CLUB* club, const FIXTURE* fixture) override { return LEAGUE::fixture_points(club, fixture); }
  std::vector<CLUB*> table_clubs() override;
  // Whether any club plays in the region (its group is the record, whatever its division);
  // a championship short of clubs is reported and sits the edition out.
  bool world_gives_clubs() const override;

  // The semi-finals and final of the four best as stage 0.
  void build_final_stage();

  // The region's lower division record (-1 none) and the six championships' records.
  static int32_t lower_division_of(int32_t championship);
  static const int32_t* const kRecords[6];

 private:
  bool restarted_ = false;
  DATE last_restart_;
};
