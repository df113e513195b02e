// The Spanish Cup: seven rounds from late August to late May. Its entrants wait until the
// season's European places are known: the lower clubs start in the first round, last
// season's first and second divisions join in the second, and the clubs playing in Europe
// (at most seven, the Inter-toto Cup not counted) in the third, which always has 32 clubs.
#pragma once
#include <cstdio>

#include "comp/national_shared.h"

constexpr int SPA_CUP_MAX_EUROPEAN = 7;
constexpr int SPA_CUP_MAX_FIRST = 20;
constexpr int SPA_CUP_MAX_SECOND = 22;

class SPA_CUP final : public NAT_CUP {
 public:
  SPA_CUP(int16_t year, COMP_RECORD* record);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_own_fields(std::FILE* file) override;
  // The second-division count is not saved: after a load it follows from the size and the
  // other counts, so the rounds' entrant blocks fit the loaded list (a load failure else).
  bool settle_second_division_count();
  void save_own_fields(std::FILE* file) override;

  // The edition's entrants: lower clubs, then second, first and European ones.
  static int lower_clubs(int european, int first, int second) { return 128 - 4 * european - 2 * first - 2 * second; }
  static int entrants(int european, int first, int second) { return 128 - 3 * european - first - second; }

  // The entrant counts of the current edition, which shape the rounds.
  int8_t european_count = 6;
  uint8_t reserved_byte = 1;
  int8_t first_division_count = 13;
  int8_t second_division_count = 19;
};
