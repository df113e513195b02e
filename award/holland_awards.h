// HOLLAND_AWARDS: the Dutch manager, goalkeeper and young player, the two divisions'
// teams of the week and players of the season, decided on 25 March before the league
// ends, and the golden boots of the calendar year, given on 20 December to the year's
// best-rated players.
#pragma once
#include "award/nation_awards.h"

constexpr int HOLLAND_AWARDS_SLOT = 11;

class HOLLAND_AWARDS : public NATION_AWARDS {
 public:
  HOLLAND_AWARDS();

  void process_day(const DATE& date) override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
