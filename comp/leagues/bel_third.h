// The Belgian Third Division: one record, two groups of 16 (group A the league's own
// table, group B its stage 0), each season split into three periods whose winners play a
// promotion play-off with the second division's 16th club. Once the second division has
// finished, a title decider between the group winners, the promotion play-off and a
// relegation play-off against the best fourth-division clubs are played; four more of
// those come up directly. The first division's season change moves the clubs.
#pragma once
#include <array>
#include <cstdio>
#include <vector>

#include "comp/national_shared.h"

class BEL_THIRD final : public NAT_LEAGUE {
 public:
  static constexpr int kGroupBStage = 0;
  static constexpr int kFirstPeriodStage = 1;
  static constexpr int kDeciderStage = 7;
  static constexpr int kPromotionStage = 8;
  static constexpr int kRelegationStage = 9;
  static constexpr int kStages = 10;
  static constexpr int kPeriods = 3;
  static constexpr int kPromotedClubs = 4;

  BEL_THIRD(int16_t year, COMP_RECORD* record);

  int setup_edition() override;
  int load_from_disk(int flag) override;
  bool fill_table() override;
  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void next_edition() override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  void record_winners() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  void set_table_outcomes() override;
  int16_t get_team_ids(std::vector<int32_t>& ids) override;

  // The first season's two group records become the groups of the one division.
  static void merge_group_divisions();
  // Group B's table, or none.
  LEAGUE* group_b();
  // The group's (0 A, 1 B) table.
  LEAGUE* group_table(int group);
  // The period table of a group (0 A, 1 B) and period (0..2), or none.
  LEAGUE* period_table(int group, int period);
  // The relegation play-off, or none.
  CUP* relegation_playoff();
  // The directly promoted fourth-division clubs; entries naming no club are passed over.
  std::vector<CLUB*> promoted_club_list() const;
  // The group of a club's row in the division (0 A, 1 B), -1 none.
  int group_of(const CLUB* club);

  std::array<int32_t, kPromotedClubs> promoted_clubs{-1, -1, -1, -1};
  // By period, then group: period 1 A, period 1 B, period 2 A, ...
  std::array<uint8_t, 2 * kPeriods> period_done{0, 0, 0, 0, 0, 0};

 private:
  void build_group_b();
  void build_decider();
  void build_promotion_playoff();
  void build_relegation_playoff();
  // Gives the first undecided rows of the group play-off places until three hold one.
  void top_up_playoff_places(LEAGUE* group);
  bool own_fields_bad_ = false;
};
