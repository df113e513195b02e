// ENGLAND_AWARDS: England's players, young players and managers of the month, of the
// season and of the year, its teams of the week and of the season, for the four League
// divisions and, when the conference is played, the conference.
#pragma once
#include "award/nation_awards.h"

constexpr int ENGLAND_AWARDS_SLOT = 7;

class ENGLAND_AWARDS : public NATION_AWARDS {
 public:
  ENGLAND_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;

  bool with_conference() const { return award_count() == 32; }
};
