// The man on the ball decides: at a restart he takes the set piece; in open play he scores
// passing, running with the ball, taking his man on and shooting from where he stands, his
// draws, his skills, the men around him, the score and his instructions, spreads the
// scores by his decision draw and carries out the best.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/decision_rules.h"
#include "match/player/match_player.h"
#include "match/player/on_ball.h"
#include "match/player/player_math.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

using namespace on_ball;

// The value left in action carries over to the next decision, which reads it back: after 16 a
// further take-on can be closed off, 17 or 18 lets a run go on as a continuation, and 59 forces
// the shot.
constexpr int16_t ACTION_INTO_SPACE = 9, ACTION_TURN = 15, ACTION_TAKE_ON = 16, ACTION_RUN = 17,
                  ACTION_KEEP_RUNNING = 18, ACTION_THROW_IN = 54, ACTION_CORNER = 52, ACTION_FREE_KICK_PASS = 55,
                  ACTION_HEADER_DUE = 59, ACTION_GOAL_KICK = 90, ACTION_PASS = 108;
constexpr int16_t SHOT_PENALTY = 51, SHOT_DIRECT_FREE_KICK = 53, SHOT_CHOSEN = -1;
constexpr int MODE_RUN_UP = 4;
constexpr int SHOT_MODE_OPEN = 1, SHOT_MODE_PENALTY_RARE = 5, SHOT_MODE_FREE_KICK_RARE = 6;
constexpr int16_t SET_PIECE_MIN_RATING = 2000;
constexpr uint32_t TEAM_FLAG_PUSH_ON = 1024;   // the opponents' team flag that invites runs at them
constexpr uint64_t BIT_RUNS_WITH_BALL = 1ull << 25;
constexpr uint64_t BIT_TAKES_ON = 1ull << 27;
constexpr uint64_t BIT_SHOOTS_FROM_RANGE = 1ull << 29;
constexpr uint64_t BIT_STAYS_WIDE = 1ull << 34;
constexpr int STYLE_ALL_OUT_ATTACK = 5;
// The doubt about a central shot from outside the area, per unit of (blocking + 1) x (D + 1)
// x D^3: at 200 the draw averaged about 20,000 at the area's edge with three men on the
// line, more than any shot score there, so sides all but never tried from range; at 35, once
// passes to feet were received, shots from range scored 3.5 goals a match.
constexpr double LONG_SHOT_DOUBT = 100.0;

// Draws take int ranges; the option scores are wider.
int32_t draw(int64_t n) { return get_random(int32_t(std::clamp<int64_t>(n, -INT32_MAX, INT32_MAX))); }
// NaN becomes 0, and the clamp stays just inside the int64 range (about 9.22e18), because
// converting a double outside that range is undefined in C++.
int64_t whole(double v) {
  if (!(v == v)) return 0;
  return int64_t(std::clamp(v, -9.0e18, 9.0e18));
}
int32_t int_of(double v) { return trunc_int(v); }
bool keeps_goal(const MATCH_PLAYER* p) { return (p->get_position_code() & ROLE_GOALKEEPER) != 0; }
bool is_forward(const MATCH_PLAYER* p) { return (p->get_position_code() & ROLE_FORWARD) != 0; }
bool central(int x) { return x >= 2 && x <= 6; }
bool deep_rows(const MATCH_PLAYER* p) { return p->is_in_own_deep_rows(); }
int8_t goal_row(const MATCH_PLAYER* p) { return p->side == 0 ? 11 : 0; }
bool at_goal_mouth(const MATCH_PLAYER* p) { return p->grid_y == goal_row(p) && p->grid_x >= 3 && p->grid_x <= 5; }
bool can_face_goal(MATCH_PLAYER* p) { return p->can_face_cell(4, goal_row(p), false, 0.0f, 0.0f, nullptr); }
int8_t clamp_row(int y) { return int8_t(std::clamp(y, 0, GRID_ROWS - 1)); }
int8_t clamp_column(int x) { return int8_t(std::clamp(x, 0, GRID_COLUMNS - 1)); }

// A set piece played as a pass: the engine's receiver, or (without one, or one rated too
// low where that matters) the cell the kind aims at.
void play_set_piece_pass(MATCH_PLAYER* p, int16_t kind, bool needs_rating) {
  // choose_pass gets its own copy of the kind, so the pass is still played under the set piece's
  // kind whatever comes back in pass_kind. A receiver rated under 2000 is dropped where
  // needs_rating is set (goal kicks and free kicks); throw-ins and corners keep whoever was found.
  KV3_MATCH_ENGINE& e = *p->engine;
  p->action = kind;
  int16_t pass_kind = kind, rating = 0;
  uint8_t run_onto = 0;
  int8_t tx = -1, ty = -1;
  MATCH_PLAYER* to = e.choose_pass(e.ball_x, e.ball_y, pass_kind, run_onto, tx, ty, rating, kind);
  if (to && needs_rating && rating < SET_PIECE_MIN_RATING) to = nullptr;
  if (!to) {
    run_onto = 0;
    switch (kind) {
      case ACTION_THROW_IN: {
        ty = clamp_row(e.ball_y + (p->side == 0 ? 1 : -1));
        // The throw goes infield from either touchline: with a draw of 3, column 3 from the left
        // line and column 5 from the right.
        tx = int8_t(e.ball_x == 0 ? get_random(4) : 8 - get_random(4));
        break;
      }
      case ACTION_CORNER:
        tx = int8_t(5 - get_random(3));
        ty = goal_row(p);
        break;
      case ACTION_GOAL_KICK:
        tx = int8_t(7 - get_random(7));
        ty = int8_t(p->side == 0 ? 6 + get_random(3) : 5 - get_random(3));
        break;
      default:
        tx = 4;
        // A free kick without a receiver aims at the middle column, two rows short of the line his
        // side attacks. The clamp keeps the row on the grid when that line lies close to an end.
        ty = clamp_row(p->side == 0 ? e.offside_line[0] - 2 : e.offside_line[1] + 2);
        break;
    }
  }
  p->pass_to_player(kind, to, run_onto != 0, tx, ty);
}

// The score is worked out on the copy k, while shoot gets the kind unchanged. A draw of 0 out of
// 100 switches to the rare mode passed in.
void shoot_set_piece(MATCH_PLAYER* p, int16_t kind, int rare_mode) {
  int16_t k = kind, event = 0;
  const int16_t score = p->get_shot_score(k, event);
  const int rare = get_random(100);
  p->shoot(kind, score, event, rare == 0 ? rare_mode : SHOT_MODE_OPEN, p->marker_count, p->markers);
}

// The set piece of a pending restart; false when play goes on in the open.
bool take_set_piece(MATCH_PLAYER* p) {
  KV3_MATCH_ENGINE& e = *p->engine;
  const uint8_t kind = e.restart_kind;
  // The restart is used up before the switch, so even a kick-off, which returns false and goes on
  // as open play, is not found pending at the next decision.
  e.restart_kind = RESTART_NONE;
  switch (kind) {
    case RESTART_THROW_IN: play_set_piece_pass(p, ACTION_THROW_IN, false); return true;
    case RESTART_CORNER: play_set_piece_pass(p, ACTION_CORNER, false); return true;
    case RESTART_GOAL_KICK: play_set_piece_pass(p, ACTION_GOAL_KICK, true); return true;
    case RESTART_PENALTY: shoot_set_piece(p, SHOT_PENALTY, SHOT_MODE_PENALTY_RARE); return true;
    case RESTART_DIRECT_FREE_KICK: {
      const float d = p->distance_to_goal();
      if (p->grid_x >= 2 && p->grid_x <= 6 && d < 4.1f) {
        // The sum is divided as a whole number before it is compared with the distance. With set
        // pieces 15 the draw is from 35: a draw of 10 and a morale draw of 5 give 5, enough from
        // 4.0 cells; a draw of 6 gives 11 / 3 = 3, too little from 3.5, and he passes.
        const int r = get_random(int_of(p->match_attributes[ATTR_SET_PIECES] + 20.0f));
        if (float((r + p->skill_draws[DRAW_MORALE]) / 3) > d) {
          e.free_kick_kind = RESTART_DIRECT_FREE_KICK;
          e.set_piece_source = RESTART_DIRECT_FREE_KICK;
          shoot_set_piece(p, SHOT_DIRECT_FREE_KICK, SHOT_MODE_FREE_KICK_RARE);
          return true;
        }
      }
      play_set_piece_pass(p, ACTION_FREE_KICK_PASS, true);
      return true;
    }
    case RESTART_FREE_KICK: play_set_piece_pass(p, ACTION_FREE_KICK_PASS, true); return true;
    default: return false;   // a kick-off or a dropped ball: open play
  }
}

}  // namespace

int goal_line_shot_bonus(int x, int y, int goal_row) {
  if (y != goal_row || x < 4 || x > 6) return 0;
  return 5000 - 2000 * std::abs(x - 4);
}

// The shot is the starting value and needs no open flag, so it wins even with a negative score
// when the other two are closed or lower. best goes back to the caller to be set against the pass.
int best_of_three(int64_t shoot, int64_t run, int64_t take_on, bool run_open, bool take_on_open, int64_t& best) {
  int choice = OPTION_SHOT;
  best = shoot;
  if (run_open && run > best) choice = OPTION_RUN, best = run;
  if (take_on_open && take_on > best) choice = OPTION_TAKE_ON, best = take_on;
  return choice;
}

// An opponent 1.2 cells away counts as pressure in his own box but not elsewhere in the deep rows.
// A true result does not clear the ball by itself: the caller still makes a draw against the worth
// of the pass.
bool clears_under_pressure(bool in_own_box, bool in_deep_rows, float nearest_opponent) {
  // A clearance belongs to his own end: pressed in the box he attacks he still weighs the
  // shot against the pass.
  return (in_own_box && nearest_opponent <= 1.5f) || (in_deep_rows && nearest_opponent < 1.0f);
}

// A man who has just taken someone on runs, without any draw, so a doubted shot does not lead to
// take-on after take-on. Otherwise, with a = 10 and sd5 = 5, b = 30 gives a take-on and b = 15 a
// run.
int doubted_shot_fallback(int16_t last_action, float dribbling, int sd5) {
  if (last_action == ACTION_TAKE_ON) return OPTION_RUN;
  const int a = get_random(trunc_int(dribbling));
  const int b = get_random(50);
  return a + sd5 < b ? OPTION_TAKE_ON : OPTION_RUN;
}

// Returns true in one case: a run-up that ends in a shot, which is left for the caller to strike.
// Otherwise the move has been carried out here and the result is false. Four running scores are
// built up stage by stage, several stages reading what earlier ones left in PASS, SHOOT or
// freedom, so their order matters, and the early returns skip the comparison altogether.
bool MATCH_PLAYER::decide_on_ball(int mode) {
  KV3_MATCH_ENGINE& e = *engine;
  if (e.restart_kind != RESTART_NONE && take_set_piece(this)) return false;

  const bool run_up = mode == MODE_RUN_UP;
  const uint8_t other = uint8_t(1 - side);
  const int8_t G = goal_row(this);
  const int h = e.ball_height;
  const float D = distance_to_goal();
  const int sd2 = skill_draws[DRAW_DECISIONS], sd5 = skill_draws[DRAW_MORALE], sd6 = skill_draws[DRAW_POSITIONING],
            sd7 = skill_draws[DRAW_CREATIVITY];
  const float dribbling = match_attributes[ATTR_DRIBBLING], finishing = match_attributes[ATTR_FINISHING];
  const float teamwork = match_attributes[ATTR_TEAMWORK], flair = match_attributes[ATTR_FLAIR];
  const float long_shots = match_attributes[ATTR_LONG_SHOTS];
  const bool box = in_attacking_box(this), own_box = in_own_box(this), own_half = is_in_own_half();
  const bool opp_half = !own_half, wide = is_wide(), final_rows = is_in_final_rows(), keeper = keeps_goal(this);
  const uint64_t word = get_instruction_word();
  int64_t PASS = 0, RUN = 0, TAKEON = 0, SHOOT = 0;

  // 1: station.
  int8_t sx = 4, sy = G;
  if (!run_up) {
    e.get_formation_cell(this, sx, sy);
    sx = side_preferred_column(sx);
  }
  // Only distance upfield of the station counts; a man level with it or behind it gets 0. In a
  // run-up the station is the goal centre, which he cannot be beyond, so the later charge on his
  // run vanishes.
  const bool beyond_station = side == 0 ? grid_y > sy : grid_y < sy;
  const float Dst = beyond_station ? distance_to(sx, sy) : 0.0f;

  // 2: surroundings.
  const int ahead = e.count_players_beyond_row(grid_y, side, false);
  const int through = e.is_clear_on_goal(this);
  const float Dnear = e.nearest_player_distance(other, grid_x, grid_y, true);
  const int crowd = e.count_players_near(other, grid_x, grid_y, true);
  MATCH_PLAYER* K = e.get_goalkeeper(other);
  int mine = 0, theirs = 0;
  uint8_t away_lead = 0, aggregate = 0, first_leg = 0;
  e.get_score_state(side, mine, theirs, away_lead, aggregate, first_leg, false);

  // 3: freedom, and the best pass.
  int c = 0, s = 0, blocking = 0;
  MATCH_PLAYER* target = nullptr;
  int16_t pass_kind = -1, pass_rating = 0;
  uint8_t run_onto = 0;
  int8_t px = -1, py = -1;
  if (run_up) {
    freedom = 350;
  } else {
    if (h == -1) {
      freedom = 200;
    } else {
      int16_t pressure = 0;
      c = e.measure_cell_pressure(this, pressure, nullptr);
      s = pressure;
      if (c == 0) {
        // With c at 0, freedom grows with the nearest opponent's distance up to 3.5 cells: 2 cells
        // give 177, and 247 once the 70 below is added.
        freedom = trunc_i16(std::min(Dnear, 3.5f) * 60.0 + 57.0);
      } else {
        s = std::max(s, 0);
        // Pressure counts by its square: c = 2 and s = 10 give -150, so freedom is -112, then -42
        // after the 70. Past -500 a draw replaces the exact value, with -2000 as the floor, so
        // heavy pressure cannot swamp the other scores.
        int64_t v = whole(-(double(c) * s * s * 0.75));
        if (v < -500) v = std::max<int64_t>(draw((v + 500) / 3) - 500, -2000);
        v = std::min<int64_t>(v, 32000);
        freedom = trunc_i16(double(v) * 0.75);
      }
    }
    if (opp_half) blocking = e.walk_run_line(grid_x, grid_y, 4, G);
    target = e.choose_pass(grid_x, grid_y, pass_kind, run_onto, px, py, pass_rating, -1);
    // Pressure and a blocked line to goal both raise the pass. With c = 1, blocking = 1 and a
    // rating of 2000 it scores 6 * 2000 / 5 = 2400 outside the box and 4 * 2000 / 5 = 1600 inside.
    // In a run-up PASS starts at 0 and there is no target.
    PASS = int64_t(c + blocking + (box ? 2 : 4)) * pass_rating / 5;
  }
  freedom = saturate_i16(freedom + 70);
  const bool long_pass = target && (pass_kind == 6 || pass_kind == 7 || pass_kind == 8);

  // 4: a side that pushes up invites a run at it.
  if (e.formations[other].get_team_instructions() & TEAM_FLAG_PUSH_ON) {
    const int r = get_random(5);
    if (sd2 > r && opp_half && !box) {
      // These are plain assignments, which lose nothing because both scores are still 0 here. A
      // PASS of 2400 leaves RUN at 1600 and TAKEON at 800.
      RUN = 4000 - PASS;
      TAKEON = 2000 - PASS / 2;
    }
  }

  // 5: the shot.
  bool blended = false;
  int16_t shot_kind = SHOT_CHOSEN, shot_event = 0, shot_score = 0, blend = 0;
  auto score_shot = [&] {
    shot_kind = SHOT_CHOSEN;
    shot_score = get_shot_score(shot_kind, shot_event);
  };
  if (h == 4) {
    if (D < 1.0f || ((grid_y == 0 || grid_y == 11) && (grid_x == 3 || grid_x == 5)))
      SHOOT = int_of(match_attributes[ATTR_HEADING] * 75.0 + 2500.0 - 400.0 * blocking);
    else
      SHOOT = -5000;
  } else if (D <= 1.5f) {
    // Finishing 15, one blocker and freedom 100 give 1500 + 3000 - 400 + 120 = 4220.
    SHOOT = int_of(finishing * 100.0 + 3000.0 - 400.0 * blocking + 1.2 * freedom);
  } else {
    const int r = sd5 / 7 + get_random(3) + 3;
    // The reach r is 3 plus a small draw and a seventh of the morale draw; from that distance or
    // farther the shot gets a flat -500 and is not rated. If it is chosen all the same, it gets
    // its rating when struck.
    bool no_shot = float(r) <= D;
    if (!no_shot && run_up) no_shot = sd5 <= get_random(50);
    if (no_shot) {
      SHOOT = -500;
    } else {
      score_shot();
      // The two draws share one allowance. At D = 3 and sd2 = 5 it is 225 - 20 = 205; if the first
      // takes 60, the noise is drawn from the remaining 145. A better decision draw shrinks the
      // allowance.
      const int spread = get_random(int_of(75.0 * D - 4.0 * sd2));
      const int noise = get_random(-(spread + int_of(4.0 * sd2 - 75.0 * D)));
      blend = saturate_i16(int(shot_score) + noise);
      blended = true;
      // A positive rating is squared, so good chances pull away: 200 from 2 cells with sd5 = 10
      // and one blocker gives 13333 - 1600 - 700 = 11033. Squaring would lose a minus sign, so
      // ratings of 0 or less are multiplied instead.
      if (shot_score > 0)
        SHOOT = whole(double(int(shot_score) * int(shot_score) / 3) - double(D) * D * 4000.0 / std::max(sd5, 1) -
                      700.0 * blocking);
      else
        SHOOT = int64_t(4 * (sd2 + sd7) + 2) * shot_score;
    }
  }

  // 6: the score.
  if (e.playing_style[side] == STYLE_ALL_OUT_ATTACK) {
    SHOOT += 3000 * (theirs - mine);
    PASS *= 2;
    const int professionalism = person ? person->professionalism : 0;
    if (get_random(2 * (professionalism + 3 * (theirs - mine))) < 1) occasion = saturate_i8(occasion - 1);
  } else if (mine - 2 > theirs) {
    // The first two goals of the lead are free: leading by three takes 3000 off the shot, by four
    // 6000, and the pass is doubled.
    SHOOT += 3000 * (theirs - mine + 2);
    PASS *= 2;
  }

  // 7: through on goal, or one against the keeper.
  bool one_on_one = false;
  if (h < 4 && D > 0.0f) {
    if (through == 2) {
      const int r = get_random(5);
      const int64_t n = int_of(D);
      // The distance is cut to whole cells and cubed, so a long clear run counts far more than a
      // short one, and under one cell adds nothing. Dribbling 10, D = 3.7 and r = 2 give 2 * 50 *
      // 27 = 2700.
      RUN += int64_t(r) * int_of((dribbling * dribbling + 1.0) / 2.0) * n * n * n;
    }
    const GRID_CELL& here = e.cell(grid_x, grid_y);
    if (K && K->grid_x == grid_x && K->grid_y == grid_y && here.count[other] == 1) {
      const int f = get_random(int_of(finishing * 10.0f));
      const int d = get_random(int_of(dribbling * 10.0f));
      // Dribbling is drawn against finishing: at D = 2 the factor is 250, so draws of 120 and 90
      // add 7500 to the run, and the reverse takes 7500 off and favours the shot.
      RUN += whole(double(d - f) * (50.0 * D + 150.0));
      one_on_one = true;
    }
  }

  // 8: time wasting by a side a goal or two up late on.
  bool corner_flag = false;
  if (through == 0 && PASS < 3000 && mode == 0) {
    const int r20 = get_random(20);
    // The draw moves the starting time: with 12 he begins once the minute passes 82. This can end
    // the decision at once with a take-on near the corner, or set corner_flag, which redirects the
    // run later if the run wins.
    if (e.tick / TICKS_PER_MINUTE > r20 + 70 && !box && sd2 > 0 && h < 3) {
      const int a = get_random(person ? person->sportsmanship : 0);
      const int b = get_random(10);
      const int lead = mine - theirs;
      if (a < b && e.keeps_men_behind_ball(side) && (lead == 1 || lead == 2)) {
        if (wide && final_rows) {
          take_on(true);
          action = ACTION_TAKE_ON;
          return false;
        }
        if (opp_half && freedom > -20 && SHOOT < 0) {
          corner_flag = true;
          RUN += 4000;
        }
      }
    }
  }

  // 9
  if (D < 3.0f && SHOOT > 0) TAKEON -= SHOOT / 5;
  // 10
  if (keeper) {
    // This breaks even at flair 20; below that it is a deduction, so flair 12 costs the keeper's
    // run 2000.
    if (sd6 > 0) RUN += int_of(flair * 250.0 - 5000.0);
    if (own_half) SHOOT -= 25000;
  }

  // 11: the keeper he faces.
  if (K && opp_half) {
    if (!(K->get_position_code() & ROLE_GOALKEEPER)) {
      SHOOT += 5000;
    } else if (K->busy_ticks > 0) {
      const int r = get_random(int_of(20.0 * D));
      if (r < sd7 + 5) SHOOT += 1500;
    }
    if (!K->is_in_penalty_area(K->side)) {
      const int r = get_random(int_of(D));
      // Below dribbling 25 the bracket is negative, so subtracting it raises the shot: dribbling
      // 15 gives 1500 - 2500 = -1000 and adds 1000. The two cases below work the same way,
      // breaking even at 25 and 37.5.
      if (r < sd7 + 5) SHOOT -= int_of(dribbling * 100.0 - 2500.0);
    } else if (K->grid_x == 4 && K->grid_y == (K->side == 0 ? 0 : 11)) {
      if (!K->keeper_covers(grid_x, grid_y)) {
        const int r = get_random(int_of(10.0 * D));
        if (r < sd7) SHOOT -= int_of(dribbling * 40.0 - 1000.0);
      }
    } else {
      const int r = get_random(int_of(3.0 * D * D));
      if (r < sd7 + form - 10) {
        SHOOT -= int_of(dribbling * 40.0 - 1500.0);
        if (K->grid_x == grid_x && K->grid_y == grid_y) RUN += int_of((form + dribbling) * 100.0 - 3000.0);
      }
    }
  }

  // 12: a header from range, or the goal line near the centre.
  if (h == 4 && D > 1.0f)
    SHOOT += int_of(-750.0 * D * D);
  else
    SHOOT += goal_line_shot_bonus(grid_x, grid_y, G);

  // 13
  if (!target && ahead == 0) PASS -= 2000;

  // 14: clearing the ball early from the back.
  if (deep_rows(this) && h != -1 && sd2 > 0 && PASS < 4000 - e.tick && e.keeps_men_behind_ball(side)) {
    // The limit of 4000 less the tick falls as the match goes on: at tick 1000 a PASS under 3000
    // lets him clear, and from tick 4000 it takes a negative one.
    pass_into_space(int8_t(h), true);
    return false;
  }
  if (clears_under_pressure(own_box, deep_rows(this), Dnear) && h != -1 && mode == 0) {
    // Two draws compete: an opponent 0.5 away gives a bound of 2500, and a PASS of 500 gives the
    // same, an even contest. Closer pressure favours the clearance, a better pass keeps the ball.
    const int a = get_random(int_of(3000.0 - 1000.0 * Dnear));
    const int b = draw(PASS + 2000);
    if (a > b) {
      pass_into_space(int8_t(h), false);
      return false;
    }
  }

  // 15: the line.
  if ((e.row_offside_margin(side, grid_y) >= 0 || e.is_column_clear_ahead(this, false)) && ahead == 0 && !keeper) {
    // With nobody to beat, the take-on loses its point and the run gains with distance: 3000 at D
    // = 3, and in a run-up another 4500.
    TAKEON -= 5000;
    RUN += int_of(1500.0 * D - 1500.0);
    if (run_up) RUN += int_of(2000.0 * D - 1500.0);
    if (own_half) SHOOT -= 3000;
    if (box) {
      TAKEON -= 1000;
      SHOOT += 1000;
    }
  } else if (box) {
    TAKEON -= 1000;
  } else if (own_box) {
    TAKEON -= 1000;
    RUN -= 1200;
  } else if (own_half && !can_face_goal(this)) {
    RUN -= 100 * (s + 5);
  }

  // 16
  if (keeper || box)
    TAKEON += int_of(500.0 * Dnear - 1200.0);
  else
    RUN += int_of((dribbling - 20.0 + 7.5 * Dnear) * 120.0);
  // 17
  if (opp_half && !is_facing_goal()) RUN += 2000 - PASS;

  // 18: room to run into from the station.
  int8_t tx = sx, ty = sy;
  const bool found = e.choose_move_cell(this, tx, ty, through > 0 ? 3 : 2);
  if (!found) tx = sx, ty = sy;   // no cell: the station stays the target
  bool run_found = found;
  if (found) {
    // A run-up is kept to the three middle columns, in front of the goal.
    if (run_up) tx = int8_t(std::clamp<int>(tx, 3, 5));
    TAKEON -= 3000;
    if (wide && opp_half && !final_rows) {
      RUN += 1000;
      SHOOT -= 500;
    }
    if (final_rows && !box) {
      RUN += 1000;
      SHOOT += 100 * (sd5 - 20);
    }
  } else if (!wide || final_rows) {
    RUN -= 3000;
    if (wide) SHOOT -= 500;
  } else {
    // Midfielders with a left or right role may still go on down the wing without a cell: sd5 = 10
    // costs them 50, where others lose 3000.
    const int16_t code = get_position_code();
    if ((code & (ROLE_MIDFIELDER | ROLE_ATTACKING_MIDFIELDER)) && (code & (SIDE_LEFT | SIDE_RIGHT)))
      RUN += 20 * sd5 - 250;
    else
      RUN -= 3000;
    SHOOT -= 500;
  }

  // 19
  if (central(grid_x) && !box && h != 4) {
    // The doubt climbs steeply with distance: with one blocker the draw is from 4800 at D = 2 and
    // from 21600 at D = 3, against 7500 added for a forward with sd5 = 15.
    const int r = draw(whole((blocking + 1) * (D + 1.0) * D * D * D * LONG_SHOT_DOUBT));
    SHOOT += (is_forward(this) ? 500 : 325) * sd5 - r;
  } else if (box) {
    SHOOT += int_of((sd5 + finishing - teamwork) * (20.0 - 4.0 * D));
  } else if (opp_half) {
    SHOOT -= int_of(300.0 * D - 75.0 * sd5);
  }

  // 20: now and then a man runs at them whatever.
  bool rare_run = get_random(int_of(teamwork)) == 0;
  // More teamwork makes this rarer, and a man who is not a forward must pass a second draw. A rare
  // run also skips the instructions below, so the two long-range bonuses are not both added.
  if (rare_run && !is_forward(this)) rare_run = get_random(4) == 0;
  if (rare_run) {
    if (!(own_half && (sd2 > 0 || sd7 > 0))) RUN += whole(std::pow(double(dribbling), 3)) + (own_box ? 0 : 1000);
    if (box) {
      SHOOT += int_of((20.0 - 4.0 * D) * (sd5 + finishing));
    } else if (D >= 2.0f && D < 4.5f && central(grid_x) && sd5 > 0) {
      const int r = get_random(int_of(long_shots));
      SHOOT += 400 * r + 2 * freedom + 2500;
    }
  }

  // 21: his instructions.
  if (!rare_run && mode == 0) {
    if ((word & BIT_RUNS_WITH_BALL) && !own_box && c < 2 && D >= 2.0f) {
      bool go = true;
      // Under pressure in his own half a better decision draw widens the range and holds him back
      // more often; being farther from goal lets him go more easily.
      if (s > 0 && own_half) go = float(get_random(2 * sd2 + 20)) < D;
      if (go) {
        // With runs 10, freedom 100, PASS 2400, sd5 5, dribbling 12 and teamwork 10 this adds 8000
        // - 2400 + 600 = 6200.
        RUN += whole(10.0 * (30.0 * runs + freedom + 400.0) - double(PASS) + sd5 * dribbling * teamwork);
        if (wide && !final_rows && (word & BIT_STAYS_WIDE)) {
          RUN += 500;
          PASS -= 250;
        }
      }
    }
    if ((word & BIT_TAKES_ON) && opp_half && !is_facing_goal()) TAKEON += 3500;
    if ((word & BIT_SHOOTS_FROM_RANGE) && D >= 2.0f && D < 4.5f) {
      const int r = get_random(int_of(long_shots));
      SHOOT += 400 * r + 2 * freedom;
    }
  }

  // 22: the wrong foot.
  if (h < 2 || (D > 1.41f && h < 4)) {
    int16_t penalty = 0;
    const int f = foot_for(22, grid_x, grid_y, 4, G, D + 1.0f, penalty);
    // A result of 2 is accepted whichever foot is the stronger. Otherwise the shot loses a draw
    // from 300 times the penalty, unless he is through on goal.
    if (f != 2 && f != stronger_foot && through == 0) SHOOT -= get_random(300 * weak_foot_penalty);
  }

  // 23
  if (D < 5.0f) SHOOT -= whole(double(s) * s * s / (10.0 - D));
  if (h == 3) SHOOT -= 2000;
  const int runspace = run_found ? 1 : 0;
  // The charge for having left his station grows with the square of the distance: flair 10 and 2
  // cells beyond it cost (400 - 150) * 4 = 1000. More flair makes straying cheaper.
  RUN += 100 * (runspace - crowd) - whole((400.0 - 15.0 * flair) * Dst * Dst);
  TAKEON += 100 * (runspace - crowd);

  // 24: a confident man goes for it.
  bool went_for_it = false;
  if (D >= 1.0f) {
    // The fourth power keeps this rare for modest draws: at D = 2 the bound is 20000, against 625
    // for sd5 = 5 and 10000 for sd5 = 10.
    const int64_t confidence = int64_t(sd5) * sd5 * sd5 * sd5;
    went_for_it = confidence > get_random(int_of(10000.0 * D));
  }
  if (went_for_it) {
    if (!box && D >= 2.0f && c < 2 && (!own_half || (sd2 == 0 && sd7 == 0)))
      RUN += draw(whole(std::pow(double(dribbling), 3) + 3.0 * freedom + 10000.0 - double(PASS)));
    if (h < 4 && blocking < 2) {
      bool near = D < 5.0f;
      if (!near && D < 7.0f) near = get_random(500) == 0;
      if (near) {
        const int d = get_random(int_of(10.0 * D));
        // The floor of 10 avoids a division by zero and holds the bound to 40000. A d of 25 gives
        // a bound of 16000, so close range, where d is drawn small, brings the biggest boosts.
        SHOOT += get_random(400000 / std::max(d, 10));
      }
    }
    TAKEON -= 10000;
  } else if (!box) {
    // A man with good decisions runs at booked opponents in his cell, with a separate draw added
    // for each of them.
    const int a = get_random(int_of(30.0 * sd2));
    const int b = get_random(200);
    if (a > b) {
      const GRID_CELL& here = e.cell(grid_x, grid_y);
      for (int i = 0; i < here.count[other]; ++i)
        if (here.players[other][i] && here.players[other][i]->bookings > 0)
          RUN += get_random(int_of(125.0 * dribbling + 100.0 * form));
    }
  }

  // 25: what holding on to the ball costs.
  int64_t hold = 200 * h * h * h + int_of(0.2 * (10000.0 - condition)) - 10 * freedom - 100 * space;
  if (long_pass && PASS > 0)
    hold += PASS;
  else if (wide && D < 5.0f && (word & BIT_STAYS_WIDE))
    RUN += 6000;
  // A promising shot makes running on costlier, so he does not carry the ball away from his
  // chance. Alone against the keeper this is left out, since rounding him is a real option.
  if (!one_on_one && SHOOT > 2000 && freedom > -50) hold += draw(SHOOT);
  if (sd2 == 0) hold = draw(hold);
  if (own_half) hold = std::max<int64_t>(hold, 0);
  RUN -= hold;

  // 26: at the byline.
  if (wide && h < 3 && grid_y == G) {
    if (long_pass) {
      PASS += 1500;
      if (word & BIT_STAYS_WIDE) PASS += 1500;
    } else if (get_random(10) != 0) {
      pass_into_space(int8_t(h), false);
      return false;
    }
  }

  // 27: the spread.
  for (int64_t* score : {&PASS, &RUN, &TAKEON, &SHOOT}) *score += get_random(50 * (20 - sd2));

  // 28: the choice; ties go to the shot, then the run, then the take-on.
  const bool ball_at_feet = h != 4 && h != -1;
  // From the centre of the goal line there is nowhere further to run, so the run is closed there.
  const bool run_open = ball_at_feet && !(grid_x == 4 && grid_y == G);
  // A take-on needs someone ahead in his column, and after a take-on it is closed once the side's
  // count reaches 12, which ends an endless chain of them.
  const bool take_on_open = ball_at_feet && !e.is_column_clear_ahead(this, true) &&
                            !(action == ACTION_TAKE_ON && e.take_on_count[side] >= 12);
  int64_t best = 0;
  int choice = best_of_three(SHOOT, RUN, TAKEON, run_open, take_on_open, best);
  bool checks_on_shot = true;
  // This choice ignores the scores and skips the shot checks, though the later checks on header
  // and run-up still apply.
  if (action != ACTION_TAKE_ON && h == -1) {
    choice = OPTION_TAKE_ON;
    checks_on_shot = false;
  } else if (PASS > best && mode == 0) {
    if (target) {
      choice = OPTION_PASS;
    } else if ((ahead > 0 && !final_rows) || h == 4) {
      action = ACTION_INTO_SPACE;
      pass_into_space(int8_t(h), false);
      return false;
    } else {
      // With nobody to pass to and nobody worth a ball into space he keeps it; after a take-on
      // another is less likely, a draw from 10 instead of 2.
      choice = get_random(action == ACTION_TAKE_ON ? 10 : 2) == 0 ? OPTION_TAKE_ON : OPTION_RUN;
    }
  }

  // 29: checks on the shot.
  if (checks_on_shot && choice == OPTION_SHOT) {
    if (!is_facing_goal()) {
      bool keep = h == 3 || h == 4;
      // Facing away from goal, a shot survives only with the ball at height 3 or 4, within 2.5
      // cells and with a good morale draw; otherwise it becomes a run.
      if (keep) keep = sd5 > get_random(10) && D < 2.5f;
      if (!keep) choice = OPTION_RUN;
    }
    if (choice == OPTION_SHOT && (h == -1 || (h == 4 && D >= 2.0f))) choice = OPTION_PASS;
    if (choice == OPTION_SHOT) {
      bool doubt = own_half;
      if (!doubt && wide) doubt = sd5 < get_random(120);
      if (doubt && !run_up) {
        if (target) {
          choice = OPTION_PASS;
        } else if (h >= 3 || Dnear <= 1.5f) {
          action = ACTION_INTO_SPACE;
          pass_into_space(int8_t(h), false);
          return false;
        } else {
          choice = doubted_shot_fallback(action, dribbling, sd5);
        }
      }
    }
  }

  // 30: checks on the run.
  if (choice == OPTION_RUN && (h == 4 || h == -1)) choice = OPTION_PASS;
  if (action == ACTION_HEADER_DUE) choice = OPTION_SHOT;
  if (run_up && (choice == OPTION_PASS || choice == OPTION_TAKE_ON || (choice == OPTION_RUN && !run_found)))
    choice = OPTION_SHOT;

  // 31: carrying it out.
  auto good_control = [&] {
    // The test reads the previous action, so this has to be called before action is overwritten by
    // the new one.
    if (e.first_touch && action != ACTION_HEADER_DUE && h == 0) {
      raise_one(&e, 8004, this);
      match_rating = saturate_i16(match_rating + 25);
    }
  };
  switch (choice) {
    case OPTION_PASS:
      if (target) {
        action = ACTION_PASS;
        pass_to_player(pass_kind, target, run_onto != 0, px, py);
      } else {
        action = ACTION_INTO_SPACE;
        pass_into_space(int8_t(h), false);
      }
      return false;
    case OPTION_TAKE_ON:
      take_on(false);
      action = ACTION_TAKE_ON;
      return false;
    case OPTION_SHOT: {
      if (run_up) return true;
      good_control();
      // The shot is rated again as it is struck: the draw that made it worth weighing does
      // not also decide how good it is.
      score_shot();
      // A rating of 200 as he strikes and a blend of 150 give 175. Halving each before adding
      // keeps the sum within int16.
      const int16_t score = blended ? int16_t(shot_score / 2 + blend / 2) : shot_score;
      const int shot_mode = e.review_pending_foul();
      shoot(shot_kind, score, shot_event, shot_mode, marker_count, markers);
      return false;
    }
    case OPTION_RUN: {
      if (corner_flag) {
        // He heads for the corner on his station's side, or either one from the middle. Marking
        // the run as found keeps him from crossing or taking a man on instead.
        tx = sx > 4 ? 8 : sx < 4 ? 0 : (get_random(2) == 0 ? 8 : 0);
        ty = G;
        run_found = true;
      }
      if (!at_goal_mouth(this)) {
        if (!can_face_goal(this) && (!run_found || run_up)) {
          // With no way to face goal and no cell to run to, he spends the move turning on the
          // spot, towards a point three rows upfield: from row 5, row 8 for side 0 and row 2 for
          // side 1.
          const int row = side == 0 ? (grid_y >= 9 ? 11 : grid_y + 3) : (grid_y <= 3 ? 0 : grid_y - 3);
          set_facing(grid_x, grid_y, grid_x, int8_t(row));
          move_to(grid_x, grid_y, ACTION_TURN);
          action = ACTION_TURN;
          return false;
        }
        // Lacking both a cell and any morale draw, he does not run: he plays the ball in if the
        // draw or a cross target favours it, else he takes his man on.
        if (!run_found && mode == 0 && sd5 == 0) {
          const bool cross = get_random(10) == 0 || e.is_cross_target(this, 4, G);
          if (cross) {
            action = ACTION_INTO_SPACE;
            pass_into_space(int8_t(h), false);
          } else {
            take_on(false);
            action = ACTION_TAKE_ON;
          }
          return false;
        }
      }
      tx = clamp_column(tx);
      ty = clamp_row(ty);
      // He looks midway between the target and the goal, so the run leaves him ready to shoot:
      // side 0 running to column 6, row 8 faces column 5, row 10.
      if (side == 0 && tx >= grid_x)
        set_facing(grid_x, grid_y, int8_t((tx + 4) / 2), int8_t((ty + 12) / 2));
      else if (side == 1 && tx <= grid_x)
        set_facing(grid_x, grid_y, int8_t((tx + 4) / 2), int8_t(ty / 2));
      else
        set_facing(grid_x, grid_y, tx, ty);
      good_control();
      // A run already under way returns here, so the passer below is credited at the start of the
      // run and not again on every further step.
      if (action == ACTION_RUN || action == ACTION_KEEP_RUNNING) {
        move_to(tx, ty, ACTION_KEEP_RUNNING, through > 0, mode);
        action = ACTION_KEEP_RUNNING;
        return false;
      }
      MATCH_PLAYER* passer = e.previous_passer;
      if (through > 0 && e.last_receiver == this && passer && freedom > -100 && passer->action != ACTION_CORNER &&
          passer->action != ACTION_FREE_KICK_PASS) {
        passer->key_passes = uint8_t(std::min(255, passer->key_passes + 1));
        // Freedom is part of the credit: 247 gives 82 + 275 = 357, while -90 gives 245. Corners
        // and free kicks earn nothing here, and the key pass count stops at 255 so that it cannot
        // wrap to 0.
        passer->match_rating = saturate_i16(passer->match_rating + freedom / 3 + 275);
        e.move_counter += 275;
      }
      move_to(tx, ty, ACTION_RUN, through > 0, mode);
      action = ACTION_RUN;
      return false;
    }
    default:
      fatal_failure(__FILE__, __LINE__, "MATCH_PLAYER::decide_on_ball() - unknown option");
  }
}
