// MINI_CUP: the pre-season friendly cup of four clubs: both semi-finals on the first day,
// the final and the third-place match the next day. The friendly competition creates it,
// re-creates it from its temp file on a load and deletes it with the tournament.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>

#include "comp/cup.h"
#include "platform/date.h"

constexpr int MINI_CUP_TEAMS = 4;
constexpr int MINI_CUP_ROUNDS = 3;

class MINI_CUP : public CUP {
 public:
  // The building form: club 0 is the host, whose ground is the cup's venue.
  MINI_CUP(CLUB* const clubs[MINI_CUP_TEAMS], const COMP_RECORD* record, const DATE& start_date, int16_t year,
           int8_t scope, int16_t round_rules);
  // The loading form: the edition from the record's temp file.
  explicit MINI_CUP(const COMP_RECORD* record);
  ~MINI_CUP() override;

  // The 10 bytes of start_date and round_rules in the temp file.
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  // A friendly cup keeps no history.
  void record_winners() override {}
  // Stage -1 only: semi-finals on the start date, final and third-place match the day after.
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int setup_edition() override;

  DATE start_date;
  int16_t round_rules = 0;  // match_rules of all three rounds
};
