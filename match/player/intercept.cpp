// A loose ball entering a player's cell: a team-mate may knock it on by accident, an
// opponent intercepts it, blocks it or handles it.
#include <algorithm>

#include "database/database.h"
#include "database/nation.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/ball_touch.h"
#include "match/player/match_player.h"
#include "match/player/on_ball.h"
#include "match/player/player_math.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

// Decides what happens when a ball meets a player in its path, and holds the steps that try_block
// and try_intercept share with it. intercept_ball first asks whether he may touch the ball, draws
// the difficulty, picks the kind of touch and reduces everything to one value, which selects a
// miss, a deflection or a clean interception. A handball is judged before the touch is completed.
// It either stops play through punish_handball_touch or is left pending while the touch goes on.
constexpr const char* kTouchSource = "match_pl";
constexpr int8_t kTemperGroup = 8;
// Indexed by ball height, so touch_difficulty rejects heights outside 0 to 4 before reading it.
constexpr int32_t kHeightDifficulty[5] = {300, 400, 500, 1000, 1800};

bool on_goal_line_centre(const MATCH_PLAYER* p) { return p->grid_x == 4 && (p->grid_y == 0 || p->grid_y == 11); }

int sportsmanship(const MATCH_PLAYER* p) { return p->person ? p->person->sportsmanship : 0; }

}  // namespace

bool is_keeper_by_position(const MATCH_PLAYER* p) { return p->engine->get_position_code(p) == ROLE_GOALKEEPER; }

// The ball starts again from his cell, and he is passed in the last place, which win_ball_cleanly
// fills only for an own goal.
void knock_on(MATCH_PLAYER* p, int8_t spread) {
  p->engine->loose_ball(p->grid_x, p->grid_y, spread, int8_t(p->side), false, true, p);
}

// Carries a judged handball through to the restart: referee, card, kind of restart, ball, events
// and reactions, in that order. The code must be a real one, since callers come here only when it
// is not zero.
void punish_handball_touch(MATCH_PLAYER* p, int16_t kind, uint8_t code, int8_t severity, const HANDBALL_TOUCH& rules) {
  KV3_MATCH_ENGINE& e = *p->engine;
  const int8_t side = int8_t(p->side), other = int8_t(1 - p->side);
  const int8_t who = int8_t(p->named_position);
  float weight = 0;
  // A touch is never judged a professional handball; only a keeper takes that path.
  e.ref_punish_handball(p, code, kind, severity, false, weight);
  e.raise(8168, who, side);
  int16_t card_event = 0;
  switch (code) {
    case CARD_BOOKING: card_event = 8185; break;
    case CARD_SECOND_BOOKING: card_event = 8183; break;
    case CARD_RED: card_event = 8184; break;
    case CARD_PROFESSIONAL_HANDBALL: card_event = 8181; break;
    default:
      // Without a card there may still be a word from the referee. Severity 2 or less never earns
      // it, and a higher severity makes it more likely.
      if ((rules.word_on_any_code || code == CARD_PROFESSIONAL_FOUL) && severity > get_random(7) + 2) card_event = 8458;
      break;
  }
  bool penalty = false;
  // A light foul is tested first, so it gives a free kick even inside his own box.
  if (code == CARD_LIGHT_FOUL) {
    e.restart_kind = RESTART_FREE_KICK;
  } else if (on_ball::in_own_box(p)) {
    penalty = true;
    if (card_event == 0) {
      // One draw serves both tests, so at most one of the two events is raised.
      const int r = get_random(4);
      if (r == 0) e.raise(8425, -1, other);
      if (r == 1) e.raise(8428, -1, other);
    }
    e.restart_kind = RESTART_PENALTY;
    // Clears the pass under way, so that no receiver or target cell is carried into the penalty.
    e.pass_receiver = e.receiver = nullptr;
    e.pass_target_x = e.pass_target_y = -1;
    p->match_rating = saturate_i16(p->match_rating - 500);
    if (rules.penalty_form_check && p->person && get_random(p->person->pressure) == 0 &&
        p->change_form(-get_random(10)))
      p->compute_action_skills(0);
  } else {
    e.restart_kind = RESTART_DIRECT_FREE_KICK;
  }
  // The holder must let go while ball_holder still points to him. After that the ball is placed on
  // the cell of the offence and given to the other side.
  if (e.ball_holder) e.ball_holder->release_ball();
  e.ball_x = p->grid_x;
  e.ball_y = p->grid_y;
  e.possession_side = other;
  e.ball_holder = nullptr;
  if (penalty) e.raise(8058, -1, other);
  if (card_event) {
    if (get_random(4) == 0) {
      const NATION* nation = nation_of(e.match_managers[other].club);
      if (random_difference(severity, 20) > 0 && nation && nation->name_group == kTemperGroup)
        e.raise(8437, -1, 0);
      e.raise(8457, who, side);
    }
    e.raise(card_event, who, side);
    // Relies on the numeric order of the codes: one added between these two would also send him
    // off. He leaves only after his card has been raised.
    if (code >= CARD_SECOND_BOOKING && code <= CARD_PROFESSIONAL_HANDBALL) e.player_leaves_pitch(p, false);
  }
  if (!penalty) e.raise(8057, -1, other);
  const bool provoking = KV3_MATCH_ENGINE::is_restricted_action(uint8_t(kind));
  if (!provoking && get_random(9) == 0) {
    e.raise(8415, -1, side);
    if (get_random(3) == 0) e.raise(8416, -1, side);
    if (get_random(2) == 0 && ((code >= CARD_SECOND_BOOKING && code <= CARD_PROFESSIONAL_HANDBALL) || penalty))
      e.raise(8409, -1, side);
  }
  // Restricted kinds pass without reaction unless the caller asks for one, as try_intercept does
  // with always_react.
  if (!provoking || rules.always_react) {
    e.spread_pressure(p, weight);
    p->protest_decision(0);
  }
}

bool may_touch_ball(MATCH_PLAYER* p) {
  KV3_MATCH_ENGINE& e = *p->engine;
  if (e.get_goalkeeper(p->side) == p || e.ball_holder == p) return false;
  // A reach draw of 0 rules him out whenever his side is not in possession, which includes a loose
  // ball.
  return !(e.possession_side != int8_t(p->side) && p->skill_draws[DRAW_REACH] == 0);
}

bool touch_difficulty(MATCH_PLAYER* p, float spread, int32_t& d) {
  const int8_t h = p->engine->ball_height;
  if (h < 0 || h > 4) {
    report_failure(kTouchSource, __LINE__);
    return false;
  }
  d = get_random(kHeightDifficulty[h]);
  // A wider spread makes the touch easier: a draw of 400 with spread 3 becomes 100. The test keeps
  // the divisor above zero. On failure d is not set, so callers must stop.
  if (spread + 1.0f > 0.0f) d = trunc_int(d / (spread + 1.0f));
  return true;
}

void choose_touch(MATCH_PLAYER* p, int16_t& kind, int32_t& skill) {
  const bool keeper = is_keeper_by_position(p);
  const bool own_area = on_ball::in_own_box(p);
  // The chance of kind 37 is one in 100 + 200 * sportsmanship, plus 500 in his own area: for
  // sportsmanship 10, one in 2100 outside and one in 2600 inside. A keeper in his own area never
  // gets it.
  if ((keeper && own_area) || get_random(500 * (own_area ? 1 : 0) + 200 * sportsmanship(p) + 100) != 0) {
    const int8_t h = p->engine->ball_height;
    if (h == 4)
      kind = keeper ? 1 : 21;
    else if (keeper)
      kind = h == 3 && get_random(4) != 0 ? 1 : 41;
    else
      kind = 36;
    skill = p->action_skills[kind];
  } else {
    kind = 37;
    // The doubled skill makes the deliberate choice of 37 more likely to reach the ball.
    skill = 2 * p->action_skills[37];
  }
}

uint8_t judge_touch(MATCH_PLAYER* p, int16_t kind, int8_t& severity) {
  uint8_t code = 0;
  severity = 0;
  return p->engine->ref_judge_handball(p, kind, code, severity) ? code : 0;
}

void clean_interception(MATCH_PLAYER* p, int16_t kind, int16_t pass_kind) {
  KV3_MATCH_ENGINE& e = *p->engine;
  p->match_rating = saturate_i16(p->match_rating + 30);
  ++p->interceptions;
  p->add_busy(1);
  if (on_goal_line_centre(p))
    e.raise(8190, int8_t(p->named_position), int8_t(p->side));
  else if (pass_kind == 5)
    e.raise(8038, int8_t(p->named_position), int8_t(p->side), -1, -1, 5);
  else
    e.raise(8037, int8_t(p->named_position), int8_t(p->side), -1, -1, pass_kind);
  p->take_ball();
  p->action = kind;
}

// Returns true when he touched the ball or was punished for it, false when it passes him; a bad
// miss can still cost him busy ticks.
bool MATCH_PLAYER::intercept_ball(int16_t strength, int8_t spread, int16_t pass_kind) {
  KV3_MATCH_ENGINE& e = *engine;
  if (!may_touch_ball(this)) return false;
  int32_t d = 0;
  if (!touch_difficulty(this, float(spread), d)) return false;
  // His own side's ball: only an accident touches it.
  if (e.last_touch_side == int8_t(side)) {
    // With d = 200 this is one chance in 300, so a harder ball is also less likely to hit a
    // team-mate.
    if (get_random(d + 100) != 0) return false;
    e.raise(8030, int8_t(named_position), int8_t(side));
    e.move_counter -= 300;
    knock_on(this, int8_t(get_random(e.ball_flight) + 1));
    return true;
  }
  int16_t kind = 0;
  int32_t skill = 0;
  choose_touch(this, kind, skill);
  // With strength 300 and d = 100, a draw of 650 gives 450, a clean interception; 400 gives 200, a
  // deflection; 150 gives -50, a plain miss; and 50 gives -150, a miss that may keep him busy.
  const int16_t v = saturate_i16(get_random(std::max(skill, 0)) - strength / 3 - d);
  if (v < -100) {
    add_busy(int8_t(get_random(2)));
    return false;
  }
  if (v < 0) return false;
  const bool hard = strength > get_random(150) + 200;
  int8_t severity = 0;
  if (const uint8_t code = judge_touch(this, kind, severity)) {
    // A pending foul does not end the touch: the code below still decides between interception and
    // deflection. A hard ball is never left pending.
    if (get_random(5) == 0 && !hard) {
      e.set_pending_foul(kind, this, nullptr, 0, code, grid_x, grid_y, 0, severity);
    } else {
      punish_handball_touch(this, kind, code, severity, {false, false, false});
      return true;
    }
  }
  if (v >= 400) {
    clean_interception(this, kind, pass_kind);
    return true;
  }
  const int8_t who = int8_t(named_position), my_side = int8_t(side);
  if (e.get_goalkeeper(side) == this) {
    e.raise(8167, who, my_side);
  } else if (on_goal_line_centre(this) && v > 200) {
    e.raise(8189, who, my_side);
    e.move_counter -= 300;
    knock_on(this, int8_t(get_random(3)));
  } else {
    if (pass_kind == 5)
      e.raise(8069, who, my_side, -1, -1, 5);
    else
      e.raise(8068, who, my_side, -1, -1, pass_kind);
    e.move_counter -= 300;
    knock_on(this, int8_t(get_random(3)));
  }
  match_rating = saturate_i16(match_rating + 20);
  ++interceptions;
  add_busy(int8_t(get_random(2) + 1));
  action = kind;
  return true;
}
