// What the two Greek divisions share: a double round robin from September to May on a
// calendar that drops four rounds once the divisions are down to 14 clubs, and the first
// season's shrink from 16 to 14 clubs, partly through a short relegation group of the
// clubs just above the direct relegation places.
#pragma once
#include <vector>

#include "comp/national_shared.h"

constexpr uint8_t GRE_BODY = 32;
constexpr int16_t GRE_RELEGATION_GROUP_CODE = 1100;
// The first edition of a new game, in which both divisions shrink.
constexpr int16_t GRE_FIRST_YEAR = 2000;

// One round of a Greek calendar: the row, and whether it is played only in the first
// edition's longer season.
struct GRE_ROUND {
  NAT_ROUND_ROW row;
  bool first_year_only;
};

// What a division does at the end of its league phase: a relegation group of these table
// places (from 1) relegating `group_relegated` of them, or none and `direct` relegated.
struct GRE_GROUP_PLAN {
  std::vector<int> members;
  int group_relegated = 0;
  int direct = 0;
};

class GRE_LEAGUE : public NAT_LEAGUE {
 public:
  GRE_LEAGUE(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules, const GRE_ROUND* rounds, int round_count);
  // The clubs an edition of the year needs.
  static int16_t division_size(int16_t year) { return year == GRE_FIRST_YEAR ? 16 : 14; }

  int16_t table_size() const override { return division_size(year); }
  int16_t level_size(int16_t edition_year) const override { return division_size(edition_year); }
  bool stage_carries_records(int32_t stage) const override { return stage == 0; }
  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void advance_stage() override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;

  // The division's promotion and relegation places in the edition's year.
  virtual void set_year_places() = 0;
  // The end of the league phase from the points of each place (index 0 the first).
  virtual GRE_GROUP_PLAN plan_relegation_group(const std::vector<int>& points) const = 0;
  // The relegation group, or none.
  LEAGUE* relegation_group();
  // Each club of the relegation group takes its group result into the division's table:
  // relegated, or staying.
  void settle_relegation_group();
  // The next edition of the division: the relegation group goes, and no later edition
  // builds one again.
  bool start_following_edition(bool notify);

 private:
  void build_relegation_group(const GRE_GROUP_PLAN& plan);
  const GRE_ROUND* rounds_;
  int round_rows_;
};
