// ITALY_AWARDS: the Italian young player of the season and, for Serie A, Serie B, the two
// Serie C1 groups and, when they are played, the three Serie C2 groups, the team of the
// week and each division's team, manager, player and top goalscorer of the season,
// decided on 6 June.
#pragma once
#include "award/nation_awards.h"

constexpr int ITALY_AWARDS_SLOT = 13;

class ITALY_AWARDS : public NATION_AWARDS {
 public:
  ITALY_AWARDS();

  void process_day(const DATE& date) override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;

  bool with_serie_c2() const { return award_count() == 36; }

 protected:
  bool award_saved(int position) const override;
};
