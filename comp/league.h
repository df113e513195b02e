// LEAGUE: every competition decided by a table (divisions, group stages, qualifying
// groups, mini leagues). This holds the members and the table; the table's operations,
// the calendar, the outcomes and the temp file come with the league classes.
#pragma once
#include <cstdint>

#include "comp/comp.h"

// league_flags
constexpr int16_t LEAGUE_CHAMPIONS = 0x01;
constexpr int16_t LEAGUE_PROMOTION = 0x02;
constexpr int16_t LEAGUE_QUALIFY_FINALS = 0x04;
constexpr int16_t LEAGUE_QUALIFY_GROUP = 0x08;
constexpr int16_t LEAGUE_MARK_OUT = 0x20;

class LEAGUE : public COMP {
 public:
  LEAGUE();
  ~LEAGUE() override;

  // Row i of the table.
  TABLE_ROW* get_table_row(int i) { return rows && i >= 0 && i < team_count ? &rows[i] : nullptr; }
  // The row of the club, or none.
  TABLE_ROW* find_row(const CLUB* club);
  bool has_team(const CLUB* club) override { return find_row(club) != nullptr; }

  int16_t match_rounds = -1;
  int16_t calendar_count = 0;
  int16_t fixture_rules = 0;
  int32_t sort_block = 0;           // 0 overall, 1 home, 2 away
  TABLE_ROW* rows = nullptr;        // team_count rows; the league classes own them
  uint8_t idle = 0;
  int16_t class_value_1 = -1;
  int16_t class_value_2 = 0;
  ROUND_RECORD* calendar = nullptr; // calendar_count rounds; the league classes own them
  int8_t top_places = 0;
  int8_t top_playoff_places = 0;
  int8_t bottom_playoff_places = 0;
  int8_t bottom_places = 0;
  int8_t win_points = 3;
  int8_t draw_points = 1;
  int8_t fixture_kind = 2;
  int8_t tie_breaks[4] = {0, 0, 0, 0};
  DATE last_result_date;
  DATE last_step_date;
  int16_t league_flags = LEAGUE_CHAMPIONS | LEAGUE_PROMOTION;
  int16_t fixture_tag = 0;
  int32_t season_complete = 0;
  int8_t prize_mode = 2;
  int16_t min_capacity = -1;
  int16_t min_seated_capacity = -1;
  int (*compare_rule)(const TABLE_ROW* a, const TABLE_ROW* b) = nullptr;
  int32_t end_pending = 0;
  FIXED_FIXTURE* fixed_fixtures = nullptr;  // owned
  int32_t fixed_fixture_count = 0;
};
