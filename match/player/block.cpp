// A shot through a player's cell: he may miss it, handle it, take it cleanly or get a
// touch that deflects it (the shot then goes on from the touch).
#include <algorithm>

#include "match/engine/match_engine.h"
#include "match/player/ball_touch.h"
#include "match/player/match_player.h"
#include "match/player/player_math.h"
#include "platform/textutil.h"

int MATCH_PLAYER::try_block(float distance, int16_t shot_value) {
  if (!may_touch_ball(this)) return 0;
  int32_t d = 0;
  if (!touch_difficulty(this, distance, d)) return 0;
  int16_t kind = 0;
  int32_t skill = 0;
  choose_touch(this, kind, skill);
  const int16_t v = saturate_i16(get_random(std::max(skill, 0)) - shot_value / 3 - d);
  if (v < -100) {
    add_busy(int8_t(get_random(2)));
    return 0;
  }
  if (v < 0) return 0;
  const bool hard = shot_value > get_random(150) + 200;
  int8_t severity = 0;
  if (const uint8_t code = judge_touch(this, kind, severity)) {
    if (get_random(5) == 0 && !hard) {
      engine->set_pending_foul(kind, this, nullptr, 0, code, grid_x, grid_y, 0, severity);
    } else {
      punish_handball_touch(this, kind, code, severity, {false, false, false});
      return 1;
    }
  }
  if (v >= 400) {
    clean_interception(this, kind, 0);
    return 1;
  }
  ++interceptions;
  match_rating = saturate_i16(match_rating + 20);
  add_busy(int8_t(get_random(2) + 1));
  return 2;
}
