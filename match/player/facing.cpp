// Facing checks shared by the match actions (can he turn to a cell, does he see it), the
// distance to the goal he attacks, the goalkeeper's cover and save value, and the foot a
// player has to use.
#include <algorithm>
#include <cstdlib>

#include "database/player.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/player_math.h"
#include "platform/textutil.h"

namespace {

// Answers questions of angle and distance for a player on the grid, and turns a goalkeeper's skill
// into a save value. Bearings come from the engine in degrees and are compared with the player's
// facing, while the player's current skill draws widen or narrow what he can turn to or see.
// get_save_value builds on keeper_covers and keeper_draw, and because it draws at random, two
// equal calls can give different results.
int angle_between(int a, int b) {
  const int d = std::abs(a - b);
  return d > 180 ? 360 - d : d;
}

int8_t goal_row_attacked(uint8_t side) { return side == 0 ? 11 : 0; }
int8_t goal_row_defended(uint8_t side) { return side == 0 ? 0 : 11; }

// The keeper's draw of a value: a good keeper (random(ability) beats random(285)) draws
// from the upper part of the range.
int keeper_draw(int ability, int v) {
  const int a = get_random(ability);
  const int b = get_random(285);
  if (a > b) {
    // For v = 100 this gives 30 plus a draw from 70, so a good keeper does not fall below 30.
    const int part = get_random(trunc_int(0.7 * v));
    return trunc_int(part + 0.3 * v);
  }
  return get_random(v);
}

}  // namespace

// When he already faces the cell this returns before blockers_out is written, so the caller must
// give it a starting value. Without use_view the limit is a fixed 75 degrees, and reach and near
// play no part.
bool MATCH_PLAYER::can_face_cell(int8_t x, int8_t y, bool use_view, float reach, float near, int8_t* blockers_out) {
  const int b = engine->get_bearing(grid_x, grid_y, x, y);
  if (b == facing) return true;
  int limit = 75;
  if (use_view) {
    const int sd7 = skill_draws[DRAW_CREATIVITY];
    // A cross target gets the wider limit while the draw is below 20; at 20 both formulas meet at
    // 140 plus the reach term.
    if (engine->is_cross_target(this, x, y))
      limit = trunc_int(4.0 * sd7 + 10.0 * reach + 60.0);
    else
      limit = trunc_int(5.0 * sd7 + 10.0 * reach + 40.0);
    // Distance narrows the view only from 2.5 cells beyond near; closer cells widen it. A limit of
    // 100 with the cell 4 beyond near loses 80 - 50 = 30 and becomes 70.
    limit -= trunc_int((distance_to(x, y) - near) * 20.0 - 50.0);
    limit = std::clamp(limit, 30, 135);
  }
  if (angle_between(facing, b) >= limit) return false;
  if (!blockers_out) return true;
  const int n = engine->walk_pass_line(grid_x, grid_y, x, y);
  *blockers_out = saturate_i8(n);
  // The count is squared, so 2 on the line mean a draw from 4, but 5 a draw from 25.
  return skill_draws[DRAW_CREATIVITY] >= get_random(n * n);
}

bool MATCH_PLAYER::sees_cell(int8_t x, int8_t y) const {
  if (x == grid_x && y == grid_y) return false;
  const int b = engine->get_bearing(grid_x, grid_y, x, y);
  if (b == facing) return true;
  return angle_between(facing, b) < trunc_int(2.25 * skill_draws[DRAW_AGILITY] + 45.0);
}

float MATCH_PLAYER::distance_to_goal() const { return distance_to(4, goal_row_attacked(side)); }

bool MATCH_PLAYER::keeper_covers(int8_t x, int8_t y) const {
  if (grid_x == x && grid_y == y) return true;
  const int8_t row = goal_row_defended(side);
  const int b1 = engine->get_bearing(x, y, 4, row);
  const int b2 = engine->get_bearing(x, y, grid_x, grid_y);
  // Both bearings start at the given cell, one to the middle of the goal and one to the keeper. An
  // agility draw of 8 allows a difference of less than 18 degrees.
  if (std::abs(b1 - b2) >= skill_draws[DRAW_AGILITY] + 10) return false;
  return table_distance(4 - x, row - y) >= table_distance(x - grid_x, row - grid_y);
}

int16_t MATCH_PLAYER::get_save_value(int8_t x, int8_t y, bool high, int8_t kind, int8_t& code_out, bool& fumble_out) {
  code_out = 0;
  fumble_out = false;
  const int s = high ? action_skills[40] : action_skills[39];
  const float d = distance_to(engine->ball_x, engine->ball_y);
  if (busy_ticks > 1 || get_position_code() != ROLE_GOALKEEPER) return 0;
  const int ma = match_ability;
  const bool near_ball = d < 1.0f;
  int e;
  // Kind 51 skips the position tests below. The second draw is limited to what the first one left,
  // which pulls the result down.
  if (kind == 51) {
    const int inner = get_random(s);
    // The cell lies nearer to his goal line than he does, so he is beaten. The tests run in order
    // and the first match alone sets code_out.
    e = get_random(s - inner);
  } else if (side == 1 ? grid_y < y : grid_y > y) {
    code_out = 1;
    e = 0;
  } else if (!is_in_penalty_area(side)) {
    code_out = 3;
    e = 0;
  } else if (!keeper_covers(x, y)) {
    code_out = 2;
    e = keeper_draw(ma, s) - 200;
  } else if (grid_y == 0 || grid_y == 11) {
    if (kind == 26)
      e = keeper_draw(ma, s) + 75 + (near_ball ? 100 : 0);
    else if (kind == 27)
      e = keeper_draw(ma, s) + 125 + (near_ball ? 100 : 0);
    else
      e = keeper_draw(ma, s);
  } else if (kind == 3 || kind == 5) {
    e = keeper_draw(ma, s - 150);
  } else if (kind == 26) {
    code_out = 4;
    e = keeper_draw(ma, s - 150) + (near_ball ? 100 : 0);
  } else if (kind == 27) {
    code_out = 4;
    e = keeper_draw(ma, s - 200) + (near_ball ? 100 : 0);
  } else {
    e = keeper_draw(ma, s);
  }
  // Reflexes 15 draw from 40; a ball of flight 2 at distance 0.5 draws from 30. Equal draws are a
  // fumble.
  const int reflex = get_random(trunc_int(match_attributes[ATTR_REFLEXES] * 2.0 + 10.0));
  const int flight = get_random(trunc_int((2.0 - d) * engine->ball_flight * 10.0));
  // With s = 600 and e = 350 this is 100 + 200 + 20 = 320. Even with e at 0 a held shot keeps 120.
  if (reflex > flight) return trunc_i16(s / 6 + e * 4.0 / 7.0 + 20.0);
  fumble_out = true;
  return trunc_i16(s / 6 + keeper_draw(ma, e) * 4.0 / 7.0 + 20.0);
}

int MATCH_PLAYER::foot_for(int16_t kind, int8_t from_x, int8_t from_y, int8_t to_x, int8_t to_y, float distance,
                           int16_t& penalty) {
  penalty = 0;
  switch (kind) {
    case 3: case 51: case 52: case 53: case 54: case 55: case 57: case 61: case 90: case 91: case 92:
      return 2;
    default:
      break;
  }
  int a = int16_t(engine->get_bearing(from_x, from_y, to_x, to_y) - facing);
  // The fold keeps the raw difference's sign: 270 turns into +90.
  if (std::abs(a) > 180) a = a > 0 ? 360 - a : -(360 + a);
  // Technique 10 at distance 2 gives 90 - (36 - 10) = 64 degrees; each further cell takes off 18.
  // Inside the limit he uses his stronger foot without penalty.
  const int limit = trunc_int(90.0 - (18.0 * distance - match_attributes[ATTR_TECHNIQUE]));
  if (a > limit) {
    // A foot rated 5 costs 15 * 12 = 180 and one rated 20 nothing. Without player data 20 is
    // assumed.
    penalty = int16_t((20 - (player_data ? player_data->left_foot : 20)) * 12);
    return 0;
  }
  if (a < -limit) {
    penalty = int16_t((20 - (player_data ? player_data->right_foot : 20)) * 12);
    return 1;
  }
  return stronger_foot;
}
