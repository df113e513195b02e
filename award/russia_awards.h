// RUSSIA_AWARDS: Russia's player of the calendar year, the teams of the year and of the week of
// its two divisions, and their players of the month outside the summer break.
#pragma once
#include "award/nation_awards.h"

constexpr int RUSSIA_AWARDS_SLOT = 27;

class RUSSIA_AWARDS : public NATION_AWARDS {
 public:
  RUSSIA_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
};
