// CONMEBOL_LIBER: the South American champions' cup, each year from February to August:
// the 32 clubs the South American seeding names, eight groups of four played home and
// away, then a knock-out of the sixteen best in two legs. The winner takes the South
// American place in the world club cup.
#pragma once
#include "comp/international/club_group_cup.h"

class CUP;

class CONMEBOL_LIBER final : public CLUB_GROUP_CUP {
 public:
  CONMEBOL_LIBER(int16_t year, COMP_RECORD* record);
  static const CLUB_GROUP_TABLE& table();

  void next_edition() override;
  void record_winners() override;

  // Puts the winner into the world club cup's first place when a South American club holds
  // it, else into the second, and has that cup rank its clubs again.
  static void hand_winner_to_world_club_cup(CUP& cup, CLUB& winner);

 protected:
  void choose_entrants() override;
};
