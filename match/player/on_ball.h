// What the on-ball actions share of the challenge-and-foul sequence.
#pragma once
#include <cstdint>

#include "match/engine/match_engine.h"
#include "match/player/match_player.h"

namespace on_ball {

// Position-code masks the ratings of a tackle look at.
constexpr int16_t CODE_DEFENSIVE_LINE = 0x6;   // sweeper or defender
constexpr int16_t CODE_MIDFIELD_ROLES = 0x30;
constexpr int16_t CODE_WIDE_SIDES = 0x880;

inline void raise_pair(KV3_MATCH_ENGINE* e, int16_t id, const MATCH_PLAYER* a, const MATCH_PLAYER* b) {
  e->raise(id, int8_t(a->named_position), int8_t(a->side), int8_t(b->named_position), int8_t(b->side), 0);
}
inline void raise_one(KV3_MATCH_ENGINE* e, int16_t id, const MATCH_PLAYER* a, int32_t value = 0) {
  e->raise(id, int8_t(a->named_position), int8_t(a->side), -1, -1, value);
}
// The penalty area he attacks, and the one he defends.
inline bool in_attacking_box(const MATCH_PLAYER* p) {
  return KV3_MATCH_ENGINE::is_in_own_penalty_area(1 - p->side, p->grid_x, p->grid_y);
}
inline bool in_own_box(const MATCH_PLAYER* p) {
  return KV3_MATCH_ENGINE::is_in_own_penalty_area(p->side, p->grid_x, p->grid_y);
}
inline bool is_reckless(int16_t kind) {
  return kind >= 0 && kind < 256 && KV3_MATCH_ENGINE::is_restricted_action(uint8_t(kind));
}

}  // namespace on_ball

// The foul commentary of a challenge kind (also the challenger's appeal that it was fair).
int16_t challenge_foul_event(int16_t kind);
