// BRAZIL_AWARDS: Brazil's awards: the best player, top goalscorer and goalkeeper of each of its
// six state and regional championships in July, those of its two national divisions in
// December.
#pragma once
#include "award/nation_awards.h"

constexpr int BRAZIL_AWARDS_SLOT = 5;

class BRAZIL_AWARDS : public NATION_AWARDS {
 public:
  BRAZIL_AWARDS();

  void process_day(const DATE& date) override;
  void process_match(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void refresh_team_award(AWARD* award) override;
  int age_limit(int position) const override;
};
