// WC_OCEANIA_LEAGUE: the Oceania qualifying zone of the World Cup. Its entrants, by
// reputation, play two groups (the odd and the even ranks) as a tournament in January of
// the year after the edition year; the group winners meet in a two-legged final in August;
// its winner plays the South American zone's play-off team over two legs in December, and
// the winner of that goes to the finals. The zone's own table is the first group.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>

#include "comp/international/wc_zone_league.h"
#include "platform/date.h"

constexpr int WC_OCEANIA_TEAMS = 10;
constexpr int WC_OCEANIA_GROUP_ROUNDS = 10;
constexpr int32_t WC_OCEANIA_SECOND_GROUP = 0;
constexpr int32_t WC_OCEANIA_FINAL = 1;
constexpr int32_t WC_OCEANIA_PLAYOFF = 2;
constexpr int WC_OCEANIA_STAGES = 3;
// Round-code bases of the groups and the two ties.
constexpr int16_t WC_OCEANIA_FIRST_GROUP_CODE = 1000;
constexpr int16_t WC_OCEANIA_SECOND_GROUP_CODE = 1001;
constexpr int16_t WC_OCEANIA_FINAL_CODE = 0;
constexpr int16_t WC_OCEANIA_PLAYOFF_CODE = 160;

class WC_OCEANIA_LEAGUE final : public WC_ZONE_LEAGUE {
 public:
  WC_OCEANIA_LEAGUE(int16_t year, COMP_RECORD* record);

  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  void place_text(char* text, int capacity, int16_t stage_code, int16_t round_code, int8_t outcome,
                  const COMP_RECORD* comp) override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int16_t team_next_round(const CLUB* team) override { return zone_team_next_round(*this, team); }
  int8_t team_qualifies(const CLUB* team) override { return zone_team_qualifies(*this, team); }
  int setup_edition() override;

  // The continent's teams but New Caledonia and Papua New Guinea, 10 - E of them.
  bool collect_entrants() override;
  int entrants_needed() override { return WC_OCEANIA_TEAMS - exempt; }

  // 15 January of the edition year, on its Saturday.
  DATE group_date() const;
  // The own table: the entrants of the odd reputation ranks (1st, 3rd, ...).
  bool build_first_group();
  // Stage 0: the even ranks.
  bool build_second_group();
  // The two-legged ties: the group winners, then the final's winner against the South
  // American zone's play-off team. A missing team is reported and no stage is built.
  void build_final();
  void build_playoff();
  // The team of a tie stage with the status, or none.
  CLUB* tie_team(int32_t stage, uint8_t status);

 private:
  // A two-legged tie of the two teams in stage slot `index`.
  void build_tie(int32_t index, CLUB* first, CLUB* second);
};
