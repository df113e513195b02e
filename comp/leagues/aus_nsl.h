// The Australian National Soccer League: 16 clubs play a double round robin from October to
// May, with nobody promoted or relegated. The top six then play the final series: the
// elimination finals (3rd against 6th, 4th against 5th) and the minor semi-final between
// their winners, the major semi-final between the 1st and 2nd, the preliminary final
// between the major semi-final's loser and the minor semi-final's winner, and the grand
// final, whose winner takes the season.
#pragma once
#include "comp/national_shared.h"

constexpr int16_t AUS_NSL_CLUBS = 16;
constexpr int AUS_FINAL_SERIES_CLUBS = 6;
constexpr int32_t AUS_ELIMINATION_STAGE = 0;
constexpr int32_t AUS_MAJOR_SEMI_STAGE = 1;
constexpr int32_t AUS_FINALS_STAGE = 2;

class AUS_NSL final : public NAT_LEAGUE {
 public:
  AUS_NSL(int16_t year, COMP_RECORD* record);
  // The clubs a world must hold in the league for the nation to play it.
  static int16_t division_size(int16_t) { return AUS_NSL_CLUBS; }

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void advance_stage() override;
  void record_winners() override;
  // The grand final's winner and loser, and the regular season's leader.
  int8_t history_places() override { return 3; }
  void write_match_rules(FIXTURE* fixture) override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;

  // The elimination finals with the minor semi-final, and the major semi-final, from the
  // sorted table. A table too short for the six places builds neither, and the edition
  // ends on the league table.
  void build_semi_finals();
  // The preliminary and grand finals from the two semi-final stages.
  void build_finals();
  // A club of a final-series stage with the result byte, and its status byte there (the
  // last one found when several match); none when no club has it.
  CLUB* stage_club(int32_t stage, uint8_t result, int8_t* status) ;
};
