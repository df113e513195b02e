#include "comp/cup.h"

#include "database/database.h"

CUP::CUP() { comp_kind = COMP_KIND_CUP; }

CUP_TEAM* CUP::find_cup_team(const CLUB* club) {
  if (!club || !cup_teams) return nullptr;
  for (int i = 0; i < team_count; ++i)
    if (cup_teams[i].club == club->id) return &cup_teams[i];
  return nullptr;
}
