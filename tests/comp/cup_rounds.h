// Cup rounds for the tests and fuzz targets: semi-finals and a final, one leg each.
#pragma once
#include <cstring>
#include <vector>

#include "comp/comp_records.h"
#include "comp/cup.h"
#include "comp/fixture.h"

// The semi-finals are fixed (winner of tie J meets J / 2's other) when asked; the final is.
inline std::vector<CUP_ROUND> semis_and_final(bool fixed) {
  std::vector<CUP_ROUND> rounds(2);
  for (CUP_ROUND& r : rounds) {
    std::memset(&r, 0, sizeof r);
    for (CUP_MATCH_MOVE& m : r.moves) m = {0, -1, -1, -1};
    r.legs = 1;
  }
  rounds[0].round_code = ROUND_SEMI_FINAL;
  rounds[0].tie_count = 2;
  rounds[0].team_slots = 4;
  rounds[0].new_entrants = 4;
  rounds[0].match_rules = fixed ? CUP_RULE_FIXED : 0;
  rounds[1].round_code = ROUND_FINAL;
  rounds[1].round_index = 1;
  rounds[1].tie_count = 1;
  rounds[1].team_slots = 2;
  rounds[1].match_rules = CUP_RULE_FIXED;
  return rounds;
}
