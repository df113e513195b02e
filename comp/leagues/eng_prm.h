// The premier division: the top of the pyramid. Its next edition is the season change of
// every English division: promotion and relegation down the chain, the exchange with the
// non-league pool, then the new edition of each lower division.
#pragma once
#include "comp/english_shared.h"

class ENG_PRM final : public ENG_LEAGUE {
 public:
  ENG_PRM(int16_t year, COMP_RECORD* record);
  // The clubs an edition of the year needs, read before any is made.
  static int16_t division_size(int16_t year);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void next_edition() override;
  void promote_and_relegate(int swap) override;

  // Whether the club's ground meets the Third Division's rule (a division without a
  // rule passes every ground, no works planned).
  static bool meets_third_division_rule(CLUB* club);
  // Keeps the Third Division's bottom club up and tells the conference's candidate.
  static void refuse_promotion(CLUB* candidate);
};
