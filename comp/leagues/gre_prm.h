// The Greek Premier Division: a double round robin from September to May. A new game's
// first edition has 16 clubs and shrinks to 14: two go down directly and two more through a
// relegation group of the places above them, or four directly when a gap of more than five
// points opens below the twelfth. Later editions have 14 clubs, one down. Its next edition
// moves the clubs of the Greek chain and the pool below it.
#pragma once
#include "comp/leagues/gre_league.h"

class GRE_PRM final : public GRE_LEAGUE {
 public:
  GRE_PRM(int16_t year, COMP_RECORD* record);

  void set_year_places() override;
  GRE_GROUP_PLAN plan_relegation_group(const std::vector<int>& points) const override;
  void next_edition() override;

  // The league phase's end by the points of each place in the edition of the year.
  static GRE_GROUP_PLAN plan_for(const std::vector<int>& points, int16_t year);
  // Two clubs of the lower division go up to the second division and its relegated clubs
  // go down; with fewer than two there, nothing moves.
  void lower_division_exchange();
};
