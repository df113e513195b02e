// SPAIN_AWARDS: the Spanish manager and player of the season and, for the two divisions,
// the team of the week, the top goalscorer and the goalkeeper of the season, decided on
// 16 June.
#pragma once
#include "award/nation_awards.h"

constexpr int SPAIN_AWARDS_SLOT = 18;

class SPAIN_AWARDS : public NATION_AWARDS {
 public:
  SPAIN_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void refresh_team_award(AWARD* award) override;
};
