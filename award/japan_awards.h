// JAPAN_AWARDS: Japan's manager, player, top goalscorer and young player of the year from the
// J-League 1, and the teams of the year and of the week of both J-Leagues.
#pragma once
#include "award/nation_awards.h"

constexpr int JAPAN_AWARDS_SLOT = 14;

class JAPAN_AWARDS : public NATION_AWARDS {
 public:
  JAPAN_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
