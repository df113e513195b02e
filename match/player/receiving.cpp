// Receiving a pass: the receiver turns, takes the ball on the ground, at medium height or
// in the air (or handles it), the nearest opponent contests it with the referee judging
// both ways, and a receiver who keeps it plays on at once.
#include <algorithm>
#include <cmath>

#include "database/database.h"
#include "database/nation.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/on_ball.h"
#include "match/player/player_math.h"
#include "platform/textutil.h"

namespace {

using namespace on_ball;

// The CONTROL_ values serve twice: as the action stored on the player and as the index into
// action_skills when his touch is rated. HEADER_WON is only stored as an action here, so it needs
// no skill entry of its own.
constexpr int16_t CONTROL_HANDBALL = 37, CONTROL_CUSHION = 12, CONTROL_HEADER = 21, CONTROL_LEAP = 46,
                  CONTROL_VOLLEY = 59, CONTROL_GROUND = 13, HEADER_WON = 123;
constexpr int8_t TEMPER_GROUP = 8;

bool on_goal_mouth(const MATCH_PLAYER* p) {
  return p->grid_x >= 3 && p->grid_x <= 5 && p->grid_y == (p->side == 0 ? 11 : 0);
}
bool faces_goal(MATCH_PLAYER* p) { return on_goal_mouth(p) || p->can_face_cell(4, p->side == 0 ? 11 : 0, false, 0, 0, nullptr); }
// At most 1.0 from the middle of his own goal line, or goal-side of his last man.
bool covering(const MATCH_PLAYER* x) {
  return x->distance_to(4, x->side == 0 ? 0 : 11) <= 1.0f || x->engine->is_last_man(x);
}
// Action skills are recomputed only when change_form returns true, so a step that it refuses costs
// nothing further.
void form_step(MATCH_PLAYER* p, int step) {
  if (p->change_form(step)) p->compute_action_skills(0);
}
void wind_up_on_ball(MATCH_PLAYER* p) {
  // The draw has to fall below -10 for anything to happen, so the feeling must itself be well into
  // the negative.
  if (in_attacking_box(p) || get_random(p->feeling_for_opponent) >= -10) return;
  const int temper = p->person ? p->person->temperament : 0;
  // Agitation grows by a twentieth but is lifted at least to a floor set by temperament, and is
  // capped at 100. With temperament 10 the floor is 30: agitation 20 gives max(21, 30) = 30, while
  // 40 gives 42. Without a person record the floor is 50.
  p->agitation = std::min(100.0f, std::max(p->agitation * 1.05f, float((25 - temper) * 2)));
  p->engine->raise(8477, -1, int8_t(1 - p->side));
}

}  // namespace

// Rates the touch as q, lets the referee judge a handball, then weighs q against the nearest
// opponent's strength. It returns early when a handball or foul is punished at once or when the
// opponent wins the ball; otherwise the receiver takes the ball and may play his next turn inside
// this same call.
void MATCH_PLAYER::receive_pass(int16_t value, int8_t origin_x, int8_t origin_y) {
  KV3_MATCH_ENGINE* e = engine;
  // An origin_x of -1 asks for the ball's own cell as the origin; origin_y is then overwritten
  // whatever it held.
  if (origin_x == -1) origin_x = e->ball_x, origin_y = e->ball_y;
  int32_t v_pass = value;
  // 1
  const float v = distance_to(4, side == 0 ? 11 : 0);
  int h = e->ball_height;
  const int64_t worn = 10000 - int64_t(int16_t(trunc_int(condition)));
  // Fatigue grows with the square of lost condition: at 7500, worn is 2500 and the bound of the
  // draw is 2500 * 2500 / 50000 = 125; at full condition it is 0.
  const int fatigue = get_random(int32_t(std::min<int64_t>(worn * worn / 50000, INT32_MAX)));
  // 2: a ball from behind him costs most to turn to.
  int a = std::abs(facing - e->ball_direction);
  // The difference is folded so that 350 against 10 degrees gives 20, not 340. A small angle means
  // he faces the way the ball is travelling, so it reaches him from behind.
  if (a > 180) a = 360 - a;
  // Higher balls divide by less and so cost more, and the floor of 1 keeps the divisor positive
  // from height 5 up. On the ground at 60 degrees, cost is 2 * 120 / 5 = 48 and turn is (11 - 6) *
  // 48 = 240; at 180 degrees both are 0.
  const int cost = 2 * (180 - a) / std::max(1, 5 - h);
  const int turn = a < 90 ? (11 - a / 10) * cost : 2 * cost;
  // 3
  const int f = e->ball_flight - 1;
  // The loss is cubic in flight: a flight of 1 costs nothing, 2 costs 20 and 3 costs 160. The
  // value can go below zero and still enters the final sum.
  v_pass -= 20 * f * f * f;
  if (f != 0) {
    if (e->pitch_condition == 2) v_pass -= (get_random(3) + 1) * f;
    else if (e->pitch_condition == 32) v_pass -= (get_random(8) + 3) * f;
  }
  // 4
  if (a <= 90) {
    if (skill_draws[DRAW_ANTICIPATION] * skill_draws[DRAW_AGILITY] > get_random(200) || v < 2.0f ||
        e->is_column_clear_ahead(this, false)) {
      // The target is three rows towards the opposing goal, held on the grid: side 0 on row 9
      // looks at row 11. The turning cost was fixed from his earlier facing, so this turn does not
      // make the touch cheaper.
      const int row = side == 0 ? std::min(grid_y + 3, 11) : std::max(grid_y - 3, 0);
      set_facing(grid_x, grid_y, 4, int8_t(row));
    } else if (h < 4) {
      set_facing(grid_x, grid_y, origin_x, origin_y);
    }
  }
  // 5
  const bool keeper_at_home = e->is_goalkeeper(this) && in_own_box(this);
  const int sportsmanship = person ? person->sportsmanship : 0;
  int16_t k;
  int32_t r = -1;
  bool cushion = false;
  // A larger bound makes the handball rarer. Sportsmanship 10 inside his own box gives 2000 + 500
  // + 100 = 2600, against 100 for a man with no person record outside it. A goalkeeper in his own
  // box skips the draw.
  if (!keeper_at_home && get_random(200 * sportsmanship + 500 * in_own_box(this) + 100) == 0) {
    k = CONTROL_HANDBALL;
  } else if (h >= 4) {
    if (!in_attacking_box(this) && v_pass > 7 * (20 - skill_draws[DRAW_AGILITY]) && e->is_lane_clear(side, grid_x, grid_y)) {
      k = CONTROL_CUSHION;
      r = action_skills[CONTROL_CUSHION] + 10 * (skill_draws[DRAW_AGILITY] - 20);
      // Bringing a high ball down changes both the engine's height and the local copy. The later
      // tests for height 4 then treat the contest as a tackle and not as a header.
      e->ball_height = 2;
      h = 2;
      cushion = true;
    } else {
      const int b = uint8_t(trunc_int(((agitation * 0.01 + 0.75) * composure + 5) * 0.5));
      const int leap = get_random(b);
      // Bookings and his own box widen the opposing draw and so favour the plain header: one
      // booking inside the box gives 80 + 1500 + 70 = 1650. Agitation works the other way by
      // raising b.
      k = leap > get_random(80 * bookings + 1500 * in_own_box(this) + 70) ? CONTROL_LEAP : CONTROL_HEADER;
    }
  } else if (h == 2 || h == 3) {
    k = CONTROL_CUSHION;
    if (faces_goal(this) && v < 1.41f && get_random(action_skills[CONTROL_VOLLEY]) > get_random(action_skills[CONTROL_CUSHION])) {
      const int touch = get_random(trunc_int(match_attributes[ATTR_FINISHING]));
      if (touch >= get_random(5)) k = CONTROL_VOLLEY;
    }
  } else {
    k = CONTROL_GROUND;
  }
  if (r == -1) r = action_skills[k];
  // 6
  const int got = get_random(r);
  const int tired = get_random(fatigue);
  const int turned = get_random(turn);
  // The touch is skill less tiredness and turning, plus a draw on the pass. Draws of 180, 20, 60
  // and 90 give 180 - 20 - 60 + 90 = 190. Each of the first three is drawn in its own statement,
  // which fixes their order.
  const int q = got - tired - turned + get_random(v_pass);
  tire(-1.0f, k);
  // 7
  uint8_t decision = 0;
  int8_t severity = 0;
  e->ref_judge_handball(this, k, decision, severity);
  if (decision != 0) {
    // The bound is 2 on the goal's centre cell and 22 at distance 4, so leaving the offence
    // pending is likelier near goal. A pending offence lets the contest below go ahead; a punished
    // one ends the reception.
    if (get_random(trunc_int(5.0 * v + 2)) == 0) {
      e->set_pending_foul(k, this, nullptr, 0, decision, grid_x, grid_y, HANDBALL_FOUL_TYPE, severity);
    } else {
      punish_control_offence(k, decision, severity);
      return;
    }
  }
  // 8
  MATCH_PLAYER* held = e->ball_holder;
  // He stands as holder only while the challenge and injury risk are worked out. The former holder
  // is put back before anything is decided, since the calls below may still give the ball to
  // someone else.
  e->ball_holder = this;
  ON_BALL_CHALLENGE c;
  c.attack_kind = k;
  c.challenger = e->get_opposition_challenge(this, side, k, c.carrier_ticks, c.challenger_ticks, c.strength, c.kind,
                                             c.flag, false);
  e->injury_risk(this, k, c.challenger, c.kind, c.challenger == nullptr);
  e->ball_holder = held;
  MATCH_PLAYER* x = c.challenger;
  const int strength = x ? c.strength : 0;
  if (x) {
    // 9
    bool counter = true;
    // The challenger's foul is looked at when he is at least level, or by a one-off draw when he
    // is beaten. A foul left pending clears counter, so the receiver is not judged as well in the
    // same contest.
    if (strength >= q || get_random(5) == 0) {
      int8_t type = 0, sev = 0;
      uint8_t upset = 0;
      const uint8_t d = e->ref_judge_challenge(x, this, c.kind, -1, type, sev, upset);
      if (e->live && in_own_box(x) && (is_reckless(c.kind) || upset || get_random(x->feeling_for_opponent) < -10) &&
          get_random(3) != 0)
        raise_one(e, 8552, x);
      if (d != 0) {
        if (get_random(30) == 0) {
          e->set_pending_foul(c.kind, x, this, 0, d, grid_x, grid_y, type, sev);
          counter = false;
        } else {
          fouled_on_ball(c, d, type, sev, upset != 0);
          return;
        }
      }
    }
    // 10
    if (counter && (q > strength || get_random(5) == 0)) {
      // The roles are swapped for the receiver's own foul: he becomes the challenger with his
      // control kind, and fouled_on_ball is called on the opponent as the man fouled.
      ON_BALL_CHALLENGE back;
      back.challenger = this;
      back.attack_kind = -1;
      back.kind = k;
      int8_t type = 0, sev = 0;
      uint8_t upset = 0;
      const uint8_t d = e->ref_judge_challenge(this, x, k, -1, type, sev, upset);
      if (e->live && in_own_box(this) && (is_reckless(k) || upset || get_random(x->feeling_for_opponent) < -10) &&
          get_random(3) != 0)
        raise_one(e, 8552, this);
      if (d != 0) {
        if (get_random(10) == 0) {
          e->set_pending_foul(k, this, x, 0, d, x->grid_x, x->grid_y, type, sev);
        } else {
          x->fouled_on_ball(back, d, type, sev, upset != 0);
          return;
        }
      }
    }
    const int16_t code = x->get_position_code();
    x->action = c.kind;
    // Below a header, the attempt itself counts as a tackle and lowers the rating, won or lost.
    // Winning is credited separately in contest_won_by.
    if (h != 4) {
      x->tackles = uint8_t(x->tackles + 1);
      const bool midfield_wide = (code & CODE_MIDFIELD_ROLES) && (code & CODE_WIDE_SIDES);
      x->match_rating = saturate_i16(x->match_rating - (midfield_wide ? 59 : 70));
    }
    // A tie goes to the challenger, so q must be strictly greater than strength for the receiver
    // to keep the ball.
    if (q <= strength) {
      contest_won_by(c, q, h);
      return;
    }
  }
  // 11: taking the ball ends the pass, so whom it was meant for is read first.
  const bool meant_for_him = e->receiver == this;
  take_ball();
  match_rating = saturate_i16(match_rating + 4);
  action = k;
  e->move_counter += q * 2 / 11;
  e->ball_flag += q * 2 / 11;
  if (x) x->add_busy(c.challenger_ticks);
  // The margin must pass 200 before it adds space: q 500 against 150 gives +150, while an
  // uncontested 190 gives -10.
  const int move = q - strength - 200;
  if (h == 4 && x) {
    int16_t id;
    const int lift = get_random(6);
    if (float(lift) + match_attributes[ATTR_JUMPING] + 3.0f < x->match_attributes[ATTR_JUMPING]) id = 8548;
    else if (e->is_goalkeeper(x) && get_random(5) != 0) id = 8527;
    else id = 8029;
    raise_pair(e, id, this, x);
    action = HEADER_WON;
    x->headers = uint8_t(x->headers + 1);
    x->match_rating = saturate_i16(x->match_rating - (e->is_goalkeeper(x) ? 600 : 10));
    match_rating = saturate_i16(match_rating + 40);
    headers = uint8_t(headers + 1);
    headers_won = uint8_t(headers_won + 1);
    if (covering(x) && faces_goal(this)) {
      key_headers = uint8_t(key_headers + 1);
      match_rating = saturate_i16(match_rating + 300);
      if (get_random(30 * x->form + 70) == 0) form_step(x, get_random(2));
    }
  } else if (cushion) {
    raise_one(e, 8558, this);
    space = int16_t(std::clamp(space + move, -200, 200));
  } else if (meant_for_him && h < 2 && !((grid_y == 0 || grid_y == 11) && (grid_x < 3 || grid_x > 5))) {
    raise_one(e, 8007, this);
    space = int16_t(std::clamp(space + move, -200, 200));
  }
  // A cushioned ball has height 2 by now and the other branch needs a height below 2, so the
  // margin is added to space at most once.
  if (h == 4) space = int16_t(std::clamp(space + move, -200, 200));
  // The two draws in their stated order, whatever the compiler.
  const int settle = h == 4 ? 0 : get_random(space);
  const int hurry = h == 4 ? 0 : get_random(200);
  if (h == 4) {
    take_turn();
  } else if (settle >= hurry) {
    // The first-touch mark and the counters are set before take_turn so that the turn runs with
    // them in place. If the draw fails he keeps the ball but does not act in this call.
    e->first_touch = 1;
    e->move_counter += 100;
    e->ball_flag += 100;
    take_turn();
  }
  wind_up_on_ball(this);
}

// Needs a challenger in c, and receive_pass calls it only with quality no greater than strength,
// so the margin is not negative. It hands over the ball, then settles where it lies and how both
// men are rated.
void MATCH_PLAYER::contest_won_by(const ON_BALL_CHALLENGE& c, int quality, int h) {
  KV3_MATCH_ENGINE* e = engine;
  MATCH_PLAYER* x = c.challenger;
  const int strength = c.strength;
  // This branch raises events only: no decision is made, and the challenger still goes on to take
  // the ball. It also bypasses the win_ball_cleanly test, whose failure would return before any
  // credit is given.
  if (in_own_box(x) && (is_reckless(c.kind) || get_random(x->feeling_for_opponent) < -10) && get_random(2) == 0) {
    raise_pair(e, challenge_foul_event(c.kind), x, this);
    const int r = get_random(50);
    e->raise(r == 1 ? 8426 : r >= 6 ? 8424 : 8427, -1, int8_t(side));
  } else if (c.kind == 1) {
    if (!x->win_ball_cleanly(int16_t(std::clamp(strength - quality, -32768, 32767)))) return;
  }
  const int8_t px = grid_x, py = grid_y;
  x->take_ball();
  x->space = int16_t(std::clamp(strength - quality - 200, -200, 200));
  // Space is at most 200, so the limits 400 and 250 make the ball run loose whatever the margin,
  // unless its height is 4 or -1. With 100, a margin of 300 or more keeps it: 300 - 200 = 100 is
  // not below 100.
  const int hold = c.kind == 19 ? 400 : (c.kind == 33 || c.kind == 45) ? 250 : 100;
  bool loose = false;
  if (x->space < hold && e->ball_height != 4 && e->ball_height != -1) {
    e->loose_ball(px, py, 1, int8_t(1 - side), false, true, nullptr);
    // If the loose ball has led to a restart, loose stays false and the winner gets the full 200.
    // Otherwise each quickness test he passes lowers the bound of his wait by one, from 3 down to
    // 1.
    if (e->restart_kind == RESTART_NONE) {
      const int quick_9 = get_random(10) < x->skill_draws[DRAW_REACH];
      const int quick_8 = get_random(10) < x->skill_draws[DRAW_AGILITY];
      x->busy_ticks = int8_t(get_random(3 - quick_9 - quick_8));
      loose = true;
    }
  } else {
    if (e->ball_height >= 0 && e->ball_height <= 3) e->ball_height = 0;
    const int8_t row = x->side == 0 && e->ball_height != -1 ? int8_t(std::min(py + 3, 11)) : int8_t(std::max(py - 3, 0));
    x->set_facing(px, py, 4, row);
  }
  add_busy(c.carrier_ticks);
  const int b = loose ? 120 : 200;
  x->match_rating = saturate_i16(x->match_rating + b);
  if (h != 4) {
    x->tackles_won = uint8_t(x->tackles_won + 1);
    // With the 70 taken off for the attempt, a tackle that keeps the ball brings a man of the
    // defensive line -70 + 200 + 200 = 330, and a central midfielder -70 + 200 + 400 = 530.
    x->match_rating = saturate_i16(x->match_rating + ((x->get_position_code() & CODE_DEFENSIVE_LINE) ? b : 2 * b));
  } else {
    x->match_rating = saturate_i16(x->match_rating + 40);
    x->action = HEADER_WON;
    x->headers = uint8_t(x->headers + 1);
    x->headers_won = uint8_t(x->headers_won + 1);
    match_rating = saturate_i16(match_rating - 10);
    headers = uint8_t(headers + 1);
  }
  if (covering(x) && faces_goal(this)) {
    if (h != 4) x->key_tackles = uint8_t(x->key_tackles + 1);
    else x->key_headers = uint8_t(x->key_headers + 1);
    x->match_rating = saturate_i16(x->match_rating + 300);
    if (get_random(30 * x->form + 70) == 0) form_step(x, get_random(h != 4 ? 3 : 2));
  }
  if (loose && get_random(7) == 0) raise_one(e, 8001, x);
}

// Fixes the restart first, then takes the ball from whoever holds it and places it at the
// offender's cell, and only then raises the penalty, card and free-kick events. The holder may be
// another player, because receive_pass has not yet given this man the ball.
void MATCH_PLAYER::punish_control_offence(int16_t kind, uint8_t decision, int8_t severity) {
  KV3_MATCH_ENGINE* e = engine;
  const int8_t other = int8_t(1 - side);
  float weight = 0;
  e->ref_punish_handball(this, decision, kind, severity, false, weight);
  raise_one(e, 8168, this);
  int16_t card = 0;
  switch (decision) {
    case CARD_BOOKING: card = 8185; break;
    case CARD_SECOND_BOOKING: card = 8183; break;
    case CARD_RED: card = 8184; break;
    case CARD_PROFESSIONAL_HANDBALL: card = 8181; break;
    default: card = severity > get_random(7) + 2 ? 8458 : 0; break;
  }
  bool free_kick_event = false, penalty = false;
  // This is tested before the box, so a light foul gives a free kick even inside the offender's
  // own area.
  if (decision == CARD_LIGHT_FOUL) {
    e->restart_kind = RESTART_FREE_KICK;
    free_kick_event = true;
  } else if (in_own_box(this)) {
    if (!card) {
      const int r = get_random(4);
      if (r == 0) e->raise(8425, -1, other);
      else if (r == 1) e->raise(8428, -1, other);
    }
    penalty = true;
    e->restart_kind = RESTART_PENALTY;
    match_rating = saturate_i16(match_rating - 500);
    const int pressure = person ? person->pressure : 0;
    if (get_random(pressure) == 0) form_step(this, -get_random(10));
  } else {
    e->restart_kind = RESTART_DIRECT_FREE_KICK;
    free_kick_event = true;
  }
  if (e->ball_holder) e->ball_holder->release_ball();
  e->ball_holder = nullptr;
  e->set_ball_cell(grid_x, grid_y);
  e->possession_side = other;
  if (penalty) e->raise(8058, -1, other);
  // The range test relies on the order of the CARD_ values: any value placed between these two
  // would count as a sending-off. Event 8458 also fills card but comes from the default case, so
  // it does not remove the player.
  const bool sent_off = decision >= CARD_SECOND_BOOKING && decision <= CARD_PROFESSIONAL_HANDBALL;
  if (card) {
    if (get_random(4) == 0) {
      const int sa = get_random(severity);
      const int sb = get_random(20);
      const NATION* nation = nation_of(e->match_managers[side].club);
      if (sa > sb && nation && nation->name_group == TEMPER_GROUP) e->raise(8437, -1, 0);
      raise_one(e, 8457, this);
    }
    raise_one(e, card, this);
    if (sent_off) e->player_leaves_pitch(this, false);
  }
  if (free_kick_event) e->raise(8057, -1, other);
  if (!is_reckless(kind) && get_random(9) == 0) {
    e->raise(8415, -1, int8_t(side));
    if (get_random(3) == 0) e->raise(8416, -1, int8_t(side));
    if ((sent_off || penalty) && get_random(2) == 0) e->raise(8409, -1, int8_t(side));
    // The weight was filled in by ref_punish_handball at the top, so that call has to come before
    // this one.
    e->scale_side_pressure(side, weight);
    protest_decision(severity);
  }
  match_rating = saturate_i16(match_rating - 25);
}
