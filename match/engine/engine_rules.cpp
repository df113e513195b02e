// Small rules of the engine: possession counted tick by tick, kits, the man to mark, the
// nearest player to the ball, crowd events and the referee's mark. Until they land in
// full: nothing is counted, first kits are worn, nobody is man-marked and the referee
// gets no mark.
#include "match/engine/match_engine.h"

void KV3_MATCH_ENGINE::record_possession(int8_t, bool) {}

uint8_t KV3_MATCH_ENGINE::choose_kit(const CLUB*, const CLUB*, bool) { return 1; }

uint8_t KV3_MATCH_ENGINE::choose_man_to_mark(uint8_t, uint8_t) { return 255; }

bool KV3_MATCH_ENGINE::is_nearest_to_ball(const MATCH_PLAYER* player) const {
  if (get_position_code(player) == ROLE_GOALKEEPER) return keeper_nearest[player->side] != 0;
  return nearest_player[player->side] == player;
}

void KV3_MATCH_ENGINE::add_to_side_match_values(uint8_t side, int16_t amount) {
  for (MATCH_PLAYER& p : players[side])
    if (p.on_pitch()) p.match_rating = int16_t(p.match_rating + amount);
}

bool KV3_MATCH_ENGINE::keeps_men_behind_ball(uint8_t side) const { return stance[side] == 3 || stance[side] == 4; }

void KV3_MATCH_ENGINE::flag_attacking_players(uint8_t) {}

int KV3_MATCH_ENGINE::ball_in_penalty_area() const { return 0; }

bool KV3_MATCH_ENGINE::may_raise_crowd_event(uint8_t, int16_t, int32_t&) { return false; }

void KV3_MATCH_ENGINE::mark_referee() {}

void KV3_MATCH_ENGINE::take_event_snapshot(void*) {}
