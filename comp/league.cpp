#include "comp/league.h"

#include "database/database.h"

LEAGUE::LEAGUE() { comp_kind = COMP_KIND_LEAGUE; }

LEAGUE::~LEAGUE() {
  delete[] fixed_fixtures;
  fixed_fixtures = nullptr;
}

TABLE_ROW* LEAGUE::find_row(const CLUB* club) {
  if (!club || !rows) return nullptr;
  for (int i = 0; i < team_count; ++i)
    if (rows[i].club == club->id) return &rows[i];
  return nullptr;
}
