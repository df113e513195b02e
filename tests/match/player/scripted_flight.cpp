// The scripted engine's answers to the operations the ball-in-flight actions call.
#include "scripted_engine.h"

int8_t KV3_MATCH_ENGINE::get_fouled_side() const {
  // Both a kind and an offender are needed before a side counts as fouled; otherwise -1. An
  // offender of side 0 gives 1.
  if (pending_foul.kind == 0 || !pending_foul.offender) return -1;
  return int8_t(1 - pending_foul.offender->side);
}

uint8_t KV3_MATCH_ENGINE::award_free_kick() { return uint8_t(scripted_engine().answer("award_free_kick")); }

int KV3_MATCH_ENGINE::get_score_state(uint8_t side, int& own, int& opponents, uint8_t& away_lead, uint8_t& aggregate,
                                      uint8_t& first_leg, bool add_one) const {
  // The answer's bits: 1 away lead, 2 aggregate, 4 first leg.
  const int flags = scripted_engine().answer("get_score_state");
  // Goals are the real ones, only the flags are scripted. add_one counts a goal not yet in
  // side_stats: 1-1 then returns 1.
  own = side_stats[side].goals + (add_one ? 1 : 0);
  opponents = side_stats[1 - side].goals;
  away_lead = uint8_t(flags & 1);
  aggregate = uint8_t((flags >> 1) & 1);
  first_leg = uint8_t((flags >> 2) & 1);
  return own - opponents;
}

// Counted from the real squad, so it is neither scripted nor logged.
int KV3_MATCH_ENGINE::count_players_on_pitch(uint8_t side) {
  int count = 0;
  for (const MATCH_PLAYER& p : players[side])
    if (p.on_pitch()) ++count;
  return count;
}
