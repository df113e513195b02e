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

 protected:
  void choose_entrants() override;
};
