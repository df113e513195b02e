// DENMARK_AWARDS: Denmark's player of the calendar year from the calendar list, and the players
// and young players of the season and teams of the week of its three divisions.
#pragma once
#include "award/nation_awards.h"

constexpr int DENMARK_AWARDS_SLOT = 6;

class DENMARK_AWARDS : public NATION_AWARDS {
 public:
  DENMARK_AWARDS();

  void process_day(const DATE& date) override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
