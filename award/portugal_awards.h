// PORTUGAL_AWARDS: for the two Portuguese divisions, the team of the week, the player, the
// most man-of-the-match awards, the top goalscorer, the team and the manager of the
// season, decided on 6 June.
#pragma once
#include "award/nation_awards.h"

constexpr int PORTUGAL_AWARDS_SLOT = 16;

class PORTUGAL_AWARDS : public NATION_AWARDS {
 public:
  PORTUGAL_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void refresh_team_award(AWARD* award) override;
};
