// A player's turn in a tick: off the ball he stands, rests, supports the attack or defends;
// on it he decides what to do with the ball. Also the take-on.
#include <algorithm>

#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/on_ball.h"
#include "match/player/player_math.h"
#include "platform/textutil.h"

namespace {

using namespace on_ball;

constexpr int16_t ACTION_IDLE = 103;
constexpr int16_t ACTION_TAKE_ON = 16;
constexpr int16_t ACTION_SHOT_TAKEN = 109;
constexpr int STYLE_ALL_OUT_ATTACK = 5;
constexpr int TIME_WASTING_TAKE_ONS = 10;

bool plays_in_goal(const MATCH_PLAYER* p) { return (p->get_position_code() & ROLE_GOALKEEPER) != 0; }

// Whether his side counts as attacking: it has the ball, a pass in flight is meant for one
// of his side, or the ball is in the area his side attacks and not in a keeper's hands.
bool side_attacking(const MATCH_PLAYER* p) {
  const KV3_MATCH_ENGINE& e = *p->engine;
  if (e.possession_side == int8_t(p->side)) return true;
  if (e.possession_side == int8_t(1 - p->side)) return false;
  if (e.receiver && e.receiver->side == p->side) return true;
  return KV3_MATCH_ENGINE::is_in_own_penalty_area(1 - p->side, e.ball_x, e.ball_y) && e.ball_height != -1;
}

// Each marker still in touch may react to the man he marks; a man quick in both draws shakes
// them off more often. The list is copied: a marker's move may change it.
void wake_markers(MATCH_PLAYER* p) {
  KV3_MATCH_ENGINE& e = *p->engine;
  MATCH_PLAYER* markers[MAX_MARKERS];
  const int n = std::clamp<int>(p->marker_count, 0, MAX_MARKERS);
  std::copy(p->markers, p->markers + n, markers);
  const int quickness = p->skill_draws[DRAW_ENERGY] * p->skill_draws[DRAW_OFF_THE_BALL];
  for (int i = 0; i < n; ++i) {
    MATCH_PLAYER* m = markers[i];
    if (!m || !e.can_contest_cell(m, p->grid_x, p->grid_y)) continue;
    const int draw = get_random(900);
    if (quickness <= draw + 50) m->defend();
  }
}

void idle(MATCH_PLAYER* p) {
  wake_markers(p);
  p->action = ACTION_IDLE;
}

void rest(MATCH_PLAYER* p, bool costs_rating) {
  idle(p);
  if (p->busy_ticks == 0) p->busy_ticks = 1;
  const int gain = get_random(5);
  p->condition += float(gain + 5);
  if (costs_rating) p->match_rating = saturate_i16(p->match_rating - 15);
}

int8_t raise_counter(int8_t counter, int by) { return saturate_i8(int(counter) + by); }

}  // namespace

void MATCH_PLAYER::take_turn() {
  KV3_MATCH_ENGINE& e = *engine;
  for (;;) {
    if (e.ball_holder != this) {
      const bool keeper = plays_in_goal(this);
      // 1: a tired man stands still more often.
      if (!keeper) {
        const int r1 = get_random(65);
        const int r2 = get_random(10);
        if (trunc_int(condition) / 128 + r2 <= r1) {
          idle(this);
          return;
        }
      }
      // 2
      const bool defending = !side_attacking(this);
      if (!keeper && defending) {
        const int r = get_random(20);
        if (r == 0 && skill_draws[DRAW_REACH] == 0) {
          rest(this, true);
          return;
        }
      }
      // 3: an all-out attacking side's men far from goal catch their breath.
      if (!keeper && e.playing_style[side] == STYLE_ALL_OUT_ATTACK) {
        const float v = distance_to_goal();
        const int r12 = get_random(12);
        const int r10 = get_random(10);
        if (float(r12) > v && skill_draws[DRAW_REACH] < r10) {
          rest(this, false);
          return;
        }
      }
      // 4
      if (busy_ticks > 0) {
        idle(this);
        return;
      }
      // 5
      if (defending)
        defend();
      else
        support_attack(true);
      return;
    }
    // 6
    wake_markers(this);
    decide_on_ball(0);
    e.first_touch = 0;
    if (e.ball_holder == this || action == ACTION_SHOT_TAKEN || busy_ticks > 0 || e.restart_kind != RESTART_NONE ||
        skill_draws[DRAW_OFF_THE_BALL] == 0)
      return;
    // He has just released the ball and may act again off it.
    const int a = get_random(trunc_int(match_attributes[ATTR_ANTICIPATION]));
    const int b = get_random(5);
    if (a <= b) return;
  }
}

void MATCH_PLAYER::take_on(bool time_wasting) {
  KV3_MATCH_ENGINE& e = *engine;
  // 1
  const int64_t spent = 10000 - int64_t(trunc_int(condition));
  const int k = get_random(int32_t(std::min<int64_t>(spent * spent / 50000, INT32_MAX)));
  // 2
  if (e.ball_holder != this) return;
  const uint8_t other = uint8_t(1 - side);
  // 3
  if (time_wasting) {
    e.scale_side_pressure(other, 2.25f);
    e.take_on_count[side] = raise_counter(e.take_on_count[side], TIME_WASTING_TAKE_ONS);
  }
  // 4
  const int h = e.ball_height;
  const int held_up = get_random(50 * h);
  const int attack = get_random(action_skills[ACTION_TAKE_ON] + space - k - held_up);
  // 5: the one challenge-and-foul sequence; a weaker challenger is judged one time in five.
  ON_BALL_CHALLENGE c;
  c.attack_kind = ACTION_TAKE_ON;
  c.challenger = e.get_opposition_challenge(this, side, ACTION_TAKE_ON, c.carrier_ticks, c.challenger_ticks,
                                            c.strength, c.kind, c.flag, false);
  MATCH_PLAYER* x = c.challenger;
  e.injury_risk(this, ACTION_TAKE_ON, x, c.kind, x == nullptr);
  const int strength = x ? c.strength : 0;
  if (x) {
    const bool wins = strength >= attack;
    const bool judged = wins || get_random(5) == 0;
    if (judged) {
      int8_t type = 0, severity = 0;
      uint8_t upset = 0;
      const uint8_t decision = e.ref_judge_challenge(x, this, c.kind, ACTION_TAKE_ON, type, severity, upset);
      if (wins) {
        settle_challenge(c, decision, type, severity, upset != 0);
        return;
      }
      // A weaker challenger's foul: a free kick, or advantage and he goes past.
      if (decision != CARD_NONE) {
        if (get_random(10) == 0 && !c.flag) {
          e.set_pending_foul(c.kind, x, this, 0, decision, grid_x, grid_y, type, severity);
        } else {
          fouled_on_ball(c, decision, type, severity, upset != 0);
          return;
        }
      }
    }
    // The failed tackle.
    const int16_t code = x->get_position_code();
    x->tackles = uint8_t(std::min(255, x->tackles + 1));
    x->action = c.kind;
    const bool midfield_wide = (code & CODE_MIDFIELD_ROLES) && (code & CODE_WIDE_SIDES);
    x->match_rating = saturate_i16(x->match_rating - (midfield_wide ? 59 : 70));
  }
  // 6: he is past his man.
  if (!in_attacking_box(this)) {
    const int r = get_random(freedom);
    if (r < -10) {
      const float floor = person ? float((25 - person->temperament) * 2) : 0.0f;
      agitation = std::min(std::max(agitation * 1.05f, floor), 100.0f);
      e.raise(8477, -1, int8_t(other));
    }
  }
  e.set_last_touch_side(int8_t(side));
  e.take_on_count[side] = raise_counter(e.take_on_count[side], 1);
  if (e.take_on_count[other] > 0) e.take_on_count[other] = raise_counter(e.take_on_count[other], -10);
  space = int16_t(std::clamp(int(space) + attack - strength, -200, 200));
  if (x) x->add_busy(c.challenger_ticks);
  if (e.ball_height != -1 && action != ACTION_TAKE_ON) {
    if (time_wasting)
      raise_one(&e, 8499, this);
    else if (x)
      raise_pair(&e, 8557, this, x);
    else
      raise_one(&e, 8000, this);
    e.ball_height = 0;
  }
}
