// WC_AFRICAN_CUP: the African qualifying zone of the World Cup. Its own round is a
// two-legged first round in April of the edition year for the weaker entrants, each tie
// one team of the weaker half against one of the stronger; the winners, with any entrant
// who had no tie, play home-and-away groups from June to July of the next year. With no
// or one exempt team each group winner qualifies; with two or three the group winners
// meet again in a two-legged final round in October, whose winners qualify. With its
// exempt teams the continent always sends five to the finals.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/international/wc_zone_cup.h"

// The entrant list's room and the field before the exempt teams leave it.
constexpr int WC_AFRICAN_MAX_ENTRANTS = 52;
constexpr int WC_AFRICAN_FIELD = 50;
constexpr int16_t WC_AFRICAN_FIRST_ROUND_CODE = 10;
constexpr int16_t WC_AFRICAN_FINAL_ROUND_CODE = 150;
// Group g's code base: 1031 + g, the sixth group 1138.
constexpr int16_t WC_AFRICAN_GROUP_CODE = 1031;
constexpr int16_t WC_AFRICAN_SIXTH_GROUP_CODE = 1138;
constexpr int8_t WC_AFRICAN_GROUP_WEIGHT = 15;
constexpr int8_t WC_AFRICAN_FINAL_WEIGHT = 20;

// The zone's format for an exempt count.
struct WC_AFRICAN_FORMAT {
  int first_round_teams;  // the weakest entrants, in first_round_teams / 2 ties
  int groups, group_size;
  int stages;             // the groups, then the final round when it has one
  int final_teams;        // 0: the group winners qualify
};
// The format of E = 0..3; none for any other.
const WC_AFRICAN_FORMAT* wc_african_format(int exempt);
// The code base of group g, or 0.
int16_t wc_african_group_code(int group);
bool wc_african_is_group_code(int16_t code);
// The expected place of the entrant of reputation rank i (from 0); 0 for an E beyond 3.
uint8_t wc_african_expected_place(int exempt, int rank);

class WC_AFRICAN_CUP final : public WC_ZONE_CUP {
 public:
  WC_AFRICAN_CUP(int16_t year, COMP_RECORD* record);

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

  // The continent's teams, up to 52 found, n = 50 - E of them kept, by reputation.
  bool collect_entrants() override;
  int entrants_needed() override { return WC_AFRICAN_FIELD - exempt; }
  int32_t edition_stage_slots() override;
  // The weakest entrants, taken from the list's end into the team list: the weaker half
  // level 1, the stronger level 2, so that the seeded draw pairs one of each.
  bool build_first_round() override;
  // The second round: the first round's winners back into the list, then the groups.
  void build_group_stage();
  // The group winners in a two-legged final round (E = 2 or 3).
  void build_final();

  // The format of the edition's exempt count, or none.
  const WC_AFRICAN_FORMAT* format() const { return wc_african_format(exempt); }
  // The stage of the final round, or -1.
  int32_t final_stage() const;
};
