// The league cup of the 92 league clubs. Its entrants are chosen on the first day the
// European seeding reaches the cup's edition year: the clubs playing in Europe that season
// (at most 12 counted) enter at the third round.
#pragma once
#include <cstdio>

#include "comp/english_shared.h"
#include "database/index_globals.h"

constexpr int ENG_CC_CUP_CLUBS = 92;
constexpr int ENG_CC_CUP_MAX_EUROPEAN = 12;

class ENG_CC_CUP final : public ENG_CUP {
 public:
  ENG_CC_CUP(int16_t year, COMP_RECORD* record);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  bool world_has_entrants() override { return eng_division_has_clubs(idx::ENGLISH_THIRD_DIVISION); }

  // Whether the club plays in a European competition this season (the Inter-toto Cup
  // does not count).
  static bool plays_in_europe(const CLUB* club);

  uint8_t european_entrants = 0;

 private:
  // The inactive edition: an empty list of 92 and its round table.
  void await_entrants();
};
