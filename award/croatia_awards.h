// CROATIA_AWARDS: Croatia's players of the year, top goalscorers and teams of the week of its
// two divisions.
#pragma once
#include "award/nation_awards.h"

constexpr int CROATIA_AWARDS_SLOT = 23;

class CROATIA_AWARDS : public NATION_AWARDS {
 public:
  CROATIA_AWARDS();

  void process_day(const DATE& date) override;
  void refresh_team_award(AWARD* award) override;
};
