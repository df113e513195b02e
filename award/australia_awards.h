// AUSTRALIA_AWARDS: The National Soccer League's players, young players, goalkeeper, top
// goalscorer and managers of the season, its players and managers of the month and its team of
// the week.
#pragma once
#include "award/nation_awards.h"

constexpr int AUSTRALIA_AWARDS_SLOT = 24;

class AUSTRALIA_AWARDS : public NATION_AWARDS {
 public:
  AUSTRALIA_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
