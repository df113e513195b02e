// FINLAND_AWARDS: Finland's players, goalkeeper and manager of the calendar year, the top
// goalscorers and teams of its two divisions, and their players and managers of the summer's
// months.
#pragma once
#include "award/nation_awards.h"

constexpr int FINLAND_AWARDS_SLOT = 8;

class FINLAND_AWARDS : public NATION_AWARDS {
 public:
  FINLAND_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
