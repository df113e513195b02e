// The Japanese league cup: the 27 clubs of the two J-Leagues in two-legged rounds from
// April to October and a one-match final in November. The 11 second-division clubs meet
// eleven first-division clubs in the first round; the five first-division clubs with the
// highest drawn status enter in the second.
#pragma once
#include "comp/national_shared.h"

constexpr int JAP_J_CUP_CLUBS = 27;

class JAP_J_CUP final : public NAT_CUP {
 public:
  JAP_J_CUP(int16_t year, COMP_RECORD* record);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  bool choose_entrants() override;
  bool world_has_entrants() override;

  // The 27 entrants with their status bytes; false (reported) when the leagues are short.
  static bool select_entrants(NAT_ENTRANTS& out);
};
