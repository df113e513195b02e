// The Greek Second Division: a double round robin from September to April. A new game's
// first edition has 16 clubs and shrinks to 14: two go up, four down directly and two more
// through a relegation group, or six directly after a gap of more than five points below
// the tenth. Later editions have 14 clubs, one up and two down.
#pragma once
#include "comp/leagues/gre_league.h"

class GRE_SECOND final : public GRE_LEAGUE {
 public:
  GRE_SECOND(int16_t year, COMP_RECORD* record);

  void set_year_places() override;
  GRE_GROUP_PLAN plan_relegation_group(const std::vector<int>& points) const override;
  void next_edition() override;

  static GRE_GROUP_PLAN plan_for(const std::vector<int>& points, int16_t year);
};
