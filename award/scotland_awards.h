// SCOTLAND_AWARDS: Scotland's players, young players and managers of the month for its
// four divisions, its players of the season chosen over every Scottish club, and each
// division's manager and team of the season, decided on the Sunday nearest 23 May.
#pragma once
#include "award/nation_awards.h"

constexpr int SCOTLAND_AWARDS_SLOT = 17;

class SCOTLAND_AWARDS : public NATION_AWARDS {
 public:
  SCOTLAND_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
