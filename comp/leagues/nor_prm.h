// The Norwegian Premier Division: 14 clubs meeting twice from April to October within the
// calendar year, its summer break in even years only; the last two go down and the twelfth
// meets the first division's third in the first division's play-off. Its next edition on
// 27 November turns the Norwegian pyramid over: the exchange with the first division, four
// clubs up from the eight unplayed second-division groups, the first division's relegated
// down into them, and the groups regrouped from south to north.
#pragma once
#include <vector>

#include "comp/national_shared.h"

constexpr uint8_t NOR_LEAGUE_BODY = 21;
constexpr int NOR_GROUP_COUNT = 8;
constexpr int NOR_GROUP_CLUBS = 12;
constexpr int NOR_GROUPS_UP = 4;

// The two rounds about 1 May and the two about 17 May, which move with the weekdays: each
// pair written as two calendar rows (Sunday afternoons and Wednesday evenings snap to their
// weekday, the holidays themselves are played on the day).
void nor_may_first_pair(int year, NAT_ROUND_ROW out[2]);
void nor_may_seventeenth_pair(int year, NAT_ROUND_ROW out[2]);

class NOR_PRM final : public NAT_LEAGUE {
 public:
  NOR_PRM(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  void next_edition() override;

  // The calendar rows of the edition year: 26 rounds, with the summer break in even years.
  static std::vector<NAT_ROUND_ROW> rounds(int year);
  // The group records, Group 1 first (a record the world lacks is -1).
  static std::vector<int32_t> group_records();
  // The clubs of the eight groups in club order (of Norway only, when asked).
  static std::vector<CLUB*> group_clubs(bool norwegian_only);
  // Four Norwegian group clubs by reputation go up (fewer are reported, and those there
  // are go up); the first division's relegated go down into Group 1.
  void promote_from_groups();
  // The group clubs, at most 96, from south to north by their grounds' latitude, twelve to
  // a group; any beyond 84 go to Group 8.
  static void regroup_groups();
};
