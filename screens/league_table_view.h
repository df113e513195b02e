// What the competition screen's league table reads of a league: its zone lines, the
// heading of its drawn column, the split season's played count and a sorted copy of its
// table (the league's own rows keep their order and positions).
#pragma once
#include <cstdint>
#include <vector>

#include "comp/league.h"

struct LEAGUE_ZONES {
  struct LINE {
    int before;       // the line goes before the club at this position (from 0)
    uint16_t colour;  // yellow: champions, promotion, relegation; orange: the play-offs
  };
  std::vector<LINE> lines;
};
LEAGUE_ZONES league_zones(const LEAGUE& league);
// "SOW" with shoot-outs, "Pen" with penalties, else "Drn" (untranslated).
const char* drawn_column_template(const LEAGUE& league);
// What the played column adds: the split season's first part for its second and third
// stages (18 over all, 9 at home or away), else 0.
int league_played_extra(const LEAGUE& league, int32_t stage, int32_t kind);
// The name of the league's stage and round ("" without a round code).
void league_stage_name(const LEAGUE* league, char* out, int size);
// The league's rows sorted by the kind (SORT_*) in a copy of their own.
TABLE_COPY sorted_table_copy(LEAGUE& league, int32_t kind);
