// OLD_FINLAND_AWARDS: The Finnish awards of a world without the first division's months:
// Finland's class without its managers of the month and its first division player of the month.
#pragma once
#include "award/nation_awards.h"

constexpr int OLD_FINLAND_AWARDS_SLOT = 8;

class OLD_FINLAND_AWARDS : public NATION_AWARDS {
 public:
  OLD_FINLAND_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
