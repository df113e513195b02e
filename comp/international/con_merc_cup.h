// CON_MERC_CUP: the Merconorte cup, each year from September to December: sixteen clubs
// of the United States, Mexico, Colombia, Peru and Bolivia in four groups of four played
// home and away, then semi finals in two legs and a single-match final of the group
// winners.
#pragma once
#include "comp/international/club_group_cup.h"

class CON_MERC_CUP final : public CLUB_GROUP_CUP {
 public:
  CON_MERC_CUP(int16_t year, COMP_RECORD* record);
  static const CLUB_GROUP_TABLE& table();

  // The two clubs of the American major league: its last champion and the last open cup
  // winner (the league's runner-up first in place of a double winner); without an open
  // cup, the league's two strongest clubs. Missing ones are left out.
  static std::vector<CLUB*> american_league_clubs();

 protected:
  void choose_entrants() override;
};
