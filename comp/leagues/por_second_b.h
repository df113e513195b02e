// The Portuguese Second Division B: 59 clubs in three regional groups on one calendar,
// North (the league itself, 20), Central (stage 0, 19) and South (stage 1, 20); each
// group's winner goes up and its last four go down.
#pragma once
#include "comp/national_shared.h"

constexpr int16_t POR_NORTH_CODE = 1107;
constexpr int16_t POR_CENTRAL_CODE = 1111;
constexpr int16_t POR_SOUTH_CODE = 1110;
constexpr int POR_SECOND_B_CLUBS = 59;

class POR_SECOND_B final : public NAT_LEAGUE {
 public:
  POR_SECOND_B(int16_t year, COMP_RECORD* record);

  int16_t level_size(int16_t) const override { return POR_SECOND_B_CLUBS; }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  bool is_complete(int with_stages, int outcomes) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int16_t get_team_ids(std::vector<int32_t>& ids) override;

  // The regional records of the groups: 0 North, 1 Central, 2 South.
  static int32_t group_record(int g);
  // The first season's three regional records become the groups of the one level.
  static void merge_regional_records();
  // Central (i 0) or South (i 1) as stage i; a group short of clubs is reported and left
  // empty, and counts as complete.
  void build_group_stage(int i);
  // The table of group g, or none when it was not built.
  LEAGUE* group_table(int g);

 private:
  // Whether this edition's B-team corrections were settled before its results were written.
  bool b_teams_settled = false;
};
