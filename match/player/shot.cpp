// A shot's working values and its outcome class.
#include "match/player/shot_rules.h"

#include "match/player/player_math.h"
#include "platform/textutil.h"

int shot_yards(float goal_distance) { return trunc_int(9.0 * goal_distance + 2.5) / 5 * 5; }

int shot_height_class(int kind) { return kind == 3 || kind == 57 ? 5 : 6; }

int16_t shot_threshold(int kind) { return kind == 51 ? PENALTY_THRESHOLD : SHOT_THRESHOLD; }

int shot_aim(int kind) {
  switch (kind) {
    case 22:
    case 57: return 0;
    case 23:
    case 26:
    case 27: return 1;
    case 24:
    case 25:
    case 28: return get_random(3) == 0 ? 0 : 1;
    case 58: return get_random(4) == 0 ? 1 : 0;
    default: return get_random(2);
  }
}

int shot_outcome_class(int16_t score, int16_t threshold, int aim) {
  if (score > threshold) {
    if (get_random(score) < 10) return aim ? 15 : 14;
    return 1;
  }
  if (score < 10) {
    if (!aim) return 2;
    return get_random(4) == 0 ? 4 : 3;
  }
  const int d = threshold - score;
  if (d > 60) {
    if (!aim) return 5;
    return get_random(4) == 0 ? 7 : 6;
  }
  if (d >= 26) return 8 + aim;
  if (d >= 15) return 10 + aim;
  return 12 + aim;
}

int32_t shot_danger(int kind, int16_t save_value, int16_t score, int16_t placement, bool deceived) {
  double v = double(save_value) + score - placement - 100 - (deceived ? 100 : 0);
  double factor = 1.0;
  switch (kind) {
    case 5: factor = 5.5; break;
    case 23: factor = 1.5; break;
    case 24: factor = 2.5; break;
    case 25: factor = 1.75; break;
    case 26: factor = 2.25; break;
    case 27: factor = 2.0; break;
    case 28: factor = 1.5; break;
    case 53: factor = 3.0; break;
    case 57: factor = 2.25; break;
    case 58: factor = 0.5; break;
    default: break;
  }
  v = v >= 0 ? v * factor : v / factor;
  return trunc_int(v);
}

int shot_miss_cost(int16_t placement, int16_t score) {
  const int w = placement - score + 240;
  return w < 0 ? 0 : w > 200 ? 200 : w;
}
