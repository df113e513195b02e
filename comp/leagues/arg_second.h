// The Argentine Second Division: the Interior zone of 17 clubs (the league's own table) and
// the Metropolitan zone of 13 (its league stage 0), each a double round robin from August
// to May. The zones' top two meet in the First Promotion, their next four and the First
// Promotion's losers in the Second Promotion; each winner goes up. The two runners-up then
// play the premier division's clubs of the 18th and 17th best averages. In each zone clubs go
// down both by table place and by a three-season points average.
#pragma once
#include "comp/average_table.h"
#include "comp/national_shared.h"

constexpr int16_t ARG_INTERIOR_CLUBS = 17;
constexpr int16_t ARG_METROPOLITAN_CLUBS = 13;
constexpr int16_t ARG_INTERIOR_CODE = 1078;
constexpr int16_t ARG_METROPOLITAN_CODE = 1079;
constexpr int32_t ARG_METROPOLITAN_STAGE = 0;
constexpr int32_t ARG_FIRST_PROMOTION = 1;
constexpr int32_t ARG_SECOND_PROMOTION = 2;
constexpr int32_t ARG_THIRD_PROMOTION = 3;
constexpr int32_t ARG_FOURTH_PROMOTION = 4;
constexpr int16_t ARG_FIRST_PROMOTION_CODE = 1113;

class ARG_SECOND final : public NAT_LEAGUE {
 public:
  ARG_SECOND(int16_t year, COMP_RECORD* record);
  // Both zones' clubs: the world holds the division only with each zone full.
  static int16_t division_size(int16_t) { return ARG_INTERIOR_CLUBS + ARG_METROPOLITAN_CLUBS; }

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  int load_from_disk(int flag) override;
  void next_edition() override;
  void advance_stage() override;
  void record_winners() override;
  void update_average_table(int new_season) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  bool fixture_can_move(const FIXTURE*, int) override { return false; }
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  bool has_top_places() override { return true; }
  bool has_bottom_places() override { return true; }

  // The Metropolitan zone, or none.
  LEAGUE* metropolitan_zone();
  // The zone table of the club: the Interior table for a club of the Interior zone, else
  // the Metropolitan one.
  LEAGUE* zone_of(const CLUB* club);
  AVERAGE_TABLE interior_averages() { return AVERAGE_TABLE(*this, kArgentineAverages); }
  void build_metropolitan_stage();
  void init_averages();
  // Relegation on average in both zones, then the First and Second Promotion.
  void build_promotion_stages();
  // The two play-offs against the premier division's 18th and 17th averages.
  void build_play_offs();

  // The club whose relegation-on-average news is being sent; not saved.
  const CLUB* relegating_club = nullptr;

 private:
  // The Metropolitan records between two editions' stages.
  AVERAGE_ARRAY kept_metropolitan_;
  void relegate_on_average(LEAGUE* zone, AVERAGE_TABLE table, int32_t stage);
  void build_play_off(int32_t stage, int premier_record, int32_t feeder);
};
