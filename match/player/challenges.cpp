// Challenges: how strongly a player challenges, whether the winner of a contested ball
// keeps it cleanly, and the zone and goal-cover tests of the challenge searches.
#include <cstdlib>

#include "database/player.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "platform/failure.h"
#include "platform/numeric.h"
#include "platform/textutil.h"

namespace {

// Puts a number on a player's challenge and settles what the winner does with the ball.
// get_challenge may replace the kind it is given, then returns a strength and two further values
// that depend on the final kind. win_ball_cleanly takes a margin and either reports a clean win or
// sends the ball loose from the player's cell. The remaining methods are position tests that
// change nothing.
constexpr const char* kChallengeSource = "challenges";

// The row of the middle of a side's own goal line.
int own_goal_row(uint8_t side) { return side == 0 ? 0 : GRID_ROWS - 1; }

}  // namespace

int16_t MATCH_PLAYER::get_challenge(int16_t& kind, int16_t& value_1, int16_t& value_2) {
  value_1 = 0;
  value_2 = 0;
  KV3_MATCH_ENGINE* e = engine;
  const bool in_own_area = KV3_MATCH_ENGINE::is_in_own_penalty_area(side, grid_x, grid_y);
  // Kinds 21 and 37, and a player in his own area, skip this draw. With aggression 10 at distance
  // 8 he draws from 12 against 16, so reluctance grows with distance. Giving up leaves both values
  // at zero.
  if (kind != 37 && kind != 21 && !in_own_area) {
    const float d = table_distance(4 - grid_x, own_goal_row(side) - grid_y);
    // Far from his own goal a calm player lets the man go.
    const int keen = get_random(trunc_int(match_attributes[ATTR_AGGRESSION] + 2.0f));
    if (keen < get_random(trunc_int(2.0f * d))) {
      kind = 0;
      return -20;
    }
  }
  const MATCH_PLAYER* carrier = e->ball_holder;
  if (!carrier && kind != 21 && !KV3_MATCH_ENGINE::is_restricted_action(uint8_t(kind)))
    fatal_failure(kChallengeSource, __LINE__, "MATCH_PLAYER::get_challenge() : no one has the ball");

  const int bal = carrier == this ? space : 0;
  const int64_t tired = 10000 - int64_t(trunc_int(condition));
  // The cost grows with the square of the missing condition: 8000 gives 2000 * 2000 / 50000, a
  // draw from 80, and 6000 a draw from 320.
  const int k = get_random(int32_t(tired * tired / 50000));
  int t = 0;
  if (!carrier) {
    // The angle is folded to 0 to 180. Facing along the ball's direction costs most: a draw from
    // 360 at height 4, but only from 72 at height 0.
    int a = std::abs(facing - e->ball_direction) % 360;
    if (a > 180) a = 360 - a;
    const int h = e->ball_height;
    const int down = 5 - h > 1 ? 5 - h : 1;
    t = get_random((180 - a) * 2 / down);
  }
  const int steps = e->ball_flight - 1;
  // Flight 2 costs 20 and flight 5 costs 1280; only kinds 12 and 21 subtract this and t.
  const int f = int16_t(steps * steps * steps * 20);

  auto skill = [&](int n) { return int(action_skills[n]); };
  int strength = 0;
  if (e->get_position_code(this) == ROLE_GOALKEEPER && in_own_area) {
    kind = e->ball_height == 4 ? 1 : 41;
    strength = skill(kind) - k - bal;
  } else {
    switch (kind) {
      case 1: case 41: case 42: case 43: case 44: case 45: case 46: case 47:
        strength = skill(kind) - k - bal;
        break;
      case 12: case 21:
        strength = skill(kind) - f - k - t - bal;
        break;
      case 19: case 33: case 34:
        strength = skill(kind) - k - bal;
        // The fallback to 45 reuses k and bal, so tiredness is not drawn a second time.
        if (strength < 2 && get_random(2) == 0) {
          kind = 45;
          strength = skill(45) - k - bal;
        }
        break;
      case 37: case 49: case 50:
        strength = skill(kind) - bal;
        break;
      default:
        strength = 0;
        break;
    }
  }

  // This must follow the choice above, because the pair belongs to the final kind. Kind 12 is
  // listed to keep both zeros without a failure report.
  switch (kind) {
    case 1: case 41: value_1 = 1; value_2 = int16_t(2 + get_random(2)); break;
    case 12: break;
    case 19: case 33: case 45: value_1 = 2; value_2 = 2; break;
    case 21: value_1 = 1; value_2 = 2; break;
    case 34: value_1 = int16_t(1 + get_random(2)); value_2 = 2; break;
    case 36: case 37: case 43: value_2 = 2; break;
    case 42: case 46: value_1 = int16_t(get_random(2)); value_2 = 2; break;
    case 44: value_1 = 5; value_2 = 2; break;
    case 47: value_1 = int16_t(1 + get_random(4)); value_2 = 2; break;
    case 49: value_1 = int16_t(1 + get_random(4)); break;
    case 50: value_1 = int16_t(1 + get_random(2)); value_2 = 2; break;
    default:
      report_failure(kChallengeSource, __LINE__, "MATCH_PLAYER::get_challenge() : no recovery for this kind");
      break;
  }
  return int16_t(strength);
}

bool MATCH_PLAYER::win_ball_cleanly(int16_t margin) {
  KV3_MATCH_ENGINE* e = engine;
  if (margin > 1000) {
    e->raise_for(8162, this);
    return true;
  }
  const float touch = player_data ? float(player_data->value_33) : 0.0f;
  const int r1 = get_random(trunc_int(touch + match_attributes[ATTR_HANDLING]));
  const int r2 = get_random(20);
  // Equal draws count as a clean win.
  if (r1 >= r2) {
    e->raise_for(8162, this);
    return true;
  }
  // A poor touch: the ball runs loose, three cells at most when he half kept it.
  const bool half_kept = skill_draws[DRAW_DECISIONS] > get_random(8);
  const int8_t spread = half_kept ? 3 : 1;
  e->raise_for(half_kept ? 8163 : 8559, this);
  busy_ticks = int8_t(busy_ticks + get_random(half_kept ? 2 : 3));
  if (get_random(10) != 0) {
    e->loose_ball(grid_x, grid_y, spread, int8_t(side), true, true, nullptr);
  } else {
    // He is passed on in one of 200 of these cases, themselves one in ten, so about once in 2000
    // poor touches.
    MATCH_PLAYER* own_goal = get_random(200) == 0 ? this : nullptr;
    e->loose_ball(grid_x, grid_y, spread, int8_t(side), false, true, own_goal);
  }
  if (!half_kept) {
    match_rating = int16_t(match_rating - 250);
    const int pressure = person ? person->pressure : 0;
    // A higher pressure value protects his form: 0 gives one chance in 20, 10 one in 320. Skills
    // are recomputed only when the form really changed.
    if (get_random(30 * pressure + 20) == 0 && change_form(-get_random(3))) compute_action_skills(0);
  }
  return false;
}

bool MATCH_PLAYER::is_covering_goal() const {
  if (table_distance(4 - grid_x, own_goal_row(side) - grid_y) <= 1.0f) return true;
  return engine->is_last_man(this);
}

bool MATCH_PLAYER::is_in_own_deep_rows() const { return side == 0 ? grid_y <= 2 : grid_y >= 9; }
bool MATCH_PLAYER::is_wide() const { return grid_x <= 1 || grid_x >= 7; }
bool MATCH_PLAYER::is_in_final_rows() const { return side == 0 ? grid_y >= 9 : grid_y <= 2; }
