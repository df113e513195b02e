// GERMANY_AWARDS: the German players of the season by position and overall, chosen among
// Germans at German clubs, the two divisions' teams of the week, players of the month, top
// goalscorers and managers of the season, decided on 6 June.
#pragma once
#include "award/nation_awards.h"

constexpr int GERMANY_AWARDS_SLOT = 10;

class GERMANY_AWARDS : public NATION_AWARDS {
 public:
  GERMANY_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
