// A shot's working values and its outcome class.
#include "match/player/shot_rules.h"

#include <algorithm>
#include <initializer_list>

#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/player_math.h"
#include "platform/failure.h"
#include "platform/textutil.h"

// Adding 2.5 before cutting down to a multiple of 5 rounds to the nearest five: distance 2.2 gives
// 22.3, then 22, then 20; distance 2.5 gives 25.
int shot_yards(float goal_distance) { return trunc_int(9.0 * goal_distance + 2.5) / 5 * 5; }

int shot_height_class(int kind) { return kind == 3 || kind == 57 ? 5 : 6; }

int16_t shot_threshold(int kind) { return kind == 51 ? PENALTY_THRESHOLD : SHOT_THRESHOLD; }

// Gives 0 or 1, fixed for some kinds and drawn for the rest. The result picks between paired
// outcome codes, and the keeper's save value is asked for with the same choice.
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

// The score must be strictly above the threshold for 1, 14 or 15. Below that, the shortfall picks
// the code: with a threshold of 200, 100 gives 5 to 7, 150 gives 8 or 9, 180 gives 10 or 11, and
// 190 or 200 gives 12 or 13.
int shot_outcome_class(int16_t score, int16_t threshold, int aim) {
  if (score > threshold) {
    if (get_random(score) < 10) return aim ? 15 : 14;
    return 1;
  }
  // Tested before the shortfall, so a score under 10 lands in 2 to 4 however low the threshold is.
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
  // A negative value is divided, so a large factor softens a loss instead of deepening it. For
  // kind 23, 300 becomes 450 but -150 becomes -100.
  v = v >= 0 ? v * factor : v / factor;
  return trunc_int(v);
}

int shot_miss_cost(int16_t placement, int16_t score) {
  // Missing from a good position with a poor score costs most: placement 100 with score 200 costs
  // 140, with score 60 it reaches the cap of 200, and placement 0 with score 300 costs nothing.
  const int w = placement - score + 240;
  return w < 0 ? 0 : w > 200 ? 200 : w;
}

// ---- The shot itself ----

namespace {

void shot_raise(KV3_MATCH_ENGINE& e, int16_t id, const MATCH_PLAYER* p, const MATCH_PLAYER* second = nullptr,
                      int32_t value = 0) {
  e.raise(id, int8_t(p->named_position), int8_t(p->side), second ? int8_t(second->named_position) : int8_t(-1),
          second ? int8_t(second->side) : int8_t(-1), value);
}

void shot_raise_side(KV3_MATCH_ENGINE& e, int16_t id, uint8_t side, int32_t value = 0) {
  e.raise(id, -1, int8_t(side), -1, -1, value);
}

void shot_credit(MATCH_PLAYER* p, int amount) { p->match_rating = saturate_i16(p->match_rating + amount); }

bool shot_on_grid(int x, int y) { return x >= 0 && x < GRID_COLUMNS && y >= 0 && y < GRID_ROWS; }

}  // namespace

// Stops at the first id that try_event_once accepts, so the later ids in the list are not tried
// and stay available for another occasion.
bool raise_first_story(MATCH_PLAYER& p, std::initializer_list<int16_t> ids) {
  for (int16_t id : ids)
    if (p.try_event_once(id)) {
      shot_raise(*p.engine, id, &p);
      return true;
    }
  return false;
}

// Returns true only when the shot, or the retake that replaces it, ends as a goal. Mode 1 is the
// one that counts in the player's figures; 5 and 6 ask for a retake after a miss, and a foul or
// offside left pending switches the shot to mode 2.
bool MATCH_PLAYER::shoot(int16_t kind_in, int16_t score_in, int16_t event_in, int mode, int marker_count_in,
                         MATCH_PLAYER** marker_list) {
  KV3_MATCH_ENGINE& e = *engine;
  const int8_t kind = int8_t(kind_in);
  int16_t score = score_in;
  int16_t event = event_in;
  // 1: what a retake restores.
  const int32_t saved_build_up = e.move_counter, saved_danger = e.danger_counter;
  const int16_t saved_placement = shot_placement;
  const int8_t saved_x = grid_x, saved_y = grid_y;
  const int8_t goal_row = side == 0 ? 11 : 0;
  const float dgoal = distance_to_goal();
  const int yards = shot_yards(dgoal);
  const int height_class = shot_height_class(kind);
  const int16_t threshold = shot_threshold(kind);
  // Read before the passer's 275 is added below, so the pass that made the shot cannot lift it
  // over the limit here. The miss commentary is also given a fresh reading of the counter.
  const bool build_up = e.move_counter >= 1680;
  const bool penalty = kind == 51;

  // 2: the foot he must use.
  int16_t foot_penalty = 0;
  int foot = foot_for(kind, grid_x, grid_y, 4, goal_row, dgoal + 1.0f, foot_penalty);
  // Half of the penalty comes off placement for certain, while score loses only a draw on it: a
  // penalty of 40 takes 20 from placement.
  shot_placement = saturate_i16(shot_placement - foot_penalty / 2);
  score = int16_t(score - get_random(foot_penalty));

  // 3: the pass that made it.
  bool assisted = false;
  MATCH_PLAYER* passer = e.previous_passer;
  if (e.pass_receiver == this && passer && action != 17 && action != 18 && (freedom > -100 || score > 100) &&
      mode == 1) {
    // A passer whose action is 52 or 55 gets no key pass or credit, yet the shot still counts as
    // assisted. Otherwise freedom 90 is worth 90 / 3 + 225 = 255 to him.
    if (passer->action != 52 && passer->action != 55) {
      passer->key_passes = uint8_t(passer->key_passes + 1);
      shot_credit(passer, freedom / 3 + 225);
      e.move_counter += 275;
    }
    assisted = true;
  }

  // 4: the keeper he faces; a side without one is a fault of the frame.
  MATCH_PLAYER* keeper = e.get_goalkeeper(uint8_t(1 - side));
  if (!keeper) fatal_failure(__FILE__, __LINE__, "MATCH_PLAYER::shoot() - no goalkeeper");
  const bool keeper_in_goal = keeper->engine && e.get_position_code(keeper) == ROLE_GOALKEEPER;
  const int aim = shot_aim(kind);
  int8_t state = 0;
  bool deceived = false;
  int16_t save = keeper->get_save_value(grid_x, grid_y, aim != 0, kind, state, deceived);
  // A save value from 261 to 375 is good and from 376 up is great; a deceived keeper gets neither
  // whatever his value.
  const bool great = !deceived && save >= 376;
  const bool good = !deceived && save >= 261 && save < 376;

  // 5: a challenge before the shot is struck.
  // The run-up of a 35-yard attempt is challenged too: its foul gives the penalty below.
  if (e.ball_height != 4 && kind != 51 && kind != 53) {
    ON_BALL_CHALLENGE c;
    c.attack_kind = 109;
    c.challenger = e.get_opposition_challenge(this, side, 109, c.carrier_ticks, c.challenger_ticks, c.strength,
                                              c.kind, c.flag, false);
    if (c.challenger) {
      e.injury_risk(c.challenger, c.kind, this, 109, false);
      int8_t type = 0, severity = 0;
      uint8_t upset = 0;
      uint8_t decision = CARD_NONE;
      if (c.strength >= space) decision = e.ref_judge_challenge(c.challenger, this, c.kind, 109, type, severity, upset);
      if (decision != CARD_NONE) {
        // In mode 4 the foul turns the attempt into a penalty by calling shoot again with kind 51.
        // That kind skips this whole challenge block, so the call cannot repeat itself here.
        if (mode == 4) {
          shot_raise_side(e, 8058, side);
          int16_t penalty_kind = 51, penalty_event = 0;
          const int16_t penalty_score = get_shot_score(penalty_kind, penalty_event);
          return shoot(51, penalty_score, penalty_event, 4, 0, nullptr);
        }
        // Leaving the foul pending lets the shot go on, but in mode 2, so it adds nothing to the
        // player's shot figures.
        if (get_random(50) == 0 && !c.flag) {
          e.set_pending_foul(c.kind, c.challenger, this, 0, decision, grid_x, grid_y, type, severity);
          mode = 2;
        } else {
          fouled_on_ball(c, decision, type, severity, upset != 0);
          return false;
        }
      } else if (c.strength >= score) {
        // The challenge is weighed against the strike itself: the defender has got in the
        // way of the shot, which a match's figures count as a blocked shot.
        if (mode == 1) shots_blocked = uint8_t(shots_blocked + 1);
        // The shot ends before it has been announced, so no shot event is raised for it.
        settle_challenge(c, CARD_NONE, type, severity, upset != 0);
        return false;
      } else {
        c.challenger->add_busy(c.challenger_ticks);
      }
    }
  }

  // 6-8: the shot is announced.
  if (kind != 51 && kind != 53 && kind != 3 && kind != 57 && mode != 4) {
    // These action numbers are the CONTROL_ values that receive_pass stores, so the event marks a
    // shot taken straight from receiving the ball. It depends on action not having been set to 109
    // yet.
    if (is_in_penalty_area(1 - side) && marker_count_in == 0 &&
        (action == 12 || action == 13 || action == 21 || action == 37 || action == 46 || action == 59))
      shot_raise(e, 8003, this);
    else if (get_random(10) == 0 && yards >= 20 && yards <= 35 && !is_in_penalty_area(1 - side) && grid_x >= 3 &&
             grid_x <= 5)
      shot_raise(e, 8545, this, nullptr, yards);
  }
  // Foot 2 means that no foot is mentioned: the event table below is consulted only for 0 and 1. A
  // shot with the stronger foot mostly goes unremarked.
  if (foot == stronger_foot && get_random(10) != 0) foot = 2;
  if ((kind == 26 || kind == 27) && keeper_in_goal) {
    if (state == 4 && table_distance(keeper->grid_x - grid_x, keeper->grid_y - grid_y) > 1.5f) {
      shot_raise(e, 8160, this, keeper);
      shot_raise(e, event, this);
    } else {
      static constexpr int16_t swaps[][2] = {{8073, 8074}, {8075, 8076}, {8099, 8100},
                                             {8101, 8102}, {8113, 8114}, {8115, 8116}};
      // Each event is replaced by its partner that also names the keeper. No replacement appears
      // as a first entry further down, so one pass cannot swap an event twice.
      for (const auto& s : swaps)
        if (event == s[0]) event = s[1];
      shot_raise(e, event, this, keeper);
    }
    // Clearing state here means the later steps for a keeper caught out, with their rating loss
    // and extra score, do not apply to these shots.
    state = 0;
  } else {
    if (foot == 0 || foot == 1) {
      static constexpr int16_t feet[][3] = {
          {8070, 8071, 8072}, {8078, 8079, 8080}, {8083, 8084, 8085}, {8086, 8087, 8088}, {8089, 8090, 8091}};
      // Each row holds the plain event, then the one for foot 0, then the one for foot 1: 8083
      // struck with foot 1 becomes 8085.
      for (const auto& f : feet)
        if (event == f[0]) event = f[1 + foot];
    }
    shot_raise(e, event, this);
  }
  // 9
  action = 109;

  // 10: an offside behind the shot.
  if (kind != 51 && kind != 53 && mode == 1) {
    if (MATCH_PLAYER* off = e.ref_judge_offside(side, grid_y, goal_row, this)) {
      // The offside is seldom given on the spot. Otherwise it stays pending and the shot is played
      // out in mode 2.
      if (get_random(500) == 0) {
        shot_raise(e, 8056, off);
        e.side_stats[side].offsides = uint8_t(e.side_stats[side].offsides + 1);
        off->offsides = uint8_t(off->offsides + 1);
        release_ball();
        e.ball_holder = nullptr;
        e.set_ball_cell(off->grid_x, off->grid_y);
        e.restart_kind = RESTART_FREE_KICK;
        e.possession_side = int8_t(1 - side);
        return false;
      }
      e.set_pending_foul(109, off, nullptr, 0, 8, off->grid_x, off->grid_y, 0, 0);
      mode = 2;
    }
  }

  // 11: the ball leaves his foot.
  e.possession_side = -1;
  e.first_touch = 0;
  // Freedom is cleared as the ball leaves, so the value he shot with is kept for the finish and
  // the commentary.
  const int16_t old_freedom = freedom;
  freedom = 0;
  space = 0;

  // 12-13: the way to goal.
  int path = 0;
  MATCH_PLAYER* deflector = nullptr;
  if (!penalty && mode != 4) {
    // The walk gets a score of at least 0. Its result steers the rest: 0 is a clear path, 1 a
    // block that stops the ball and 2 a deflection that lets it travel on. A restart set on the
    // way ends the shot at once.
    path = e.walk_shot_line(this, score < 0 ? int16_t(0) : score);
    deflector = path ? e.last_blocker : nullptr;
    if (e.restart_kind != RESTART_NONE) return false;
  }
  if (e.ball_holder == this) {
    release_ball();
    e.ball_holder = nullptr;
  }
  if (path == 2 && deflector) {
    shot_raise(e, height_class == 5 ? 8148 : 8147, deflector, nullptr, height_class);
    // The loss is drawn first, in its own statement, to fix the order. A deflection can help or
    // ruin the shot: 300 with a gain of 400 and a loss of 900 becomes -200.
    const int lose = get_random(2000);
    score = int16_t(score + get_random(1000) - lose);
    shot_placement = 0;
  }

  // 14-15: where it goes, and what it counts.
  const int outcome = shot_outcome_class(score, threshold, aim);
  const bool on_target = shot_on_target(outcome);
  if (mode == 1) {
    if (penalty) penalties_taken = uint8_t(penalties_taken + 1);
    // A deflector standing in the centre cell of either goal row does not turn the attempt into a
    // blocked one, so it still counts as the player's own shot.
    const bool counts = penalty || !deflector || (deflector->grid_x == 4 && (deflector->grid_y == 0 || deflector->grid_y == 11));
    // A blocked shot is no shot of his (his marking and rating read those), but the side's
    // statistics count it, as a match's figures do, and on target when it still is.
    if (!counts) {
      shots_blocked = uint8_t(shots_blocked + 1);
      if (on_target) blocked_on_target = uint8_t(blocked_on_target + 1);
    }
    if (counts) {
      shots = uint8_t(shots + 1);
      shot_credit(this, penalty ? -1000 : -150);
      if (on_target) {
        shots_on_target = uint8_t(shots_on_target + 1);
        int gain = penalty ? 400 : 220;
        // From open play, outcome 1 nets -150 + 220 = 70 at this step, while any other on-target
        // outcome nets -150 + 110 = -40.
        if (outcome != 1) gain /= 2;
        shot_credit(this, gain);
      }
    }
    if (!on_target) {
      const int w = shot_miss_cost(shot_placement, score);
      shot_credit(this, -w);
      const int n = person ? person->pressure : 0;
      // The form step follows the cost: 140 / 50 gives -2, the cap of 200 gives -4, and a cost
      // under 50 asks for a step of 0.
      if (get_random(n) == 0 && change_form(-(w / 50))) compute_action_skills(0);
    }
  }

  // 16: a block that keeps the ball in play leaves it loose where it stopped.
  if (path == 1) {
    if (!shot_on_grid(e.ball_x, e.ball_y)) e.ball_out_of_play(int8_t(1 - side));
    // A stopped ball ends the shot here even when its outcome was on target; the figures above
    // have already been counted.
    e.rebound = 1;
    return false;
  }
  // 17
  e.set_ball_cell(4, goal_row);
  // 18: a long shot hangs in the air long enough for the others to move.
  if (yards > 25 + get_random(15)) {
    const int8_t height = e.ball_height;
    // The height is 5 only while the others take their turns, and is then put back for the finish.
    // The keeper is among those who may move, so his position can differ from the one used for the
    // save value.
    e.ball_height = 5;
    for (auto& team : e.players)
      for (MATCH_PLAYER& q : team)
        if (&q != this && q.position_slot >= 0 && q.position_slot < PITCH_PLACES && q.busy_ticks == 0) q.take_turn();
    e.ball_height = height;
  }

  // 19: a keeper caught out.
  if (state != 0) {
    if (mode == 1 && keeper_in_goal) {
      shot_credit(keeper, -800);
      const int n = keeper->person ? keeper->person->pressure : 0;
      if (get_random(20 * n + 10) == 0 && keeper->change_form(-get_random(3))) keeper->compute_action_skills(0);
    }
    // The outcome is already fixed, so this rise does not change it; it feeds the danger value and
    // the on-target finish.
    score = int16_t(score + 190);
    if (side == 0 ? grid_x > keeper->grid_x : grid_x < keeper->grid_x) score = int16_t(score + get_random(400));
  }
  // 20
  if (deflector == keeper) save = 0;
  if (kind == 57) add_busy(2);
  // 21
  e.danger_counter += shot_danger(kind, save, score, shot_placement, deceived);

  // Puts back the counters, placement, cell and ball, then shoots again with the original score
  // and event. The new attempt runs in mode 1, so it counts in the figures and a miss does not
  // lead to another retake.
  auto retake = [&]() {
    e.move_counter = saved_build_up;
    e.danger_counter = saved_danger;
    shot_raise(e, 8439, this);
    shot_placement = saved_placement;
    place_in_cell(saved_x, saved_y);
    take_ball();
    return shoot(kind, score_in, event_in, 1, 0, nullptr);
  };

  // 22: on target.
  if (on_target) {
    // The fields are filled by position, so this order must match the declaration of SHOT_CONTEXT.
    const SHOT_CONTEXT ctx{keeper, save,      state,    deceived, great,       good,            mode,
                           kind,   path,      outcome,  build_up, yards,       height_class,    deflector,
                           assisted, dgoal,   old_freedom, marker_count_in, marker_list};
    const int ended = finish_on_target(*this, ctx, score);
    if (ended == SHOT_RETAKE) return retake();
    return ended == SHOT_GOAL;
  }

  // 23: a deflected miss goes behind for a corner.
  if (path == 2) {
    shot_raise(e, height_class == 5 ? 8067 : 8066, this, nullptr, height_class);
    if (penalty && mode == 1) shot_raise(e, 8142, this);
    e.set_ball_cell(4, side == 0 ? 12 : -1);
    // The retake is checked before the corner is set up; otherwise the new shot would begin with a
    // corner restart already standing.
    if (mode == 5 || mode == 6) return retake();
    e.possession_side = int8_t(side);
    e.ball_holder = nullptr;
    e.restart_kind = RESTART_CORNER;
    shot_raise_side(e, 8053, side);
    return false;
  }

  // 24: an undeflected miss.
  if (mode == 3 || mode == 4) {
    shot_raise_side(e, 8200, side);
    if (mode == 4) shot_raise_side(e, 8564, side);
  }
  if (penalty) {
    shot_raise(e, 8142, this);
    const int id = (outcome == 2 || outcome == 5 || outcome == 8)   ? 8486
                   : (outcome == 10 || outcome == 12)               ? 8484
                   : (outcome == 11 || outcome == 13)               ? 8483
                                                                    : 8485;
    shot_raise(e, int16_t(id), this, nullptr, height_class);
    if (id == 8486 || id == 8485) raise_first_story(*this, {8606, 8625, 8626, 8631});
  } else {
    // Indexed by outcome, so 14 and 15 must have left through the on-target branch above. Outcome
    // 3 has a 0 here because its event depends on the height class and is chosen below.
    static constexpr int16_t miss_events[14] = {0, 0, 8127, 0, 8130, 8131, 8132,
                                                8133, 8134, 8135, 8136, 8137, 8138, 8139};
    if (outcome >= 8 && kind != 58 && !deceived && get_random(50) == 0 && state == 0 && keeper_in_goal)
      shot_raise(e, 8406, keeper);
    const int16_t id = outcome == 3 ? int16_t(height_class == 5 ? 8129 : 8128) : miss_events[outcome];
    shot_raise(e, id, this, nullptr, outcome == 3 ? height_class : 0);
    if (outcome >= 2 && outcome <= 4) raise_first_story(*this, {8606, 8625, 8626, 8631});
  }
  // In modes 3 and 4 the miss ends the matter: no loose ball, goal-line restart or miss commentary
  // follows.
  if (mode == 3 || mode == 4) return false;
  if (mode == 5 || mode == 6) return retake();
  // These are the narrowest misses, less than 15 short of the threshold. The ball stays in play as
  // a loose rebound instead of going behind.
  if (outcome == 12 || outcome == 13) {
    if (build_up && path == 0)
      shot_raise_side(e, 8224, side);
    else if (path == 0 && yards >= 25 && shot_placement < 50)
      shot_raise(e, 8094, this, nullptr, yards);
    if (deceived && state == 0 && keeper_in_goal) shot_raise(e, 8405, keeper);
    e.loose_ball(e.ball_x, e.ball_y, 2, int8_t(side), true, !penalty, this);
    if (keeper_in_goal) keeper->add_busy(int8_t(get_random(3)));
    e.rebound = 1;
    return false;
  }
  const bool set_piece = e.set_piece_source == 5 || e.set_piece_source == 6 || e.set_piece_source == 7;
  MATCH_PLAYER* fooled = deceived && state == 0 && keeper_in_goal && !set_piece ? keeper : nullptr;
  miss_commentary(*this, outcome, kind, old_freedom, marker_count_in, marker_list, build_up && path == 0,
                  e.move_counter > 1680, fooled);
  // The ball is put one row beyond the goal line before ball_out_of_play is called.
  e.set_ball_cell(4, side == 0 ? 12 : -1);
  e.ball_out_of_play(int8_t(side));
  return false;
}

bool marker_lines(MATCH_PLAYER& p, int kind, int16_t old_freedom, int marker_count, MATCH_PLAYER** markers) {
  KV3_MATCH_ENGINE& e = *p.engine;
  const int n = std::clamp(marker_count, 0, MAX_MARKERS);
  // Returns false when nothing was said, which lets the caller raise another line instead. The
  // bound n * n + 4 grows from 5 for one marker to 13 for three, so silence becomes rarer in a
  // crowd.
  if (old_freedom >= -135 || kind == 58 || n == 0 || !markers || get_random(n * n + 4) == 0) return false;
  if (n == 1 || (n == 2 && get_random(2) == 0))
    shot_raise(e, 8532, &p, markers[0]);
  else if (n == 2)
    shot_raise(e, 8533, markers[0], markers[1]);
  else
    shot_raise(e, 8498, &p);
  // Besides the line about the shooter, each marker may raise one story of his own; empty entries
  // are skipped.
  for (int i = 0; i < n; ++i)
    if (markers[i]) raise_first_story(*markers[i], {8607, 8608, 8624, 8627, 8628, 8629});
  return true;
}

void miss_commentary(MATCH_PLAYER& p, int outcome, int kind, int16_t old_freedom, int marker_count,
                     MATCH_PLAYER** markers, bool build_up_clear, bool long_build_up, MATCH_PLAYER* fooled_keeper) {
  KV3_MATCH_ENGINE& e = *p.engine;
  const bool penalty = kind == 51;
  if (penalty) {
    if (outcome <= 4) {
      raise_first_story(p, {8609});
      raise_first_story(p, {8610});
    }
    return;
  }
  const int n = std::clamp(marker_count, 0, MAX_MARKERS);
  // The lambda hides the function of the same name, so the leading :: is needed to reach it. It
  // passes on the clamped marker count.
  auto marker_lines = [&]() { return ::marker_lines(p, kind, old_freedom, n, markers); };
  auto chance_line = [&]() {
    // Integer division makes this true from tick 561, since 561 / 11 = 51 while 560 / 11 is still
    // 50.
    if (p.goals == 2 && e.tick / 11 > 50)
      shot_raise(e, 8159, &p, nullptr, 2);
    else
      shot_raise(e, 8158, &p, nullptr, p.goals);
    raise_first_story(p, {8606, 8625, 8626, 8631});
  };
  if (outcome <= 4) {
    if (build_up_clear) {
      shot_raise(e, 8222, &p);
    } else if (long_build_up) {
      if (!marker_lines()) {
        if (kind == 58 && old_freedom >= -135 && n == 0) shot_raise(e, 8602, &p);
        shot_raise(e, 8223, &p);
      }
    } else if (p.shot_placement > 350) {
      chance_line();
    } else if (p.shot_placement > 250) {
      shot_raise(e, 8158, &p, nullptr, p.goals);
      raise_first_story(p, {8606, 8625, 8626, 8631});
    } else {
      marker_lines();
    }
    // Two separate calls let both stories be raised for one miss; a single list would stop at the
    // first one accepted.
    raise_first_story(p, {8609});
    raise_first_story(p, {8610});
    return;
  }
  if (build_up_clear) {
    shot_raise(e, 8222, &p);
    marker_lines();
  } else if (long_build_up) {
    if (!marker_lines()) shot_raise(e, 8223, &p);
  } else if (p.shot_placement > (kind == 58 ? 175 : 350)) {
    // Kind 58 reaches the chance line from a placement above 175 instead of 350, and the milder
    // line for 250 is closed to it.
    chance_line();
  } else if (kind != 58 && p.shot_placement > 250) {
    shot_raise(e, 8157, &p);
    raise_first_story(p, {8606, 8625, 8626, 8631});
  } else {
    // The fooled keeper is mentioned only when neither the build-up nor the placement has claimed
    // the commentary.
    if (fooled_keeper) shot_raise(e, 8405, fooled_keeper);
    marker_lines();
  }
}
