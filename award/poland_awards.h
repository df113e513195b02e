// POLAND_AWARDS: Poland's players, young players and managers of the season, managers of the
// month and teams of the week of its two divisions.
#pragma once
#include "award/nation_awards.h"

constexpr int POLAND_AWARDS_SLOT = 21;

class POLAND_AWARDS : public NATION_AWARDS {
 public:
  POLAND_AWARDS();

  void process_day(const DATE& date) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
