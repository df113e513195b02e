// FINLAND_AWARDS: Finland's players, goalkeeper and manager of the calendar year, the top
// goalscorers and teams of its two divisions, and their players and managers of the summer's
// months.
#pragma once
#include "award/nation_awards.h"

constexpr int FINLAND_AWARDS_SLOT = 8;

// The Finnish decisions of 15 November, shared by the older list: the players, goalkeeper and
// manager of the year (positions 0 to 3) and the premier division's top goalscorer (4), then
// the premier division's team of the year and the first division's top goalscorer and team
// of the year at the list's own positions.
void decide_finnish_year(NATION_AWARDS& group, const DATE& today, int premier_team, int first_scorer, int first_team);

class FINLAND_AWARDS : public NATION_AWARDS {
 public:
  FINLAND_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
