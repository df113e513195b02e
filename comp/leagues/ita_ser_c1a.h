// The Italian Serie C groups: 18 clubs each, two meetings, then a promotion play-off of the
// 5th, 2nd, 4th and 3rd and a relegation play-out of the 17th, 14th, 16th and 15th, side by
// side; a level tie goes to the better-placed club. The champion and the play-off winner go
// up, the 18th and the two play-out losers down. Serie A's season change moves the clubs;
// the groups give it their rows' outcomes. C1/A is told here with the family's base.
#pragma once
#include <memory>

#include "comp/national_shared.h"

constexpr int ITA_GROUP_CLUBS = 18;
constexpr int32_t ITA_PLAYOFF_STAGE = 0, ITA_PLAYOUT_STAGE = 1;
constexpr int16_t ITA_PLAYOFF_CODE = 160, ITA_PLAYOUT_ROUND_CODE = 190;

class ITA_SER_C : public NAT_LEAGUE {
 public:
  // `calendar_b` the C2/B calendar; `c1` a Serie C1 group (its champion enters the C1 super
  // cup, and its play-off clubs keep their play-off places as positions).
  ITA_SER_C(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules, bool calendar_b, bool c1);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void advance_stage() override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  void store_positions() override;
  int32_t level_head() const override;

  // The play-off and the play-out, once the table is final.
  void build_playoff_stages();

  const bool calendar_b, c1;
};

// The rules of a group: its record's neighbours in the chain.
NAT_DIVISION_RULES ita_group_rules(const char* source, const int32_t* upper, const int32_t* lower, bool lower_needs_lower_leagues);

class ITA_SER_C1A final : public ITA_SER_C {
 public:
  ITA_SER_C1A(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t) { return ITA_GROUP_CLUBS; }
};
