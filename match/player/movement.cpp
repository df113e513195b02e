// Movement on the grid: a walk with its look-around and fatigue, or a run with the ball
// against the opponent who challenges it; stepping back; the condition movement costs.
#include <algorithm>
#include <cassert>
#include <cstdio>

#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/on_ball.h"
#include "match/player/player_math.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

using namespace on_ball;

constexpr const char* kMoveSource = "match_pl";
constexpr int16_t RUN_PAST = 15, RUN_INTO_SPACE = 17, RUN_AT_PACE = 18;
constexpr int16_t MOVE_FORCED = 256;        // moves even when he already stands on the target
constexpr int16_t LOOKING_AROUND = 111;     // stood still to look for the target cell
constexpr int MODE_SURE_FOOTED = 4;
// Every move raises busy_ticks first and a marker needs them below 2 to react, so a chain of
// woken markers wakes each player at most twice.
constexpr int MAX_MARKER_CHAIN = 2 * SIDES * SQUAD_PLACES;
int marker_chain_depth = 0;

// Moves one step at most and stays put on the target, so calling it twice can never overshoot.
int toward(int from, int to) { return from < to ? from + 1 : from > to ? from - 1 : from; }
int s90(const MATCH_PLAYER* p) { return p->person ? p->person->pressure : 0; }
int s93(const MATCH_PLAYER* p) { return p->person ? p->person->temperament : 0; }
// Rows and columns as side 0 sees them.
int own_row(const MATCH_PLAYER* p, int row) { return p->side == 0 ? row : 11 - row; }
bool wing(int x) { return x < 2 || x > 6; }
// The draw comes last and is skipped when the kind or the upset already settles it. Only a player
// with a negative feeling for his opponent can get below -10.
bool provoked(const MATCH_PLAYER* x, int16_t kind, bool upset) {
  return is_reckless(kind) || upset ||
         get_random(x->feeling_for_opponent) < -10;
}
// Action skills are worked out again only when the form really changed, so that they do not go
// stale.
void form_change(MATCH_PLAYER* p, int step) {
  if (p->change_form(step)) p->compute_action_skills(0);
}

// Where a carrier is running, told now and then from the cell he stands on.
int16_t position_report(const MATCH_PLAYER* p) {
  const int row = own_row(p, p->grid_y);
  const int col = p->side == 0 ? p->grid_x : 8 - p->grid_x;
  if (row >= 8) {
    if (col <= 1) return 8544;
    if (col >= 7) return 8546;
    return row >= 10 && col >= 2 && col <= 6 ? 0 : 8545;
  }
  if (row < 4) return col <= 1 ? 8538 : col >= 7 ? 8540 : 8539;
  if (col <= 1) return 8541;
  if (col >= 7) return 8543;
  if ((row == 5 || row == 6) && col >= 3 && col <= 5 && get_random(2) != 0) return 8542;
  return 0;
}

// A run without a challenger: the first rule that tells the step (side 0's view).
int16_t free_run_event(const MATCH_PLAYER* p, int old_x, int old_y, int new_x, int new_y) {
  // The order of the rules is the priority. Entering the box wins over everything else, and a step
  // that matches several rules is told by the first alone.
  KV3_MATCH_ENGINE* e = p->engine;
  const int old_row = own_row(p, old_y), new_row = own_row(p, new_y);
  const bool new_in_box = KV3_MATCH_ENGINE::is_in_own_penalty_area(1 - p->side, new_x, new_y);
  const bool old_in_box = KV3_MATCH_ENGINE::is_in_own_penalty_area(1 - p->side, old_x, old_y);
  if (new_in_box && !old_in_box) return 8016;
  if (wing(new_x) && new_row == 11 && old_row < 11) return 8534;
  if (new_row == 6 && old_row < 6) return 8017;
  if (old_row <= 5 && new_row < old_row) return 8020;
  if (old_row >= 9 && wing(old_x) && !wing(new_x)) return 8014;
  if (wing(new_x)) {
    // Left and right swap with the side: a step toward the low columns on the wing is 8018 for
    // side 0 and 8019 for side 1.
    const bool lower = new_x < old_x && new_x <= 1, higher = new_x > old_x && new_x >= 7;
    if (p->side == 0 ? lower : higher) return 8018;
    if (p->side == 0 ? higher : lower) return 8019;
  }
  const MATCH_PLAYER* m = p->markers[0];
  if (m && m->grid_x == old_x && m->grid_y == old_y && get_random(3) < m->skill_draws[DRAW_POSITIONING] &&
      m->busy_ticks < 2)
    return 8562;
  if (p->action == RUN_INTO_SPACE || p->action == RUN_AT_PACE) return 8012;
  if (in_attacking_box(p)) return 8401;
  (void)e;
  return own_row(p, p->grid_y) <= 2 ? 8403 : 8402;
}

// The marker is still in touch with the man he marks on cell (x, y).
bool marker_in_touch(const KV3_MATCH_ENGINE& e, const MATCH_PLAYER* m, int x, int y) {
  // A marker already on the same cell has nothing to close down and is passed over, as is one who
  // is busy or has the ball or the pass to deal with. The marking draw is reached only after those
  // cheaper tests.
  return m && m->on_pitch() && (m->grid_x != x || m->grid_y != y) && m->busy_ticks < 2 && m != e.ball_holder &&
         m != e.pass_receiver && m->get_marking_draw() > 0 && e.restart_kind == RESTART_NONE;
}

}  // namespace

using namespace on_ball;

// Runs in numbered steps: markers, target cell, the challenge for a carrier, the move itself,
// markers again, fatigue, the ball. Returns 1 only when a won challenge left the ball loose,
// otherwise 0. Several branches return early, so what must happen on every call has to stand at
// the top.
int MATCH_PLAYER::move_to(int8_t x, int8_t y, int16_t run, bool pushed, int mode) {
  KV3_MATCH_ENGINE* e = engine;
  // The markers past marker_count are always empty: the list is filled in order and closed
  // up as men leave it, so only those counted are read (a marker's move may shorten it).
  auto markers_react = [&] {
    for (int i = 0; i < marker_count && i < MAX_MARKERS; ++i) {
      MATCH_PLAYER* m = markers[i];
      if (!marker_in_touch(*e, m, grid_x, grid_y)) continue;
      // The draw of 50 to 949 is held against off-the-ball times energy. With 10 and 10 the
      // product is 100 and the marker reacts 850 times in 900; from 950 up he never does.
      if (get_random(900) + 50 >= skill_draws[DRAW_OFF_THE_BALL] * skill_draws[DRAW_ENERGY]) {
        ++marker_chain_depth;
        assert(marker_chain_depth <= MAX_MARKER_CHAIN);
        m->defend();
        --marker_chain_depth;
      }
    }
  };
  // 1-2
  add_busy(1);
  // The ticks are already added here, so even standing still costs time. A run past an opponent or
  // a forced move goes on although the target is his own cell.
  if (grid_x == x && grid_y == y && run != RUN_PAST && run != MOVE_FORCED) {
    markers_react();
    return 0;
  }
  // Remembered now because the ball can change hands further down, in the challenge or while the
  // markers react; step 18 needs to know who started with it.
  const bool carrier = e->ball_holder == this;
  // 3-5
  int nx = toward(grid_x, x), ny = toward(grid_y, y);
  MATCH_PLAYER* challenger = nullptr;
  int result = 0;
  bool lost_control = false;
  if (!carrier) {
    e->injury_risk(this, run, nullptr, 0, true);
    // Someone who cannot see the target and has all three draws at 0 spends the move turning
    // toward it. He changes neither cell nor condition in this branch.
    if (!sees_cell(x, y) && skill_draws[DRAW_AGILITY] == 0 && skill_draws[DRAW_POSITIONING] == 0 &&
        skill_draws[DRAW_ANTICIPATION] == 0) {
      set_facing(grid_x, grid_y, x, y);
      markers_react();
      action = LOOKING_AROUND;
      return 0;
    }
    const int energy = skill_draws[DRAW_ENERGY];
    // The chance of a second step grows with the square of energy: 10 gives 100 in 1000, 20 gives
    // 400. Only a player without the ball can cover two cells in one move.
    if (get_random(1000) < energy * energy) {
      nx = toward(nx, x);
      ny = toward(ny, y);
    }
  } else {
    // 6
    const int64_t spent = int64_t(trunc_int(condition)) - 10000;
    // The range is the lost condition squared over 50000: at 8000 it is 80, at 0 it is 2000. The
    // square is formed in 64 bits and capped before it is narrowed for the draw.
    const int tiredness = get_random(int32_t(std::min<int64_t>(spent * spent / 50000, INT32_MAX)));
    if (pushed) space = int16_t(std::clamp(space + trunc_int(match_attributes[ATTR_FINISHING] + 20), -200, 200));
    const int skill = action_skills[run == RUN_PAST ? 15 : run == RUN_AT_PACE ? 18 : 17];
    int w = get_random(space + skill - tiredness);
    switch (e->pitch_condition) {
      case 1: case 2: w -= 1 + get_random(3); break;
      case 8: w -= 2 + get_random(5); break;
      case 32: w -= 3 + get_random(8); break;
      default: break;
    }
    const int h = e->ball_height;
    // The height enters as a cube: 50 at height 1, 400 at 2, 1350 at 3, so the outcome scatters
    // far more with the ball in the air. a is the strength of the run, compared below with
    // c.strength.
    const int a = static_cast<int>(w + random_difference(freedom / 10 - 30, 50 * h * h * h));
    // 7
    ON_BALL_CHALLENGE c;
    c.attack_kind = run;
    // Fills the fields of c through references and returns the challenger, or null when nobody
    // comes. c.challenger is set by hand afterwards because the helpers read him from there.
    challenger = e->get_opposition_challenge(this, side, run, c.carrier_ticks, c.challenger_ticks, c.strength, c.kind,
                                             c.flag, false);
    c.challenger = challenger;
    e->injury_risk(this, run, challenger, c.kind, false);
    // 8
    if (!(action >= 15 && action <= 18) && !e->is_goalkeeper(this) && get_random(20) == 0) {
      if (const int16_t id = position_report(this)) {
        // Distance is told in steps of 5, rounded down: a distance of 2 gives 20, and 3 gives 29,
        // told as 25. Anything below 5 is told as 1.
        const int v = trunc_int(9.0f * distance_to(4, side == 0 ? 11 : 0) + 2.5f);
        raise_one(e, id, this, v < 5 ? 1 : v - v % 5);
      }
    }
    bool armed = false;
    uint8_t upset = 0;
    if (challenger) {
      // 9
      if (!e->is_goalkeeper(challenger)) raise_pair(e, 8013, challenger, this);
      uint8_t decision = CARD_NONE;
      int8_t type = 0, severity = 0;
      // A challenger at least as strong as the run always goes before the referee; a weaker one
      // only about once in five.
      if (!(c.strength < a && get_random(5) != 0))
        decision = e->ref_judge_challenge(challenger, this, c.kind, 255, type, severity, upset);
      if (e->counts_for_records && in_own_box(challenger) && provoked(challenger, c.kind, upset) && get_random(3) != 0)
        raise_one(e, 8552, challenger);
      // 10
      if (decision != CARD_NONE) {
        // About one foul in 30 is held as pending so that play can go on, but never with c.flag
        // set. The others stop the run at once, before the carrier has changed cell.
        if (get_random(30) == 0 && !c.flag) {
          e->set_pending_foul(c.kind, challenger, this, 0, decision, grid_x, grid_y, type, severity);
        } else {
          fouled_on_ball(c, decision, type, severity, upset != 0);
          return 0;
        }
      }
      // 11
      armed = (upset && in_attacking_box(this)) || c.flag;
      const int16_t code = challenger->get_position_code();
      challenger->tackles = uint8_t(challenger->tackles + 1);
      challenger->action = c.kind;
      const bool midfield_wide = (code & CODE_MIDFIELD_ROLES) && (code & CODE_WIDE_SIDES);
      // The attempt itself costs rating, less for wide midfielders. If the tackle comes off,
      // win_run_challenge gives more back than is taken here.
      challenger->match_rating = saturate_i16(challenger->match_rating - (midfield_wide ? 59 : 70));
    }
    // 12: a challenger at least as strong as the run decides it himself.
    const bool beaten = challenger && c.strength >= a;
    bool keeps = false;
    // An injury always costs the ball. Otherwise he loses it only with a below 1 and an unlucky
    // draw, one in 125 at technique 10. beaten also counts as keeping it, so that the challenger
    // takes the ball from him instead of finding it loose.
    if (!injury_pending)
      keeps = mode == MODE_SURE_FOOTED || a >= 1 ||
              get_random(trunc_int(5.0f * match_attributes[ATTR_TECHNIQUE] + 75)) != 0 || beaten;
    // Returns before step 15, so a beaten carrier stays on his cell and pays no condition for the
    // move.
    if (keeps && beaten) return win_run_challenge(c, a, pushed, armed, upset != 0);
    if (!keeps) {
      // Holder, receiver and side are cleared together so that the ball is free for anyone.
      // lost_control then tells step 18 to put it on the cell he was heading for.
      e->ball_holder = nullptr;
      e->pass_receiver = nullptr;
      e->possession_side = -1;
      freedom = space = 0;
      match_rating = saturate_i16(match_rating - 150);
      busy_ticks = int8_t(get_random(2) + 1);
      raise_one(e, 8002, this);
      if (get_random(20 * s90(this) + 20) == 0) form_change(this, -get_random(3));
      lost_control = true;
    } else {
      // Must come before the cell changes: carry_on reads grid_x and grid_y as the cell he is
      // leaving.
      carry_on(c, a, run, pushed, mode, nx, ny);
    }
  }
  // 15
  const int old_x = grid_x, old_y = grid_y;
  // A target off the grid leaves the player where he is; step 18 still sends the ball there and
  // out of play. The extreme players depend on positions, so they are found again after each
  // change.
  if (KV3_MATCH_ENGINE::on_grid(nx, ny) && (nx != grid_x || ny != grid_y)) {
    place_in_cell(int8_t(nx), int8_t(ny));
    e->find_extreme_players();
  }
  // 16
  markers_react();
  // 17
  if (on_pitch()) {
    float k = 1.0f;
    switch (e->pitch_condition) {
      case 1: k = 1.4f; break;
      case 2: k = 1.2f; break;
      case 4: case 16: k = 1.05f; break;
      case 8: k = 1.45f; break;
      case 32: k = 1.15f; break;
      case 64: k = 1.1f; break;
      default: break;
    }
    if (e->weather.wind == 3) k *= 1.05f;
    else if (e->weather.wind == 4) k *= 1.1f;
    const float stamina = match_attributes[ATTR_STAMINA];
    // Stamina 10 costs 3.67 per unit of distance, stamina 20 only 2.83, before the pitch and wind
    // factors in k.
    float cost = k * table_distance(grid_x - old_x, grid_y - old_y) * (7.0f - (0.5f * stamina + 15.0f) / 6.0f);
    // Playing out of position adds 15 percent at stamina 10 and 10 percent at 20; pressing, below,
    // adds 30 and 5 percent.
    if (e->get_extra_position_code(this) != e->get_position_code(this)) cost *= 1.2f - 0.005f * stamina;
    const uint64_t word = get_instruction_word();
    const bool team_presses = e->formations[side].get_team_instructions() & TEAM_PRESSING_YES;
    if ((word & PLAYER_PRESSING_YES) || ((word & PLAYER_PRESSING_TEAM) && team_presses)) cost *= 1.55f - 0.025f * stamina;
    tire(cost, -1);
  }
  // 18
  if (carrier || lost_control) {
    // If a marker took the ball from him in step 16 it is no longer his to move, so its position
    // is left alone.
    if (carrier && e->ball_holder != this && !lost_control) return result;
    e->ball_x = int8_t(nx);
    e->ball_y = int8_t(ny);
    if (!KV3_MATCH_ENGINE::on_grid(nx, ny)) e->ball_out_of_play(e->last_touch_side);
    return result;
  }
  // A free, low ball on his cell is his unless he was the last passer or the pass is meant for
  // him. A pass meant for an opponent is an interception, one meant for nobody is picked up, and
  // one for a team mate is left to him.
  if (e->ball_height < 5 && e->restart_state == 0 && e->possession_side == -1 && grid_x == e->ball_x &&
      grid_y == e->ball_y && e->receiver != this && e->previous_passer != this) {
    if (e->receiver && e->receiver->side != side) {
      raise_one(e, 8032, this);
      take_ball();
      match_rating = saturate_i16(match_rating + 28);
      return result;
    }
    if (!e->receiver) {
      set_facing(grid_x, grid_y, 4, int8_t(side == 0 ? 11 : 0));
      const int row = own_row(this, grid_y);
      raise_one(e, e->counter_attack[side] && row > 3 && row <= 5 ? 8467 : 8006, this);
      e->ball_height = 0;
      take_ball();
      match_rating = saturate_i16(match_rating + 4);
      return result;
    }
  }
  // 19
  const bool attacking = e->possession_side == int8_t(side) || (e->receiver && e->receiver->side == side);
  // He faces the average of his own cell, the ball and the goal his side is attacking or
  // defending. Side 0 attacking from (2, 5) with the ball at (4, 6) looks at column 10 / 3 = 3 and
  // row 22 / 3 = 7.
  const int row = (side == 0) == attacking ? (grid_y + e->ball_y + 11) / 3 : (grid_y + e->ball_y) / 3;
  set_facing(grid_x, grid_y, int8_t((grid_x + e->ball_x + 4) / 3), int8_t(row));
  return result;
}

// The caller must pass a challenger whose strength is at least a; he is used without a null test.
// Returns 1 if the ball ran loose, 0 if he has it or the challenge ended otherwise.
int MATCH_PLAYER::win_run_challenge(const ON_BALL_CHALLENGE& c, int a, bool pushed, bool armed, bool upset) {
  KV3_MATCH_ENGINE* e = engine;
  MATCH_PLAYER* x = c.challenger;
  // 13: the appeal, or the tackle's commentary; a keeper's kind 1 must hold the ball first.
  if (provoked(x, c.kind, upset) && in_own_box(x) && get_random(2) == 0) {
    raise_pair(e, challenge_foul_event(c.kind), x, this);
    const int r = get_random(50);
    // Of 50 draws, 1 gives 8426, the even ones from 0 to 10 give 8427, and the other 43 give 8424.
    e->raise(r == 1 ? 8426 : (r % 2 == 0 && r <= 10) ? 8427 : 8424, -1, int8_t(side));
  } else {
    int16_t id = 0;
    switch (c.kind) {
      case 19: case 33: case 45: id = 8034; break;
      case 34: case 44: id = 8528; break;
      case 41: id = 8033; break;
      case 42: case 43: id = 8036; break;
      case 1:
        // Failing here leaves before take_ball, so the tackle is not counted as won and no rating
        // moves.
        if (!x->win_ball_cleanly(int16_t(c.strength - a))) return 0;
        break;
      default: break;
    }
    if (id) raise_pair(e, id, x, this);
  }
  // Cell, row and box are noted before the ball changes hands, because the rating losses and the
  // loose ball refer to the spot of the tackle.
  const int8_t px = grid_x, py = grid_y;
  const int row = own_row(this, py);
  const bool in_box = in_attacking_box(this);
  x->take_ball();
  if (in_box) {
    match_rating = saturate_i16(match_rating - 250);
    if (get_random(30 * s90(this) + 20) == 0) form_change(this, -get_random(3));
  } else if (row <= 2) {
    match_rating = saturate_i16(match_rating - 100);
  } else {
    match_rating = saturate_i16(match_rating - 20);
  }
  x->space = int16_t(std::clamp(c.strength - a - 200, -200, 200));
  // space is capped at 200, so with a hold of 400 or 250 the first test below always passes. For
  // the other kinds the challenger needs a margin of 300 over the run to reach 100 and keep the
  // ball at his feet.
  const int hold = c.kind == 19 ? 400 : (c.kind == 33 || c.kind == 45) ? 250 : 100;
  bool loose = false;
  if (x->space < hold && e->ball_height != 4 && e->ball_height != -1) {
    e->loose_ball(px, py, 1, int8_t(1 - side), false, true, nullptr);
    // loose_ball can end in a restart. Only while play goes on does the ball count as loose;
    // otherwise the carrier may retaliate if the challenge armed him.
    if (e->restart_kind == RESTART_NONE) {
      const int quick_9 = get_random(10) < x->skill_draws[DRAW_REACH];
      const int quick_8 = get_random(10) < x->skill_draws[DRAW_AGILITY];
      // Each quick draw narrows the range, from 3 down to 1, so a nimble winner is free again
      // sooner.
      x->busy_ticks = int8_t(get_random(3 - quick_9 - quick_8));
      loose = true;
    } else if (armed) {
      retaliate();
    }
  } else {
    if (e->ball_height >= 0 && e->ball_height <= 3) e->ball_height = 0;
    const int8_t to_row = x->side == 1 || e->ball_height == -1 ? int8_t(std::max(py - 3, 0)) : int8_t(std::min(py + 3, 11));
    x->set_facing(px, py, 4, to_row);
  }
  x->tackles_won = uint8_t(x->tackles_won + 1);
  const int16_t code = x->get_position_code();
  // A loose ball earns less than a clean win, and so does a defender, whose job it is. In the
  // middle rows a defender's loose win gives 120 * 0.85 = 102.
  float b = (code & CODE_DEFENSIVE_LINE) ? (loose ? 120.0f : 200.0f) : (loose ? 240.0f : 400.0f);
  if (row > 2 && row < 9) b *= 0.85f;
  x->match_rating = saturate_i16(x->match_rating + trunc_int(b));
  const bool near_goal = x->distance_to(4, x->side == 0 ? 0 : 11) <= 1.0f;
  // Any one of these makes it a key tackle: the carrier was pushed, the tackle was within 1 of the
  // winner's own goal, or he was the last man.
  if (pushed || near_goal || e->is_last_man(x)) {
    x->key_tackles = uint8_t(x->key_tackles + 1);
    x->match_rating = saturate_i16(x->match_rating + 300);
    if (get_random(30 * x->form + 50) == 0) form_change(x, get_random(5));
  }
  add_busy(c.carrier_ticks);
  if (loose && get_random(7) == 0) raise_one(e, 8001, x);
  return loose ? 1 : 0;
}

// The run succeeds: settles possession, space, rating and commentary while the player is still on
// his old cell. x is null when nobody challenged, and most branches depend on that.
void MATCH_PLAYER::carry_on(const ON_BALL_CHALLENGE& c, int a, int16_t run, bool pushed, int mode, int nx, int ny) {
  KV3_MATCH_ENGINE* e = engine;
  MATCH_PLAYER* x = c.challenger;
  const bool in_box = in_attacking_box(this);
  if (!in_box && get_random(feeling_for_opponent) < -10) {
    // The floor falls with temperament, 30 at a value of 10, so agitation jumps at least that high
    // however calm he was.
    agitation = std::clamp(agitation * 1.05f, float(50 - 2 * s93(this)), 100.0f);
    raise_one(e, 8477, this);
  }
  e->last_touch_side = int8_t(side);
  e->possession_spell[side] = saturate_i8(e->possession_spell[side] + 1);
  // A kept ball eats 10 from the opponents' spell but only while it is above 0, and his own side
  // gains 6 in all. The values are saturated to fit in 8 bits.
  if (e->possession_spell[1 - side] > 0) e->possession_spell[1 - side] = saturate_i8(e->possession_spell[1 - side] - 10);
  e->possession_spell[side] = saturate_i8(e->possession_spell[side] + 5);
  const int t = c.strength < 201 ? 250 : c.strength + 50;
  // The run can only cost space here, never add any. With a = 100, strength 300 (t = 350),
  // technique 10 and dribbling 12 the sum is -250 + 120 = -130. An empty cell then gives 50 back.
  int hold = space + std::min(0, trunc_int(float(a - t) + match_attributes[ATTR_TECHNIQUE] * match_attributes[ATTR_DRIBBLING]));
  if (e->cell(grid_x, grid_y).count[1 - side] == 0) hold += 50;
  space = int16_t(std::clamp(hold, -200, 200));
  if (x && run == RUN_PAST) {
    x->add_busy(c.challenger_ticks);
    runs = uint8_t(runs + 1);
    match_rating = saturate_i16(match_rating + 75);
    e->move_counter += 300;
  } else if (x && (run == RUN_INTO_SPACE || run == RUN_AT_PACE)) {
    // He is held for at least 2 ticks, the count from which marker_in_touch passes a man over.
    x->add_busy(std::max<int8_t>(c.challenger_ticks, 2));
    e->move_counter += e->is_goalkeeper(x) ? 200 : 400;
    runs = uint8_t(runs + 1);
    match_rating = saturate_i16(match_rating + 100);
    if (get_random(20 * form + 20) == 0) form_change(this, get_random(5));
  } else if (!x) {
    match_rating = saturate_i16(match_rating + 9);
    e->move_counter += 36;
  }
  e->ball_height = 0;
  if (run == RUN_PAST) {
    raise_one(e, x ? 8009 : 8008, this);
  } else if (run == RUN_INTO_SPACE || run == RUN_AT_PACE) {
    const bool counts = pushed && !in_box && !(run == RUN_INTO_SPACE && is_in_own_half()) &&
                        !(run == RUN_AT_PACE && mode == MODE_SURE_FOOTED);
    // Tells whether it raised its event. After a challenge it comes on top of the duel's
    // commentary; without one it replaces the ordinary report on the run.
    auto danger_event = [&] {
      if (!counts || e->nearest_player_distance(uint8_t(1 - side), grid_x, grid_y, false) <= 1.5f) return false;
      raise_one(e, (e->formations[side].get_team_instructions() & TEAM_OFFSIDE_TRAP_YES) ? 8414 : 8005, this);
      return true;
    };
    if (run == RUN_INTO_SPACE && mode == MODE_SURE_FOOTED) {
      raise_one(e, action == RUN_PAST ? 8402 : 8201, this);
    } else if (x) {
      if (e->is_goalkeeper(x)) {
        raise_pair(e, in_box ? 8021 : 8536, this, x);
      } else {
        const float pace = match_attributes[ATTR_ACCELERATION];
        const bool quicker = pace > 15.0f || pace - x->match_attributes[ATTR_ACCELERATION] > 10.0f;
        // Being quicker means acceleration above 15 or more than 10 above the challenger's; a
        // dribbling draw then still decides which of the two events is told.
        raise_pair(e, quicker && random_difference(trunc_int(match_attributes[ATTR_DRIBBLING]), 30) < 0 ? 8563 : 8010,
                   this, x);
      }
      danger_event();
    } else if (!danger_event()) {
      // The old and the target cell are both passed, since the player has not moved yet.
      raise_one(e, free_run_event(this, grid_x, grid_y, nx, ny), this);
    }
  } else {
    char text[64];
    std::snprintf(text, sizeof text, "MATCH_PLAYER::move_to() - unknown action %d", int(run));
    report_failure(kMoveSource, __LINE__, text);
  }
  // Set last, because the events above still look at the previous action.
  action = run;
}

void MATCH_PLAYER::step_back(bool onside) {
  // With the flag he is put straight onto the row just short of the offside line, free of ticks,
  // fatigue and marker reactions. Without it he makes an ordinary move one row back; at the edge
  // the clamp leaves him on his own cell.
  if (onside) {
    const int row = side == 0 ? engine->offside_line[0] - 1 : engine->offside_line[1] + 1;
    place_in_cell(grid_x, int8_t(std::clamp(row, 0, GRID_ROWS - 1)));
    return;
  }
  const int row = std::clamp(side == 0 ? grid_y - 1 : grid_y + 1, 0, GRID_ROWS - 1);
  move_to(grid_x, int8_t(row), -1);
}

void MATCH_PLAYER::tire(float amount, int16_t kind) {
  if (kind == -1) {
    // Kind -1 uses amount, scaled by how fresh he is: 12/11 of it above 9500, only 6/11 at 7750 or
    // less, so a tired player loses condition more slowly.
    const float m = condition > 9500 ? 12.0f : condition > 8750 ? 10.0f : condition > 7750 ? 8.0f : 6.0f;
    condition -= amount * m / 11.0f;
  } else {
    // For the other kinds amount is ignored and stamina sets the cost. At stamina 10 the base is
    // 115: about 44 for kinds 19 and 33, 63 for 21, 36 and 46, and 19 for the rest.
    const float e = 200.0f - 8.5f * match_attributes[ATTR_STAMINA];
    if (kind == 19 || kind == 33) condition -= e * 0.3818181818181818f;
    else if (kind == 21 || kind == 36 || kind == 46) condition -= e * 0.5454545454545454f;
    else condition -= e * 0.16363636363636364f;
  }
  // Condition stops at 0, which also bounds the tiredness range in move_to at 2000.
  condition = std::max(condition, 0.0f);
}
