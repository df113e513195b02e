// The Swedish Second Division: 72 clubs in six regional groups of 12 from April to
// November (North is the league's own table, the other five its stages 0-4). Each group's
// winner plays the promotion play-off, whose three winners go up; each group's tenth
// meets a lower club in the relegation play-off and its last two go down, for twelve lower
// clubs that come up directly.
#pragma once
#include <array>
#include <cstdio>

#include "comp/national_shared.h"

constexpr int16_t SWE_GROUP_CLUBS = 12;
constexpr int SWE_GROUPS = 6;
constexpr int16_t SWE_SECOND_CLUBS = SWE_GROUP_CLUBS * SWE_GROUPS;
constexpr int32_t SWE_LAST_GROUP_STAGE = 4;
constexpr int32_t SWE_PROMOTION_PLAYOFF = 5;
constexpr int32_t SWE_RELEGATION_PLAYOFF = 6;
constexpr int SWE_SECOND_STAGES = 7;
constexpr int SWE_DIRECT_PROMOTIONS = 12;

class SWE_SECOND final : public NAT_LEAGUE {
 public:
  SWE_SECOND(int16_t year, COMP_RECORD* record);
  // A new game's clubs of the level stand in the six regional records, which the premier
  // division joins into this one: its own size says nothing of the world.
  static int16_t division_size(int16_t) { return 0; }

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  int load_from_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  void record_winners() override {}
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  bool has_top_places() override { return true; }
  bool has_bottom_places() override { return true; }
  int16_t get_team_ids(std::vector<int32_t>& ids) override;
  int16_t level_size(int16_t) const override { return SWE_SECOND_CLUBS; }
  bool stage_is_group(int32_t stage) const override { return stage <= SWE_LAST_GROUP_STAGE; }

  // The group records in table order: North (the league itself), then stages 0-4.
  static std::array<int32_t, SWE_GROUPS> group_records();
  // The six group tables in that order (a group not built is none).
  std::array<LEAGUE*, SWE_GROUPS> group_tables();
  // The table of a club's group link, or none (reported when the link names no group).
  LEAGUE* table_of(const CLUB* club);
  void build_groups();
  // The play-offs: the promotion play-off of the group winners, and the relegation
  // play-off of 12 lower clubs and the groups' tenths, with the twelve lower clubs that
  // come up directly. Without 24 lower clubs the relegation play-off is not played.
  void build_playoffs();
  // The lower clubs that come up directly at the season's end; saved with the division.
  std::array<int32_t, SWE_DIRECT_PROMOTIONS> promoted_from_lower;

 private:
  bool own_fields_bad_ = false;
};
