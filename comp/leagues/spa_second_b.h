// The Spanish Second Division B: 80 clubs in four groups of 20 (B1 the league itself, B2 to
// B4 its stages 0 to 2) on one calendar. The first four of every group meet in four
// promotion groups whose winners go up; the last four go down, and the four 16th-placed
// clubs play a two-round relegation play-off that sends one more down.
#pragma once
#include "comp/national_shared.h"

constexpr int SPA_SECOND_B_GROUP_CLUBS = 20;
// Stages after the four groups: promotion groups A to D, the relegation play-off and its final.
constexpr int32_t SPA_SECOND_B_FIRST_PROMOTION_GROUP = 3;
constexpr int32_t SPA_SECOND_B_PLAYOFF = 7;
constexpr int32_t SPA_SECOND_B_PLAYOFF_FINAL = 8;
constexpr int16_t SPA_SECOND_B_PLAYOFF_CODE = 280;
constexpr int16_t SPA_SECOND_B_PLAYOFF_FINAL_CODE = 290;

class SPA_SECOND_B final : public NAT_LEAGUE {
 public:
  SPA_SECOND_B(int16_t year, COMP_RECORD* record);

  int setup_edition() override;
  int16_t level_size(int16_t year) const override { return 4 * SPA_SECOND_B_GROUP_CLUBS; }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  bool daily_update(const DATE& date, int flag) override;
  void advance_stage() override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int round_code, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  bool is_complete(int with_stages, int outcomes) override;
  bool stage_is_group(int32_t stage) const override { return stage <= 2; }
  // The B1 winner goes into the history; each group's winner is its champion.
  void record_winners() override;
  bool has_top_places() override { return true; }
  bool has_bottom_places() override { return true; }
  int16_t get_team_ids(std::vector<int32_t>& ids) override;

  // The group records B1 to B4.
  static int32_t group_record(int g);
  // The first season's four group records become the groups of the one level.
  static void merge_group_records();
  // Group B2, B3 or B4 (i 0, 1, 2) as stage i; a group of fewer than 19 clubs is reported
  // and left empty, and counts as complete.
  void build_group_stage(int i);
  // The table of group g (0 B1 .. 3 B4), or none when it was not built.
  LEAGUE* group_table(int g);
  // The table of the group the club carries, or none.
  LEAGUE* table_of_group(int32_t group);
  // The promotion groups from one of three patterns drawn at random.
  void build_promotion_groups();
  void build_relegation_playoff();
  void build_relegation_final();

 private:
  // Whether this edition's B-team corrections were settled before its results were written.
  bool b_teams_settled = false;
};
