// SWEDEN_AWARDS: Sweden's manager, players and positional players of the year, the Premier
// Division's top goalscorer and the teams of the week of its two divisions.
#pragma once
#include "award/nation_awards.h"

constexpr int SWEDEN_AWARDS_SLOT = 19;

class SWEDEN_AWARDS : public NATION_AWARDS {
 public:
  SWEDEN_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void refresh_team_award(AWARD* award) override;
};
