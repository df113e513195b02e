// TURKEY_AWARDS: Turkey's player and manager of the calendar year and the teams of the year and
// of the week of its two divisions.
#pragma once
#include "award/nation_awards.h"

constexpr int TURKEY_AWARDS_SLOT = 26;

class TURKEY_AWARDS : public NATION_AWARDS {
 public:
  TURKEY_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void refresh_team_award(AWARD* award) override;
};
