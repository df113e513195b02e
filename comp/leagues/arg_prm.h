// The Argentine Premier Division: 20 clubs play an opening tournament (the league's own
// table, August to December) and a closing tournament (its league stage 0, March to June),
// each a single round robin with its own champion and prize money. Nobody goes down by
// table place: the two clubs with the lowest points average over three seasons are
// relegated, and the third- and fourth-lowest play the second division's promotion
// play-offs. The division heads the Argentine season change.
#pragma once
#include "comp/average_table.h"
#include "comp/national_shared.h"

constexpr int16_t ARG_PRM_CLUBS = 20;
constexpr int16_t ARG_OPENING_CODE = 1076;
constexpr int16_t ARG_CLOSING_CODE = 1077;
// The averages the second division's play-offs name: the 17th and 18th best.
constexpr int ARG_PRM_FOURTH_PLAYOFF_RECORD = 16;
constexpr int ARG_PRM_THIRD_PLAYOFF_RECORD = 17;

class ARG_PRM final : public NAT_LEAGUE {
 public:
  ARG_PRM(int16_t year, COMP_RECORD* record);
  // The clubs a world must hold in the division for the nation to play it.
  static int16_t division_size(int16_t) { return ARG_PRM_CLUBS; }

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool fill_table() override;
  int load_from_disk(int flag) override;
  void next_edition() override;
  void record_winners() override;
  void update_average_table(int new_season) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  bool has_bottom_places() override { return true; }
  void promote_and_relegate(int swap) override;

  AVERAGE_TABLE averages_table() { return AVERAGE_TABLE(*this, kArgentineAverages); }
  // The closing tournament, or none.
  LEAGUE* closing_stage();
  void build_closing_stage();
  // The 20 seeded records of a new game, or 20 free ones when a seeded club is elsewhere.
  void init_averages();
  // The exchange of the second division with the third.
  void refill_second_division();
};
