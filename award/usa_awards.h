// USA_AWARDS: Major League Soccer's awards: the player of the month, the manager, scoring
// champion, goalkeeper, defender and rookie of the year and the all-pro team.
#pragma once
#include "award/nation_awards.h"

constexpr int USA_AWARDS_SLOT = 20;

class USA_AWARDS : public NATION_AWARDS {
 public:
  USA_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void on_new_month() override;
  int age_limit(int position) const override;
};
