// What the two off-ball moves share: the loose ball, the restart station, the formation
// station and the cell a marker makes for.
#pragma once
#include <cstdint>

#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "platform/textutil.h"
#include "tactics/formation.h"

namespace off_ball {

constexpr int16_t TAKES_STATION = 104;
constexpr int16_t STEPS_BACK = 107;
constexpr int16_t STAYS_ON_STATION = 118;
constexpr int16_t GOES_FOR_BALL = 256;   // also the move kind that goes even onto his own cell
constexpr int16_t FOLLOWS_MAN = 261;
constexpr int16_t PLAIN_MOVE = -1;

inline int8_t attacked_goal_row(const MATCH_PLAYER* p) { return int8_t(p->side == 0 ? 11 : 0); }
inline int forward_step(const MATCH_PLAYER* p) { return p->side == 0 ? 1 : -1; }
inline bool on_ball_cell(const MATCH_PLAYER* p) {
  return p->grid_x == p->engine->ball_x && p->grid_y == p->engine->ball_y;
}

// The formation names a man for his slot.
inline bool marks_named_man(const MATCH_PLAYER* p) {
  const int8_t slot = p->position_slot;
  return slot >= 0 && slot < PITCH_PLACES && (p->engine->formations[p->side].get_marking_type(slot) & MARKING_MAN_TO_MAN);
}

// One chaser of a side goes for a loose ball in a tick: the lock holds his squad place.
inline bool chase_lock_clear(const MATCH_PLAYER* p) {
  const int8_t lock = p->engine->chase_lock[p->side];
  return lock < 0 || lock == int8_t(p->squad_no);
}
inline void lock_chase(MATCH_PLAYER* p) {
  if (p->engine->possession_side < 0) p->engine->chase_lock[p->side] = int8_t(p->squad_no);
}

// His formation station for the ball's position, its column as his sides of the pitch like.
inline void station(MATCH_PLAYER* p, int8_t& x, int8_t& y) {
  p->engine->get_formation_cell(p, x, y);
  x = p->side_preferred_column(x);
}

// A loose ball: the receiver of the pass in flight goes for it unless both his draws fail;
// with no receiver, his side's chaser when nobody of his side has gone already.
inline bool go_for_loose_ball(MATCH_PLAYER* p) {
  KV3_MATCH_ENGINE* e = p->engine;
  if (e->possession_side >= 0) return false;
  bool goes = false;
  if (e->receiver == p) {
    const int draw = get_random(20);
    goes = draw + p->skill_draws[DRAW_OFF_THE_BALL] != 0;
  } else if (!e->receiver) {
    goes = e->is_nearest_to_ball(p) && chase_lock_clear(p);
  }
  if (!goes) return false;
  lock_chase(p);
  p->action = GOES_FOR_BALL;
  p->move_to(e->ball_x, e->ball_y, GOES_FOR_BALL);
  return true;
}

// A restart about to be taken: he is placed on the cell the placement gave him.
inline bool take_restart_station(MATCH_PLAYER* p) {
  KV3_MATCH_ENGINE* e = p->engine;
  if (e->ball_height != -1 || e->possession_side < 0) return false;
  int8_t x = p->grid_x, y = p->grid_y;
  e->get_restart_station(p, x, y);
  p->place_in_cell(x, y);
  p->action = TAKES_STATION;
  return true;
}

// The cell a marker makes for: the man's own, or, unless the man is already deep in the
// marker's third, the formation marks him by name or the man is a poor jumper, one row
// goal-side of him and a column in from the wings.
inline void marking_cell(const MATCH_PLAYER* p, const MATCH_PLAYER* man, bool named, int8_t& x, int8_t& y) {
  x = man->grid_x;
  y = man->grid_y;
  if (KV3_MATCH_ENGINE::is_attacking_third(man->side, man->grid_y) || named) return;
  const int draw = get_random(21);
  if (draw <= man->match_attributes[ATTR_JUMPING]) return;
  const int row = y - forward_step(p);
  if (row >= 0 && row < GRID_ROWS) y = int8_t(row);
  if (x <= 2) ++x;
  else if (x >= 6) --x;
}

}  // namespace off_ball
