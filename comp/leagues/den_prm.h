// The Danish Premier Division: 12 clubs meeting three times, two down, start money for every
// club each season. It runs the Danish season change: promotion and relegation down the
// three divisions, the clubs' professional status, four clubs up from the pool below the
// second division for its four relegated, and the new editions of the divisions below.
#pragma once
#include "comp/leagues/den_league.h"

class DEN_PRM final : public DEN_LEAGUE {
 public:
  DEN_PRM(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t year);

  void next_edition() override;

  // The clubs of the qualification league play in the pool below the divisions; the
  // number moved (none again once done).
  static int fold_qualification_league();
  // Last season's tables set the status: every club of the premier and first divisions
  // that stays up is professional, a professional club relegated from the second division
  // becomes semi-professional.
  static void change_club_status();
  // The four most reputed Danish clubs of the pool join the second division and its
  // relegated clubs go down to the pool; with fewer to come up, the best placed of the
  // relegated stay so that the division keeps its size.
  void exchange_with_lower_pool();
};
