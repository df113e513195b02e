// The challenge that beats the player on the ball: whatever he was doing, one sequence
// decides between a foul (free kick or penalty, card, reactions) and a fair tackle that
// wins the ball for the challenger, who may lose it again at once.
#include <algorithm>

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

// Settles a challenge that has beaten the man on the ball; the methods run on the carrier, and
// c.challenger is the man who tackled him. The referee's verdict comes first, then either the foul
// path sets the restart, places the ball and deals with cards, or the fair path hands the ball
// over and tests whether it breaks loose. The engine holds the shared state, such as ball holder,
// ball cell, possession side and restart kind, and later steps read what earlier ones set there.
constexpr int8_t kTemperNameGroup = 8;


// The fair challenge's commentary, 0 none; kinds 21 and 46 tell a header won in the air.
int16_t tackle_event(int16_t kind, const MATCH_PLAYER* x, const MATCH_PLAYER* p) {
  switch (kind) {
    case 19: case 33: case 45: return 8034;
    case 34: case 44: return 8528;
    case 41: return 8033;
    case 42: case 43: return 8036;
    case 21: case 46: {
      const int draw = get_random(6);
      // The jumping gap must beat 3 plus a draw of 0 to 5: with 10 against 15, draws 0 and 1 give
      // 8548 and the rest 8029, while a gap of 3 or less can never give 8548.
      return float(draw) + x->match_attributes[ATTR_JUMPING] + 3.0f < p->match_attributes[ATTR_JUMPING] ? 8548 : 8029;
    }
    default: return 0;
  }
}

// Zero means no commentary, which fouled_on_ball also reads as no card. Decisions not listed can
// still give 8458 when the severity beats a draw of 2 to 8: severity 5 does so for three draws in
// seven, severity 2 never.
int16_t card_event(uint8_t decision, int8_t severity) {
  switch (decision) {
    case CARD_BOOKING: return 8185;
    case CARD_SECOND_BOOKING: return 8183;
    case CARD_RED: return 8184;
    case CARD_PROFESSIONAL_FOUL: return 8182;
    default: return severity > get_random(7) + 2 ? 8458 : 0;
  }
}

bool sends_off(uint8_t decision) { return decision >= CARD_SECOND_BOOKING && decision <= CARD_PROFESSIONAL_HANDBALL; }

// The challenger's claim that it was fair, in his own box.
bool appeals(const MATCH_PLAYER* x, int16_t kind, bool upset) {
  // The draw is made only when the first two tests fail. settle_challenge calls this at two
  // points, so on feeling alone the answers may differ within one challenge.
  return is_reckless(kind) || upset || get_random(x->feeling_for_opponent) < -10;
}

}  // namespace

using namespace on_ball;

int16_t challenge_foul_event(int16_t kind) {
  switch (kind) {
    case 1: return 8177;
    case 12: return 8180;
    case 19: case 33: return 8174;
    case 21: return 8176;
    case 34: return 8178;
    case 41: return 8175;
    case 42: return 8171;
    case 43: return 8172;
    case 44: return 8173;
    case 45: return 8170;
    case 46: return 8179;
    default: return 8169;
  }
}

CHALLENGE_RESULT MATCH_PLAYER::lose_challenge(const ON_BALL_CHALLENGE& c) {
  KV3_MATCH_ENGINE* e = engine;
  MATCH_PLAYER* x = c.challenger;
  // 1
  int8_t type = 0, severity = 0;
  uint8_t upset = 0;
  const uint8_t decision = e->ref_judge_challenge(x, this, c.kind, c.attack_kind, type, severity, upset);
  return settle_challenge(c, decision, type, severity, upset != 0);
}

// The verdict is passed in because take_on asks the referee before it knows whether it will come
// here; asking again would put a second judgement on the same challenge. c.challenger must not be
// null.
CHALLENGE_RESULT MATCH_PLAYER::settle_challenge(const ON_BALL_CHALLENGE& c, uint8_t decision, int8_t type,
                                                int8_t severity, bool upset) {
  KV3_MATCH_ENGINE* e = engine;
  MATCH_PLAYER* x = c.challenger;
  // 2
  if (e->live && in_own_box(x) && appeals(x, c.kind, upset) && get_random(3) != 0) raise_one(e, 8552, x);
  // 3-4: a foul held for advantage is played on as a fair challenge.
  bool fair = decision == CARD_NONE;
  if (!fair && get_random(10) == 0 && !c.flag) {
    e->set_pending_foul(c.kind, x, this, 0, decision, grid_x, grid_y, type, severity);
    fair = true;
  }
  if (!fair) {
    fouled_on_ball(c, decision, type, severity, upset);
    return CHALLENGE_FOUL;
  }

  // 14
  const bool follow_up = upset && (in_attacking_box(this) || c.flag);
  // 16: the appeal or the tackle's commentary; a keeper's kind 1 must hold the ball first.
  if (in_own_box(x) && appeals(x, c.kind, upset) && get_random(2) == 0) {
    raise_pair(e, challenge_foul_event(c.kind), x, this);
    const int r = get_random(50);
    e->raise(r == 1 ? 8426 : r >= 6 ? 8424 : 8427, -1, int8_t(side));
    // A refusal returns before the tackle is counted or rated and before take_ball, though the
    // commentary above has already gone out.
    if (c.kind == 1 && !x->win_ball_cleanly(int16_t(c.strength - 200))) return CHALLENGE_REFUSED;
  } else if (c.kind == 1) {
    if (!x->win_ball_cleanly(int16_t(c.strength - 200))) return CHALLENGE_REFUSED;
  } else if (const int16_t id = tackle_event(c.kind, x, this)) {
    raise_pair(e, id, x, this);
  }
  // 15
  const int16_t code = x->get_position_code();
  x->action = c.kind;
  x->tackles = uint8_t(x->tackles + 1);
  const bool midfield_wide = (code & CODE_MIDFIELD_ROLES) && (code & CODE_WIDE_SIDES);
  // The attempt is charged first and the win credited further down: a defensive-line man who keeps
  // the ball nets 200 - 70 = 130, a wide midfielder 400 - 59 = 341.
  x->match_rating = saturate_i16(x->match_rating - (midfield_wide ? 59 : 70));
  // 17: taking the ball clears the loser's freedom, which the key-tackle test reads.
  const int16_t had_freedom = freedom;
  const int8_t px = grid_x, py = grid_y;
  x->take_ball();
  x->space = int16_t(std::clamp(c.strength - 400, -200, 200));
  // 18
  const int hold = c.kind == 19 ? 400 : (c.kind == 33 || c.kind == 45) ? 250 : 100;
  bool loose = false;
  if (x->space < hold && e->ball_height != 4 && e->ball_height != -1) {
    e->loose_ball(px, py, 1, int8_t(1 - side), false, true, nullptr);
    // The knocked-on ball may itself have led to a restart. Then loose stays false, so the credit
    // and the result are those of a ball kept.
    if (e->restart_kind == RESTART_NONE) {
      const int quick_9 = get_random(10) < x->skill_draws[DRAW_REACH];
      const int quick_8 = get_random(10) < x->skill_draws[DRAW_AGILITY];
      x->busy_ticks = int8_t(get_random(3 - quick_9 - quick_8));
      loose = true;
    } else if (follow_up) {
      retaliate();
    }
  } else {
    // 19
    if (e->ball_height >= 0 && e->ball_height <= 3) e->ball_height = 0;
    const int8_t row = x->side == 0 && e->ball_height != -1 ? int8_t(std::min(py + 3, 11)) : int8_t(std::max(py - 3, 0));
    x->set_facing(px, py, 4, row);
  }
  // 20
  x->tackles_won = uint8_t(x->tackles_won + 1);
  const int credit = (code & CODE_DEFENSIVE_LINE) ? (loose ? 120 : 200) : (loose ? 240 : 400);
  x->match_rating = saturate_i16(x->match_rating + credit);
  // 21
  add_busy(c.carrier_ticks);
  const int8_t own_goal_row = x->side == 0 ? 0 : 11;
  const bool near_goal = x->distance_to(4, own_goal_row) <= 1.0f;
  if ((near_goal || e->is_last_man(x)) && had_freedom > 0) x->key_tackles = uint8_t(x->key_tackles + 1);
  // 22
  if (loose && get_random(7) == 0) raise_one(e, 8001, x);
  return loose ? CHALLENGE_BROKE_LOOSE : CHALLENGE_WON;
}

void MATCH_PLAYER::fouled_on_ball(const ON_BALL_CHALLENGE& c, uint8_t decision, int8_t type, int8_t severity,
                                  bool upset) {
  KV3_MATCH_ENGINE* e = engine;
  MATCH_PLAYER* x = c.challenger;
  // 5
  float weight = 0;
  e->ref_punish_foul(x, this, decision, type, severity, c.flag != 0, weight);
  raise_pair(e, challenge_foul_event(c.kind), x, this);
  // 6
  const int16_t card = card_event(decision, severity);
  // 7-8: a foul in the box he attacks is a penalty whatever the card, unless indirect.
  int16_t restart_event = 8057;
  if (decision == CARD_LIGHT_FOUL) {
    e->restart_kind = RESTART_FREE_KICK;
  } else if (in_attacking_box(this)) {
    if (!card) {
      const int r = get_random(4);
      if (r == 0) e->raise(8425, -1, int8_t(x->side));
      else if (r == 1) e->raise(8428, -1, int8_t(x->side));
    }
    restart_event = 8058;
    e->restart_kind = RESTART_PENALTY;
    e->penalty_winner = this;
    x->match_rating = saturate_i16(x->match_rating - 500);
    const int pressure = x->person ? x->person->pressure : 0;
    if (get_random(pressure) == 0 && x->change_form(-get_random(10))) x->compute_action_skills(0);
  } else {
    e->restart_kind = RESTART_DIRECT_FREE_KICK;
  }
  // 9
  if (e->ball_holder) e->ball_holder->release_ball();
  e->ball_holder = nullptr;
  e->set_ball_cell(grid_x, grid_y);
  e->possession_side = int8_t(side);
  if (restart_event == 8058) e->raise(8058, -1, int8_t(side));
  // 10
  if (card) {
    if (get_random(4) == 0) {
      const int a = get_random(severity);
      const int b = get_random(20);
      const NATION* nation = nation_of(e->match_managers[x->side].club);
      if (a > b && nation && nation->name_group == kTemperNameGroup) e->raise(8437, -1, 0);
      raise_one(e, 8457, x);
    }
    raise_one(e, card, x);
    // Tests the decision and not card, since card can be non-zero for a foul that drew none of the
    // listed cards.
    if (sends_off(decision)) e->player_leaves_pitch(x, false);
  }
  // 11
  if (restart_event == 8057) e->raise(8057, -1, int8_t(side));
  // 12
  if (!is_reckless(c.kind)) {
    const bool heavy = sends_off(decision) || restart_event == 8058;
    if (upset) {
      raise_one(e, 8413, this);
      if (heavy && get_random(2) == 0) e->raise(8409, -1, int8_t(x->side));
    } else if (get_random(9) == 0) {
      e->raise(8415, -1, int8_t(x->side));
      if (get_random(3) == 0) e->raise(8416, -1, int8_t(x->side));
      if (heavy && get_random(2) == 0) e->raise(8409, -1, int8_t(x->side));
    }
    e->spread_pressure(x, weight);
    x->protest_decision(type);
  }
  // 13
  x->match_rating = saturate_i16(x->match_rating - 25);
}
