// BELGIUM_AWARDS: the Belgian manager of the season, the golden boot of the calendar year
// (decided on 29 December from the year's ratings), and the three divisions' teams of the
// week, players, top goalscorers, goalkeeper and young players of the season (6 June).
#pragma once
#include "award/nation_awards.h"

constexpr int BELGIUM_AWARDS_SLOT = 4;

class BELGIUM_AWARDS : public NATION_AWARDS {
 public:
  BELGIUM_AWARDS();

  void process_day(const DATE& date) override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
