// The Croatian First Division: twelve clubs in a double round robin of 22 rounds, after
// which the table splits into a championship group of the top six and a relegation group
// of the bottom six, each a further double round robin of ten rounds whose results go on
// into the one table. Its next edition moves the clubs of the whole Croatian chain.
#pragma once
#include "comp/national_shared.h"

constexpr uint8_t CRO_BODY = 33;
constexpr int16_t CRO_CHAMPIONSHIP_GROUP_CODE = 1099;
constexpr int16_t CRO_RELEGATION_GROUP_CODE = 1100;
// The games each club plays before the split, and in all.
constexpr int CRO_SPLIT_GAMES = 22;
constexpr int CRO_SEASON_GAMES = 32;

class CRO_FIRST final : public NAT_LEAGUE {
 public:
  CRO_FIRST(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool daily_update(const DATE& date, int flag) override;
  void next_edition() override;

  // Splits the table into its two groups of six and schedules their ten rounds; false
  // (reported, the table unsplit) when a group cannot be built.
  bool split_table();
  // The rule that keeps the groups apart, from the clubs' positions after their 22nd game,
  // as a loaded game needs it.
  void restore_split_rule();
  // Five clubs of the pool below (the third divisions but the central one, and the lower
  // division) go up to the second division and its relegated clubs go down; with four or
  // fewer below, nothing moves.
  void exchange_with_lower_divisions();
  // The clubs below the second division that may go up or enter the cup, in club order.
  static std::vector<CLUB*> lower_pool(std::size_t limit);
};
