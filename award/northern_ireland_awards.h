// NORTHERN_IRELAND_AWARDS: the Northern Irish player of the season, and for the premier and
// first divisions the team of the week, the players, young players, top goalscorers and
// managers of the season (decided on 20 May) and the managers of the month.
#pragma once
#include "award/nation_awards.h"

constexpr int NORTHERN_IRELAND_AWARDS_SLOT = 25;

class NORTHERN_IRELAND_AWARDS : public NATION_AWARDS {
 public:
  NORTHERN_IRELAND_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
