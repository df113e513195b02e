// The Turkish Second Division: 51 clubs in five regional groups from August to December
// (group 1 the league's own table, groups 2 to 5 its stages 0 to 3); the top two of each
// play a promotion group from January whose first two go up, and the others a
// classification group each from February that carries its first-phase record and sends
// its last down. The promotion group's third to fifth and the classification winners
// play a play-off in late May for the third place up. The first division's season change
// moves the clubs and regroups the division from west to east.
#pragma once
#include <cstdint>
#include <vector>

#include "comp/national_shared.h"

// The Turkish league body judges both divisions' bookings and bans.
constexpr uint8_t TUR_LEAGUE_BODY = 37;
constexpr int TUR_GROUPS = 5;
constexpr int TUR_SECOND_CLUBS = 51;
constexpr int32_t TUR_PROMOTION_GROUP = 4;
constexpr int32_t TUR_FIRST_CLASSIFICATION = 5;
constexpr int32_t TUR_LAST_CLASSIFICATION = 9;
constexpr int32_t TUR_PLAYOFF = 10;
constexpr int TUR_SECOND_STAGES = 11;
constexpr int TUR_PROMOTED_FROM_LOWER = 5;

class TUR_SECOND final : public NAT_LEAGUE {
 public:
  TUR_SECOND(int16_t year, COMP_RECORD* record);
  // A new game's clubs sit in the five group records, so the first division's size alone
  // says whether the world holds Turkey.
  static int16_t division_size(int16_t) { return 0; }

  int setup_edition() override;
  int16_t level_size(int16_t) const override { return TUR_SECOND_CLUBS; }
  bool stage_is_group(int32_t stage) const override { return stage < TUR_PROMOTION_GROUP; }
  bool stage_carries_records(int32_t stage) const override {
    return stage >= TUR_FIRST_CLASSIFICATION && stage <= TUR_LAST_CLASSIFICATION;
  }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  void advance_stage() override;
  void record_winners() override { record_stage4_winners(this); }
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  bool has_top_places() override { return true; }
  bool has_bottom_places() override { return true; }
  int16_t get_team_ids(std::vector<int32_t>& ids) override;
  void store_positions() override;

  // The group records 1 to 5 (g 0..4), -1 for any other g.
  static int32_t group_record(int g);
  // A new game's clubs whose division is one of the group records take it as their group
  // and the second division as their division; the number moved.
  static int join_group_records();
  // The first-phase table of group g (0 the league's own .. 4), or none when not built.
  LEAGUE* group_table(int g);
  // The first-phase table of the group a club carries; none (reported) for a club of no group.
  LEAGUE* table_of_club(const CLUB* club);
  // Group i + 2 (i 0..3) as stage i; a group short of clubs is reported and left empty.
  void create_group(int i);
  void build_promotion_group();
  void build_classification_groups();
  void build_playoff();
};
