// WALES_AWARDS: the Welsh Premier Division's team of the week, players, young player, top
// goalscorer and manager of the season (decided on 11 May) and its manager of the month.
#pragma once
#include "award/nation_awards.h"

constexpr int WALES_AWARDS_SLOT = 28;

class WALES_AWARDS : public NATION_AWARDS {
 public:
  WALES_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
