// NORWAY_AWARDS: Norway's player of the calendar year and its best of each position, the teams
// of the week of its two divisions and their players and managers of the summer's months.
#pragma once
#include "award/nation_awards.h"

constexpr int NORWAY_AWARDS_SLOT = 15;

class NORWAY_AWARDS : public NATION_AWARDS {
 public:
  NORWAY_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;

 protected:
  // The monthly awards' saved form changed twice: the oldest saves hold nothing for them,
  // the next two versions a year award's block each.
  bool award_saved(int position) const override;
  bool load_award(int position, AWARD_READER& in) override;
};
