// The Russian Cup: 48 clubs in six single-match rounds from June to a final in late May of
// the next year at the national stadium. Fourteen second-division clubs and the first
// division's eighteen play the first round, the premier division's sixteen join in the
// second. Its next edition starts on 1 June, once the last one is over.
#pragma once
#include "comp/national_shared.h"

constexpr int RUS_CUP_CLUBS = 48;
constexpr int RUS_CUP_ZONE_CLUBS = 14;
constexpr int RUS_CUP_FIRST_CLUBS = 18;
constexpr int RUS_CUP_PREMIER_CLUBS = 16;
constexpr int RUS_CUP_ZONE_CANDIDATES = 100;
// Entries from 0: the first round's 32 (zones, then the first division from entry 31
// down), then the premier division's from entry 32 up.
constexpr int RUS_CUP_PREMIER_FIRST_ENTRY = 32;

class RUS_CUP final : public NAT_CUP {
 public:
  RUS_CUP(int16_t year, COMP_RECORD* record);

  int setup_edition() override;
  bool world_has_entrants() override;
  bool choose_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool daily_update(const DATE& date, int flag) override;

  // The 48 entries in place with their levels (1 the stronger: the premier division's
  // clubs and a cup holder of the first division; 2 the others); an entry left null when
  // its block ran short.
  static NAT_ENTRANTS select_entrants();
};
