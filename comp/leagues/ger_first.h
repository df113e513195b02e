// The German First Division: 18 clubs, three down, start money for every club each
// season; at the season change it moves the clubs of the whole German pyramid.
#pragma once
#include "comp/national_shared.h"

// The German league body judges the leagues' bookings and bans.
constexpr uint8_t GER_LEAGUE_BODY = 13;
// The regional level's two group codes.
constexpr int16_t GER_NORTH_CODE = 1107;
constexpr int16_t GER_SOUTH_CODE = 1110;

class GER_FIRST final : public NAT_LEAGUE {
 public:
  GER_FIRST(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  void promote_and_relegate(int swap) override;
  void next_edition() override;

  // The first season's four regional divisions become the groups of the one regional level.
  static void merge_regional_divisions();
  // A first team relegated from the second division takes its regional B team down too.
  void relegate_b_teams();
  // The regional level's relegated clubs go to the pool and as many come up from it.
  void refill_regional();
  // Without the regional level: four of its clubs come up, the relegated go down to it.
  void replace_without_regional();
  // The regional clubs into the North and the South by their cities' latitude.
  static bool regroup_regional();
};
