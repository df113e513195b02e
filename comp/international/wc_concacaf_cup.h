// WC_CONCACAF_CUP: the World Cup's North and Central American qualifying zone. The zone's
// nations come in two blocks by their regional code: the weaker code-6 nations play the
// cup's own three two-legged rounds from February of the edition year, the weaker
// Central American (code-7) nations two small groups. The third round's losers, the
// groups' runners-up and a Central American team meet in an inter-zone play-off in June;
// three semi-final groups of four follow in the autumn, and the top two of each play a
// final group of six in the next year, whose top 3 - E qualify for the finals.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/international/wc_zone_cup.h"
#include "platform/date.h"

// The regional codes of the zone's nations (NATION::zone).
constexpr uint8_t WC_CONCACAF_NORTH_CODE = 6;
constexpr uint8_t WC_CONCACAF_CENTRAL_CODE = 7;
// The entrant list: entries 0-24 for code 6, 25-34 for code 7, weakest first in each.
constexpr int WC_CONCACAF_NORTH_BLOCK = 25;
constexpr int WC_CONCACAF_CENTRAL_BLOCK = 10;
constexpr int WC_CONCACAF_ENTRANTS = WC_CONCACAF_NORTH_BLOCK + WC_CONCACAF_CENTRAL_BLOCK;
// The stages.
constexpr int32_t WC_CONCACAF_GROUP_A = 0;
constexpr int32_t WC_CONCACAF_GROUP_B = 1;
constexpr int32_t WC_CONCACAF_PLAYOFF = 2;
constexpr int32_t WC_CONCACAF_FIRST_SEMI = 3;
constexpr int32_t WC_CONCACAF_LAST_SEMI = 5;
constexpr int32_t WC_CONCACAF_FINAL_GROUP = 6;
constexpr int WC_CONCACAF_STAGES = 7;
// Round-code bases: the cup's own rounds 1039 (rounds 10, 20, 30), the Central American
// groups 1139 and 1140, the play-off's round 370, the semi-final groups 1036-1038 and the
// final group 150.
constexpr int16_t WC_CONCACAF_CUP_CODE = 1039;
constexpr int16_t WC_CONCACAF_GROUP_A_CODE = 1139;
constexpr int16_t WC_CONCACAF_GROUP_B_CODE = 1140;
constexpr int16_t WC_CONCACAF_PLAYOFF_ROUND = 370;
constexpr int16_t WC_CONCACAF_SEMI_CODE = 1036;
constexpr int16_t WC_CONCACAF_FINAL_CODE = 150;

// The expected place (statistics value 18) of the i-th strongest entrant (from 0) with E
// exempt teams.
int wc_concacaf_expected_place(int exempt, int rank);

class WC_CONCACAF_CUP : public WC_ZONE_CUP {
 public:
  // year: the current game year.
  WC_CONCACAF_CUP(int16_t year, COMP_RECORD* record);

  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  // The season change leaves the zone alone: the finals renew it.
  int skip_season_rollover() override { return reset_qualifying_flag(); }
  void place_text(char* text, int capacity, int16_t stage_code, int16_t round_code, int8_t outcome,
                  const COMP_RECORD* comp) override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  void count_exempt() override;
  bool collect_entrants() override;
  bool build_first_round() override;

  // Clears the qualifying-finished flag; 1.
  int reset_qualifying_flag();
  // The two Central American groups of the weakest code-7 entrants, announced; false
  // after a report.
  bool build_central_american_groups();
  void build_interzone_playoff();
  void build_semi_final_groups();
  void build_final_group();

  // The exempt teams of code 6 and of any other code (their sum is `exempt`).
  uint8_t exempt6 = 0;
  uint8_t exempt7 = 0;

 private:
  // The first code-7 entrant still in the list, cleared from it; none when the block has
  // run out.
  CLUB* take_central_entrant();
  // A group of the teams at the stage with the places, weight and flag word; announced
  // when asked. False after a report.
  bool build_group(int32_t stage, const std::vector<CLUB*>& teams, int8_t top_places, int8_t playoff_places,
                   int8_t group_weight, int16_t flags, bool announce);
  // Every team of the zone entered into it for its nation.
  void enter_all_teams();
};
