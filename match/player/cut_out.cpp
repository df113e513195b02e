// A pass in flight through a player's cell: the passer lets it go, a team-mate may
// miscontrol it, an opponent misses it, handles it, deflects it or cuts it out.
#include <algorithm>
#include <cmath>

#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/ball_touch.h"
#include "match/player/match_player.h"
#include "match/player/on_ball.h"
#include "match/player/player_math.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

constexpr const char* kCutOutSource = "match_pl";

bool in_own_last_rows(const MATCH_PLAYER* p) { return p->side == 0 ? p->grid_y <= 2 : p->grid_y >= 9; }

// The pass is knocked on for up to the cells it still had to travel.
void deflect(MATCH_PLAYER* p) { knock_on(p, int8_t(get_random(p->engine->ball_flight) + 1)); }

}  // namespace

bool MATCH_PLAYER::try_intercept(int16_t value, int8_t height, float distance, bool count_it) {
  KV3_MATCH_ENGINE& e = *engine;
  if (e.previous_passer == this) return false;
  if (e.possession_side != int8_t(side) && 2 * skill_draws[DRAW_REACH] < get_random(6) && !in_own_last_rows(this))
    return false;
  if (height < 0 || height > 5) {
    report_failure(kCutOutSource, __LINE__);
    return false;
  }
  const bool keeper = is_keeper_by_position(this);
  const bool keeper_in_area = keeper && on_ball::in_own_box(this);
  const int f = e.ball_flight;
  int32_t o;
  if (keeper_in_area) {
    o = get_random(trunc_int(2000.0 - 40.0 * match_attributes[ATTR_HANDLING]));
  } else {
    static constexpr int32_t kByHeight[5] = {500, 600, 700, 1000, 1800};
    o = height == 5 ? get_random(500000) + 200 : get_random(kByHeight[height]);
  }
  // A ball almost out of reach is a high ball once its difficulty is drawn.
  if (height == 5) height = 4;
  if (distance < 1.5f && height >= 4) return false;
  if (distance + 1.0f > 0.0f) o = trunc_int(double(o) * (f + 1) / (distance + 1.0f));

  const int8_t who = int8_t(named_position), my_side = int8_t(side);
  if (e.last_touch_side == my_side) {
    if (get_random(o + 100) != 0) return false;
    e.raise(8030, who, my_side);
    e.move_counter -= 300;
    deflect(this);
    return true;
  }

  int16_t k;
  if (!keeper_in_area && get_random(500 * (on_ball::in_own_box(this) ? 1 : 0) +
                                    200 * (person ? person->sportsmanship : 0) + 100) == 0) {
    k = 37;
  } else if (height == 4) {
    k = keeper ? 1 : 21;
  } else if (!keeper) {
    k = 36;
  } else {
    k = height == 3 && get_random(4) != 0 ? 1 : 41;
  }
  const int32_t skill = action_skills[k];
  const int32_t r = get_random(std::max(skill, 0)) - value / 2 - o;
  if (r < -100) {
    add_busy(int8_t(get_random(2)));
    return false;
  }
  if (r >= 150) {
    int8_t severity = 0;
    uint8_t code = 0;
    if (e.ref_judge_handball(this, k, code, severity) && code != 0) {
      // Advantage: the handball waits for the referee and the ball is played on.
      if (get_random(10) == 0) {
        e.set_pending_foul(k, this, nullptr, 0, code, grid_x, grid_y, 0, severity);
      } else {
        punish_handball_touch(this, k, code, severity, {true, true, true});
        return true;
      }
    }
  }
  const int32_t x = std::max(160, trunc_int(1500.0 - 100.0 * distance * distance + 100.0 * f));
  if (r >= x && distance >= 1.0f && distance > f + 1) {
    if (count_it) {
      ++interceptions;
      match_rating = saturate_i16(match_rating + 28);
    }
    add_busy(1);
    if (keeper_in_area)
      e.raise(8162, who, my_side);
    else if (e.ball_height < 4)
      e.raise(8031, who, my_side);
    take_ball();
    action = k;
    return true;
  }
  if (count_it) {
    ++interceptions;
    match_rating = saturate_i16(match_rating + 10);
  }
  if (keeper_in_area) {
    e.raise(8404, who, my_side);
    e.move_counter -= 300;
    // Mostly it runs on; rarely it drops to him.
    if (get_random(10) != 0 || get_random(200) != 0)
      deflect(this);
    else
      take_ball();
  } else {
    e.raise(height <= 2 ? 8510 : 8049, who, my_side);
    e.move_counter -= 300;
    deflect(this);
  }
  add_busy(int8_t(get_random(2)));
  action = k;
  return true;
}
