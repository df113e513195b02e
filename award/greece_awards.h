// GREECE_AWARDS: Greece's player and foreign player of the season, and the players, managers,
// top goalscorers and teams of the week of its two divisions.
#pragma once
#include "award/nation_awards.h"

constexpr int GREECE_AWARDS_SLOT = 22;

class GREECE_AWARDS : public NATION_AWARDS {
 public:
  GREECE_AWARDS();

  void process_day(const DATE& date) override;
  void refresh_team_award(AWARD* award) override;
};
