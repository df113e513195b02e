// The Turkish super cup of the football writers: a round robin of Galatasaray, Besiktas
// and Fenerbahçe in the week of 20 July, one club resting each round. A game started in
// 2000 first plays it in July 2001.
#pragma once
#include "comp/leagues/tur_second.h"

class TUR_SUPER_CUP final : public NAT_LEAGUE {
 public:
  TUR_SUPER_CUP(int16_t year, COMP_RECORD* record);

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // The three clubs in order; fewer when the world lacks one.
  std::vector<CLUB*> table_clubs() override;
  // A world without the Turkish first division or one of the three clubs plays no edition.
  bool world_gives_clubs() const override;

  static std::vector<CLUB*> the_three();
};
