// The shot score: which shot the man on the ball would take from where he stands, how good
// it is (a 16-bit score whose sums wrap, as the shot's threshold expects) and how hard it
// will be to save (shot_placement), with the commentary event that announces it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/player_math.h"
#include "match/weather.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

constexpr int16_t NO_SHOT_SCORE = -1000;
constexpr int16_t EVENT_NO_SHOT = 8065;

struct SHOT_EVENTS {
  int8_t kind;
  int16_t wide, long_range, other;
};
constexpr SHOT_EVENTS kShotEvents[] = {
    {3, 8120, 8106, 8082},  {5, 8119, 8105, 8081},  {22, 8112, 8098, 8070}, {23, 8123, 8109, 8089},
    {24, 8121, 8107, 8083}, {25, 8122, 8108, 8086}, {26, 8113, 8099, 8073}, {27, 8115, 8101, 8075},
    {28, 8117, 8103, 8077}, {29, 8118, 8104, 8078}, {51, 8063, 8063, 8063}, {53, 8125, 8111, 8126},
    {57, 8124, 8110, 8092}, {58, 8093, 8093, 8093},
};

int16_t shot_event(int8_t kind, bool wide, bool long_range) {
  for (const SHOT_EVENTS& e : kShotEvents)
    if (e.kind == kind) return wide ? e.wide : long_range ? e.long_range : e.other;
  return EVENT_NO_SHOT;
}

// Distance. In the goal mouth and a cell out the shot is harder to save, but its score
// gains nothing: a fixed lift weighed more against a weaker keeper's smaller save value, so
// the lower a division the more it scored (England's fourth tier 3.2 goals a match against
// 2.7 at the top). From range an ordinary shot loses a 13th of the distance term rather
// than a half, which gives back as shots from outside the area the goals the lift gave close in
// and those a direct free kick no longer scores. A direct free kick loses all of it: with a
// fifteenth nearly every free kick around the area was shot and one in seven went in, a third
// of all goals where a real division sees a few in a hundred; with a half, once the sides'
// set-piece takers took them, 0.42 a match still went in.
constexpr int GOAL_MOUTH_SCORE = 0, NEXT_CELL_SCORE = 0;
constexpr int RANGE_SHARE = 13, FREE_KICK_RANGE_SHARE = 1;

// A 16-bit sum that wraps, as the score and placement always have.
inline int16_t wrap(int v) { return int16_t(v); }

}  // namespace

int16_t MATCH_PLAYER::get_shot_score(int16_t& kind_io, int16_t& event) {
  KV3_MATCH_ENGINE& e = *engine;
  // The kind is a signed byte: callers ask for a choice with 255.
  int8_t kind = int8_t(kind_io);
  const int sd5 = skill_draws[DRAW_MORALE];
  const int sd7 = skill_draws[DRAW_CREATIVITY];
  const int8_t goal_row = side == 0 ? 11 : 0;
  const float dgoal = distance_to_goal();
  const bool in_area = is_in_penalty_area(1 - side);
  const bool can_shoot = is_facing_goal();
  const int h = e.ball_height;
  auto skill = [&](int k) { return int(action_skills[k]); };
  auto no_shot = [&]() {
    kind_io = 22;
    event = EVENT_NO_SHOT;
    return NO_SHOT_SCORE;
  };

  // 1: the keeper he faces.
  MATCH_PLAYER* keeper = e.get_goalkeeper(uint8_t(1 - side));
  const bool keeper_in_goal = keeper && keeper->engine && e.get_position_code(keeper) == ROLE_GOALKEEPER;
  int8_t b = saturate_i8(-2 * (sd7 + 5));
  if (keeper && keeper->grid_y != 0 && keeper->grid_y != 11 && keeper_in_goal) b = saturate_i8(2 * (sd7 + 5));
  if (keeper && keeper_in_goal && table_distance(keeper->grid_x - grid_x, keeper->grid_y - grid_y) < 1.0f)
    b = saturate_i8(b - sd7);

  // 2: a penalty is rated by the taker's skill alone. A kick may miss the target (a score
  // under the penalty's threshold) and the keeper saves a few more: about three in four go in.
  if (kind == 51) {
    event = 8063;
    return wrap(get_random(2 * skill(51)));
  }

  // 3-5: the kind.
  if (kind != 53) {
    if (action == 59) {
      kind = 57;
    } else {
      bool close_range = false;
      bool rule_applies = can_shoot && h < 3;
      if (rule_applies && !(sd7 > get_random(3))) {
        // Only a man past the keeper tries the finish from here.
        const bool past_keeper = !keeper || (side == 0 ? grid_y > keeper->grid_y : grid_y < keeper->grid_y);
        rule_applies = past_keeper;
      }
      if (rule_applies) {
        if (keeper && keeper->busy_ticks > 1 && in_area) close_range = true;
        if (!keeper_in_goal) close_range = true;
        if (keeper && table_distance(keeper->grid_x - 4, keeper->grid_y - goal_row) >= 2.0f &&
            table_distance(keeper->grid_x - grid_x, keeper->grid_y - grid_y) >= 1.0f)
          close_range = true;
        if (!close_range) {
          const int r1 = get_random(freedom);
          const int r2 = get_random(2000);
          close_range = r1 > r2 && dgoal < 1.5f;
        }
      }
      if (close_range) kind = 58;
    }
    if (kind < 0) {
      auto pick = [](int8_t& best_kind, int& best, int8_t k, int draw) {
        if (draw > best) {
          best = draw;
          best_kind = k;
        }
      };
      auto draw29 = [&]() {
        const int a = get_random(500);
        const int c = get_random(150);
        return get_random(skill(29) - a + c);
      };
      int best = 0;
      switch (h) {
        case 0:
          if (!can_shoot) return no_shot();
          kind = 22;
          best = get_random(skill(22));
          pick(kind, best, 26, get_random(skill(26) + 20 * b));
          if (dgoal >= 1.5f) pick(kind, best, 28, get_random(skill(28)));
          pick(kind, best, 29, draw29());
          pick(kind, best, 23, get_random(skill(23)));
          break;
        case 1:
          if (!can_shoot) return no_shot();
          kind = 27;
          best = get_random(skill(27) + 22 * b);
          pick(kind, best, 29, draw29());
          pick(kind, best, 22, get_random(skill(22)));
          pick(kind, best, 25, get_random(skill(25)));
          break;
        case 2:
        case 3:
          if (!can_shoot) {
            if (h == 2) return no_shot();
            kind = 5;
            break;
          }
          kind = 27;
          best = get_random(skill(27) + 22 * b);
          pick(kind, best, 24, get_random(skill(24)));
          break;
        case 4:
          kind = can_shoot ? 3 : 5;
          break;
        default:
          return no_shot();
      }
    }
  }

  // 6: base score and placement.
  int16_t score = 0;
  int16_t placement = 0;
  bool known_kind = true;
  if (kind < 0 || kind >= MATCH_ACTION_SKILLS) {
    char text[96];
    std::snprintf(text, sizeof text, "MATCH_PLAYER::get_shot_score() - Unknown shot type (%d)", int(kind));
    message_box("Error", text);
    known_kind = false;
    score = wrap(get_random(50));
  } else {
    const int64_t c = trunc_int(condition);
    const int k = get_random(saturate_i16((10000 - c) * (10000 - c) / 50000));
    if (kind == 58) {
      const int k5 = k / 5;
      placement = wrap(freedom / 2 - random_difference(k5, space / 5) + 210);
      score = wrap(skill(58) + space / 5 - k5 + freedom + random_difference(10, 10));
    } else {
      placement = kind == 53 ? int16_t(0) : wrap(freedom / 2 + space - k);
      score = wrap(skill(kind) - random_difference(k, space));
      auto acrobatics = [&]() {
        for (int a : {ATTR_AGILITY, ATTR_BALANCE, ATTR_TECHNIQUE}) {
          const float v = match_attributes[a];
          if (v < 15.0f) score = wrap(score + get_random(trunc_int(v * 667.0 - 10000.0)));
        }
      };
      if (kind == 5 && h == 4) {
        placement = wrap(placement - 300);
        acrobatics();
        score = wrap(score + sd5 * 30 - 400);
      } else if (kind == 5 && h == 3) {
        placement = wrap(placement - 250);
        acrobatics();
        score = wrap(score + (sd5 - 15) * 20);
      } else if (kind == 57) {
        const int r = get_random(trunc_int((200.0 - 7.5 * match_attributes[ATTR_AGILITY]) * (3 - h)));
        score = wrap(score - r);
        placement = wrap(placement - r);
      } else if (h == 3) {
        const int r = get_random(400);
        score = wrap(score - r);
        placement = wrap(placement - r);
      }
      const int f = get_random(freedom);
      score = wrap(f + get_random(score));
    }
  }

  // 7: the angle from wide positions.
  bool wide = false;
  if (grid_x < 3 || grid_x > 5) {
    const double across = std::abs(4 - grid_x);
    const double q = (side == 0 ? 12.0 - grid_y : grid_y + 1.0) / across;
    const double s = q * q;
    wide = s < 0.3;
    int n = trunc_int(std::max(740.0 - 2160.0 * s, 25.0));
    if (kind == 58) n /= 3;
    const double a = std::max(double(match_attributes[ATTR_TECHNIQUE]), 1.0);
    score = wrap(score - get_random(trunc_int(5.0 * n / a)));
    placement = wrap(placement - n / 2);
  }

  // 8: long range, where the wind and the pitch tell.
  bool long_range = false;
  if (dgoal > 2.2f && !in_area) {
    long_range = true;
    if (kind == 23 || kind == 26 || kind == 27 || kind == 29) {
      int lose = 0, gain = 0;
      switch (e.weather.wind) {
        case 2: lose = get_random(5); gain = get_random(2); break;
        case 3: lose = get_random(10); gain = get_random(5); break;
        case 4: lose = get_random(15); gain = get_random(10); break;
        default: break;
      }
      score = wrap(score + gain - lose);
    } else if (kind == 22) {
      if (e.pitch_condition == PITCH_DAMP) {
        score = wrap(score + get_random(4));
      } else if (e.pitch_condition == PITCH_SNOWY) {
        const int gain = get_random(5);
        score = wrap(score + gain - get_random(5));
      }
    }
  }

  // 9: an empty goal.
  if (!keeper_in_goal) {
    score = wrap(score + get_random(500));
    placement = wrap(placement + 250);
  }

  // 10: distance.
  const int across = std::abs(grid_x - 4);
  if ((kind == 3 || kind == 57) && dgoal >= 1.0f && !((grid_y == 0 || grid_y == 11) && across == 1)) {
    const int n = std::min(trunc_int(std::pow(dgoal + 2.0, 8) / 3.0), 15000);
    score = wrap(score - get_random(n));
    placement = wrap(placement - n / 2);
  } else if (dgoal < 0.5f) {
    score = wrap(score + GOAL_MOUTH_SCORE);
    placement = wrap(placement + 200);
  } else if (std::fabs(dgoal - 1.0f) < 1e-3f) {
    score = wrap(score + NEXT_CELL_SCORE);
    placement = wrap(placement + 100);
  } else if (dgoal > 1.5f) {
    const int n = std::min(trunc_int(std::pow(0.6 * dgoal + 1.5, 7)), 30000);
    int m = n / RANGE_SHARE;
    double f = 1.0 - (sd5 + match_attributes[ATTR_LONG_SHOTS]) * 0.025;
    if (kind == 58) {
      m = n / 20;
    } else if (kind == 53) {
      m = n / FREE_KICK_RANGE_SHARE;
      f = 1.0 - match_attributes[ATTR_SET_PIECES] * 0.05;
    }
    f = std::max(f, 0.2);
    placement = wrap(placement - m / 2);
    score = wrap(score - get_random(std::min(trunc_int(m * f), 30000)));
  }

  // 11-12.
  shot_placement = placement;
  kind_io = kind;
  event = known_kind ? shot_event(kind, wide, long_range) : EVENT_NO_SHOT;
  return score;
}
