// Passing: a pass to a chosen team-mate or square, a pass into space aimed from the
// passer's facing, and the worker both use, which rates the ball, lets an opponent
// challenge, misplaces it, charges the rating, tells the commentary and starts the flight.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/on_ball.h"
#include "match/player/player_math.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

using namespace on_ball;

constexpr const char* kPassSource = "match_pl";
constexpr int16_t ATTACK_PASS = 108;
constexpr int16_t PASS_THROW_IN = 54;

// Kinds that pass() treats as unopposed: no challenge is sought for them, no remark on the
// passer's position is made, and their rating formulas leave out the foot deduction w.
bool set_piece_pass(int kind) { return kind == 52 || kind == 54 || kind == 55 || kind == 90; }
bool cross_pass(int kind) { return kind == 6 || kind == 7 || kind == 8 || kind == 94; }
// Toward the goal the side attacks, by n rows.
int forward(int side, int row, int n) { return side == 0 ? row + n : row - n; }
bool own_half_cell(int side, int row) { return KV3_MATCH_ENGINE::is_own_half(side, row); }
// Rows run from 0 to 11, so this means 9 and up for side 0 and 2 and down for side 1. A target
// past the line, such as 12 or -1, counts as well.
bool attacking_third(int side, int row) { return side == 0 ? row > 8 : row < 3; }
// Yards from a grid distance, as the commentary gives them (the signed byte wraps).
int yards(float d) {
  // Cut to a multiple of five: a distance of 2 gives 20.5, then 20 yards, while 0.2 gives 4.3,
  // then 0, which the next line lifts to 1.
  const int y = 5 * (int8_t(trunc_int(d * 9.0f + 2.5f)) / 5);
  return std::max(y, 1);
}

// Touching the ball counts to the side's spell and takes from the other's.
void touch(KV3_MATCH_ENGINE* e, int side) {
  e->set_last_touch_side(int8_t(side));
  // A negative side is recorded as the last touch but must not index the spells.
  if (side < 0) return;
  e->possession_spell[side] = saturate_i8(e->possession_spell[side] + 1);
  // A spell at zero or below is left alone, so the deduction can take it no lower than -9.
  if (e->possession_spell[1 - side] > 0) e->possession_spell[1 - side] = int8_t(e->possession_spell[1 - side] - 10);
}

// Several flags can hold at once. The order of tests in direction_event() decides which one is
// told, so a ball square to the wing is reported as a wing ball.
struct DIRECTION {
  bool keeper = false, forward = false, backward = false, square_left = false, square_right = false, box = false,
       left_wing = false, right_wing = false;
};

// The first event of a direction group that holds, else the fallback.
int16_t direction_event(const DIRECTION& d, int base, int16_t fallback) {
  if (d.box) return int16_t(base + 4);
  if (d.left_wing) return int16_t(base + 5);
  if (d.right_wing) return int16_t(base + 6);
  if (d.square_left) return int16_t(base + 1);
  if (d.square_right) return int16_t(base + 2);
  if (d.forward) return int16_t(base);
  if (d.backward) return int16_t(base + 3);
  return fallback;
}

}  // namespace

// The local into_space is also an output of pass(), which sets it when the ball comes down away
// from the man's cell. If it is still false afterwards, the pass was to his feet and no chase has
// to be set up.
void MATCH_PLAYER::pass_to_player(int16_t kind, MATCH_PLAYER* to, bool into_space, int8_t to_x, int8_t to_y) {
  KV3_MATCH_ENGINE* e = engine;
  add_busy(1);
  if (!pass(grid_x, grid_y, kind, into_space, to, to_x, to_y)) return;
  // A throw-in skips the offside test. The row judged is the one aimed at, because pass() takes
  // its target by value and a misplaced row stays inside it.
  if (kind != PASS_THROW_IN && flag_offside(to_y)) return;
  if (e->restart_kind != RESTART_NONE || !into_space) return;
  e->receiver = to;
  touch(e, side);
  // An idle receiver may react within the same tick, and the better his two draws, the likelier it
  // is; if either is 0 he waits for his normal turn.
  if (to && to->busy_ticks == 0 && to->skill_draws[DRAW_ANTICIPATION] * to->skill_draws[DRAW_OFF_THE_BALL] > get_random(80))
    to->take_turn();
}

bool MATCH_PLAYER::flag_offside(int8_t to_row) {
  KV3_MATCH_ENGINE* e = engine;
  MATCH_PLAYER* p = e->ref_judge_offside(side, grid_y, to_row, this);
  if (!p) return false;
  // The distance sets the draw below: 3 cells from the goal square gives a range of 18, and a 0
  // lets the offside go.
  const float d = p->distance_to(4, p->side == 0 ? 11 : 0);
  // Nearer the goal an offside is harder to miss; on the goal's own square it never is.
  if (get_random(trunc_int(2.0 * d * d)) != 0) {
    e->raise(8056, int8_t(p->named_position), int8_t(side));
    e->side_stats[side].offsides = uint8_t(e->side_stats[side].offsides + 1);
    p->offsides = uint8_t(p->offsides + 1);
    // pass() has already counted this ball, so an offside takes it back out of his total.
    passes = uint8_t(passes - 1);
    e->set_ball_cell(p->grid_x, p->grid_y);
    e->restart_kind = RESTART_FREE_KICK;
    e->possession_side = int8_t(1 - side);
    e->ball_holder = nullptr;
    return true;
  }
  // The missed offside is handed to the engine as a pending foul, and the false return lets the
  // move go on.
  e->set_pending_foul(0, p, nullptr, 0, 8, p->grid_x, p->grid_y, 0, 0);
  return false;
}

void MATCH_PLAYER::pass_into_space(int8_t air, bool always_wide) {
  KV3_MATCH_ENGINE* e = engine;
  // 1
  const int f = facing;
  const bool fwd = side == 0 ? (f < 50 || f > 310) : (f > 130 && f < 230);
  // Together with the next line this covers every facing except those within 40 degrees of
  // straight ahead. The ranges overlap the forward one, so side 0 at 45 degrees plays diagonally:
  // forward and to higher columns.
  const bool to_high = (f > 40 && f < 140) || (side == 0 && f > 130 && f <= 180) || (side == 1 && f < 50);
  const bool to_low = (f > 220 && f < 320) || (side == 0 && f > 180 && f < 230) || (side == 1 && f > 310);
  // 2-3
  int16_t kind;
  int tx, ty;
  const float v = distance_to(4, side == 0 ? 11 : 0);
  // Within 5 cells of goal on a wing the ball becomes a cross, aimed at columns 3 to 5 on the last
  // two rows. The facing plays no part in that.
  if (v < 5.0f && KV3_MATCH_ENGINE::is_wing_column(grid_x) && air != 4) {
    kind = 94;
    ty = side == 0 ? 11 - get_random(2) : get_random(2);
    tx = 3 + get_random(3);
  } else {
    const bool own = own_half_cell(side, grid_y);
    // Base and span give the least distance and the spread along an aimed axis, while a is the
    // scatter on an axis without aim. Kind 9 thus goes 4 to 8 rows forward.
    int row_base, row_span, col_base, col_span, a;
    if (own && air == 4) kind = 91, row_base = 2, row_span = 2, col_base = 2, col_span = 2, a = 2;
    else if (own) kind = e->ball_height == -1 ? 62 : 9, row_base = 4, row_span = 5, col_base = 3, col_span = 5, a = 3;
    else if (air == 4) kind = 92, row_base = 1, row_span = 2, col_base = 1, col_span = 2, a = 2;
    else kind = 93, row_base = 2, row_span = 4, col_base = 2, col_span = 4, a = 3;
    const int bx = e->ball_x, by = e->ball_y;
    if (fwd) {
      ty = forward(side, by, get_random(row_span) + row_base);
    } else {
      // Subtracting one draw and adding another scatters the target evenly about the ball, by -2
      // to +2 when a is 3. The first draw has its own variable because C++ leaves the order of two
      // calls within one expression open.
      const int up = get_random(a);
      ty = by - up + get_random(a);
    }
    if (to_low || to_high) {
      const int step = get_random(col_span) + col_base;
      tx = to_low ? bx - step : bx + step;
    } else {
      const int left = get_random(a);
      tx = bx - left + get_random(a);
    }
    // The longer kinds still gain two rows when he isn't facing forward.
    if ((kind == 9 || kind == 62 || kind == 93) && !fwd) ty = forward(side, ty, 2);
  }
  // 4
  if (air != -1) {
    const bool off_own_line = side == 0 ? grid_y >= 2 : grid_y <= 9;
    bool wide = always_wide;
    // The draw of 3 is made just for a man whose creativity draw is 0, and before the row test, so
    // reordering these terms would change the sequence of random numbers.
    if (!wide) wide = (skill_draws[DRAW_CREATIVITY] != 0 || get_random(3) != 0) && off_own_line;
    if (wide) {
      // The target is moved halfway to an anchor near the touchline on the side he faces, or on a
      // random side when he faces straight ahead. Column 4 with anchor 7 becomes 5, since the
      // halves are cut.
      const int anchor_x = to_low ? 1 : to_high ? 7 : get_random(2) != 0 ? 1 : 7;
      int anchor_y = forward(side, grid_y, air == 4 ? 3 : 5);
      anchor_y = side == 0 ? std::min(anchor_y, 10) : std::max(anchor_y, 1);
      tx = (anchor_x + tx) / 2;
      ty = (anchor_y + ty) / 2;
    }
  }
  // 5-7
  add_busy(1);
  bool flag = true;
  if (!pass(grid_x, grid_y, kind, flag, nullptr, saturate_i8(tx), saturate_i8(ty))) return;
  if (flag_offside(saturate_i8(ty))) return;
  if (e->restart_kind == RESTART_NONE && !KV3_MATCH_ENGINE::on_grid(e->ball_x, e->ball_y))
    e->ball_out_of_play(int8_t(side));
}

// Returns true when the ball reached its target cell with play still running. False means that a
// challenge won it, the flight ended early or a restart is due, so callers must stop there.
bool MATCH_PLAYER::pass(int8_t from_x, int8_t from_y, int16_t kind, bool& into_space, MATCH_PLAYER* to, int8_t to_x,
                        int8_t to_y) {
  KV3_MATCH_ENGINE* e = engine;
  // Kept because into_space is overwritten near the end, while the rating charge and the choice of
  // commentary depend on what was asked for.
  const bool asked_into_space = into_space;
  // 1
  const int64_t worn = 10000 - int64_t(int16_t(trunc_int(condition)));
  // The loss grows with the square of the missing condition: 8000 gives a range of 80, 5000 gives
  // 500.
  const int fatigue = get_random(int32_t(std::min<int64_t>(worn * worn / 50000, INT32_MAX)));
  // 2-3: a target off the grid is 1000 away; the error then saturates (the wildest pass).
  float d = e->cell_distance(from_x, from_y, to_x, to_y);
  const double passing = std::max(1.0, double(match_attributes[ATTR_PASSING]));
  // The fourth power makes long balls far riskier. With passing at 50 the range is 6 at 3 cells
  // and 327 at 8. The floor of 1 above prevents a division by zero.
  int64_t error = get_random(trunc_int(std::pow(double(d), 4) * 4.0 / passing));
  // With no receiver to find, the error is drawn again from within itself, which makes it smaller
  // on the whole.
  if (!to) error = get_random(int32_t(error));
  // 4-5
  if (d < 2.0f && kind != 61 && kind != 92) error += trunc_int(250.0f - 125.0f * d);
  // Measured before any misplacement, so the commentary gives the length of the pass he meant to
  // play.
  const int length = yards(d);
  // 6
  if (kind != PASS_THROW_IN && kind != 92 && kind != 61) e->passing_move[side] = 1;
  // 7
  int16_t weak = 0;
  foot_for(kind, from_x, from_y, to_x, to_y, d + 1.0f, weak);
  const int w = get_random(weak);
  // 8
  auto skill = [&](int k) { return int64_t(action_skills[k]); };
  int64_t r;
  switch (kind) {
    case 6: case 7: case 8: case 94: {
      const int own_skill = kind == 94 ? 8 : kind;
      // Crosses from either end row ignore the error, and so do those from the attacking third,
      // which use skill 8 whatever the kind. With skill 100, w 10 and error 30 the three branches
      // give 165, 115 and 80.
      if (grid_y == 0 || grid_y == 11) r = skill(own_skill) - w + 75;
      else if (attacking_third(side, grid_y)) r = skill(8) - w + 25;
      else r = skill(own_skill) - w - error / 3;
      break;
    }
    case 9: case 11: case 30: case 31: case 60: case 61: case 62: r = skill(kind) - w - error; break;
    case 52: case 55: r = skill(52) - error / 5 + 300; break;
    case 54: r = skill(54) - 2 * error; break;
    case 90: r = skill(30) - error + 300; break;
    case 91: case 92: r = skill(61) - error; break;
    case 93: r = skill(11) - w - error; break;
    default: {
      char text[64];
      std::snprintf(text, sizeof text, "MATCH_PLAYER::pass() - unknown pass %d", int(kind));
      fatal_failure(kPassSource, __LINE__, text);
    }
  }
  int32_t rating = int32_t(std::clamp<int64_t>(r, -INT32_MAX, INT32_MAX));   // a draw's range must negate
  // 9
  const int wind = e->weather.wind;
  if (e->ball_height == 5 && d > 2.1f && wind >= 1 && wind <= 4) {
    // Indexed by wind - 1, which the range test above keeps inside the tables. At wind 4 a draw of
    // 0 from 3 turns a rating of 200 into 175.
    static constexpr int chance[4] = {7, 5, 3, 3};
    static constexpr double cut[4] = {0.95, 0.925, 0.9, 0.875};
    if (get_random(chance[wind - 1]) == 0) rating = trunc_int(rating * cut[wind - 1]);
  }
  // 10
  const int tired = get_random(fatigue);
  // The quality wraps in 16 bits.
  const int16_t quality = int16_t(int64_t(space) - tired + get_random(rating) + freedom);
  // 11
  int16_t strength = 0;
  ON_BALL_CHALLENGE c;
  c.attack_kind = ATTACK_PASS;
  // At height 4 or from a set piece no challenger is looked for and strength stays 0.
  if (e->ball_height != 4 && !set_piece_pass(kind)) {
    c.challenger = e->get_opposition_challenge(this, side, ATTACK_PASS, c.carrier_ticks, c.challenger_ticks,
                                               c.strength, c.kind, c.flag, false);
    strength = c.challenger ? c.strength : 0;
  }
  e->injury_risk(this, ATTACK_PASS, c.challenger, c.kind, c.challenger == nullptr);
  // A challenger needs 200 more than the passer's space to take the ball. A weaker one still
  // counts, as his strength is subtracted from the quality further down.
  if (c.challenger && strength >= space + 200) {
    lose_challenge(c);
    return false;
  }
  // 12
  if (!in_attacking_box(this) && get_random(feeling_for_opponent) < -10) {
    const int temper = person ? person->temperament : 0;
    // Agitation rises by a twentieth or to the temperament floor, whichever is higher: 20 with
    // temperament 10 becomes 30, not 21. A man without a person record gets a floor of 50.
    agitation = std::min(100.0f, std::max(agitation * 1.05f, float((25 - temper) * 2)));
    e->raise(8477, -1, int8_t(1 - side));
  }
  // 13
  e->previous_passer = this;
  passes = uint8_t(passes + 1);
  const int pressure = person ? person->pressure : 0;
  // A pressure of 10 gives a range of 210. The skills are recomputed only if form really moved,
  // and too late for this pass, whose rating is already fixed.
  if (get_random(pressure * 20 + 10) == 0 && change_form(-get_random(3))) compute_action_skills(0);
  bool first_time = false;
  if (e->ball_holder) {
    first_time = e->first_touch != 0;
    e->first_touch = 0;
    e->possession_side = -1;
    e->ball_holder = nullptr;
    // The quality and the challenge test have read both values by now; the code below sees 0
    // whenever there was a holder.
    freedom = space = 0;
  }
  e->pass_from_x = from_x;
  e->pass_from_y = from_y;
  e->pass_value = int16_t(quality - strength);
  // 14
  float spread_f = 1.0f + 0.3f * float(e->ball_height);
  // Height and wind widen the range for a stray ball: height 4 at wind 2 gives 2.2 * 1.4 = 3.08
  // and a draw from 94, against 10 for a ground ball in still air.
  if (wind >= 1 && wind <= 4) spread_f *= 1.0f + 0.2f * float(wind);
  if (quality - strength < get_random(trunc_int(spread_f * spread_f * 10.0f))) {
    // This is the scatter on each axis: 3 cells at spread 1 gives 2, so the ball strays by at most
    // one cell either way.
    const int s = uint8_t(trunc_int((spread_f * d + 1.0f) * 0.5f));
    const int nx_left = get_random(s);
    const int nx = to_x - nx_left + get_random(s);
    int ny = to_y;
    // A goalkeeper's stray ball nearly always keeps its row and drifts sideways, as the draw that
    // frees it has a range of 20000 when freedom is 0.
    if (!e->is_goalkeeper(this) || get_random((freedom + 400) * 50) == 0) {
      const int up = get_random(s);
      ny = to_y - up + get_random(s);
    }
    if (nx != to_x || ny != to_y) {
      if (to) {
        // These come on top of the 15 or 100 below, so an outfield man who strays inside his own
        // half loses 210 in all, unless it was a cross.
        if (e->is_goalkeeper(this)) match_rating = saturate_i16(match_rating - 50);
        else if (own_half_cell(side, from_y) && own_half_cell(side, ny)) match_rating = saturate_i16(match_rating - 110);
        match_rating = saturate_i16(match_rating - (cross_pass(kind) ? 15 : 100));
      }
      to_x = saturate_i8(nx);
      to_y = saturate_i8(ny);
      d = e->cell_distance(from_x, from_y, to_x, to_y);
    }
  }
  // 15
  int charge = 36;
  if (to) {
    if (asked_into_space && attacking_third(side, to_y)) {
      charge = e->is_goalkeeper(this) ? 13 : 20;
    } else {
      // Completed passes cost rating too: an outfield man's ordinary ball costs 72, or 172 when it
      // stays in his own half, and a goalkeeper's costs 138.
      charge = e->is_goalkeeper(this) ? 66 : own_half_cell(side, from_y) && own_half_cell(side, to_y) ? 100 : 0;
      charge += (kind == 6 || kind == 7 || kind == 8) ? 20 : 72;
    }
  }
  match_rating = saturate_i16(match_rating - charge);
  // 16
  if (!(action >= 15 && action <= 18) && !cross_pass(kind) && !set_piece_pass(kind) && length >= 30 - get_random(20) &&
      e->ball_height < 3 && !e->is_goalkeeper(this) && get_random(3) == 0) {
    // Side 1 is turned round so that both sides share one set of limits: its man at column 7, row
    // 3 reads as column 1, row 8.
    const int row = side == 0 ? grid_y : 11 - grid_y;
    const int col = side == 0 ? grid_x : 8 - grid_x;
    const int goal_yards = yards(distance_to(4, side == 0 ? 11 : 0));
    int16_t id = 0;
    if (row >= 8) id = col <= 1 ? 8544 : col >= 7 ? 8546 : in_attacking_box(this) ? 0 : 8545;
    else if (row >= 4) id = col <= 1 ? 8541 : col >= 7 ? 8543 : (std::abs(grid_x - 4) < 2 && (row == 5 || row == 6) && get_random(2) != 0) ? 8542 : 0;
    else id = col <= 1 ? 8538 : col >= 7 ? 8540 : 8539;
    if (id) raise_one(e, id, this, goal_yards);
  }
  // 17
  DIRECTION dir;
  const int goal_row = side == 0 ? 12 : -1;
  if (!cross_pass(kind)) {
    const int gain = side == 0 ? to_y - from_y : from_y - to_y;
    const int across = side == 0 ? to_x - from_x : from_x - to_x;   // > 0 to his right
    dir.keeper = to && e->is_goalkeeper(to);
    dir.forward = gain > 0;
    dir.backward = gain < 0;
    // A ball one across and one forward is both square and forward, and direction_event() then
    // tells it as square.
    if (std::abs(gain) < 2 && std::abs(across) >= std::abs(gain)) {
      dir.square_left = across < 0;
      dir.square_right = across > 0;
    }
    dir.box = !in_attacking_box(this) && KV3_MATCH_ENGINE::is_in_own_penalty_area(1 - side, to_x, to_y);
    if (attacking_third(side, from_y) || gain > 3) {
      dir.left_wing = KV3_MATCH_ENGINE::is_wing_column(to_x) && across < 0;
      dir.right_wing = KV3_MATCH_ENGINE::is_wing_column(to_x) && across > 0;
    }
  }
  // 18
  bool at_goal_event = false;
  const bool goal_square = to_x == 4 && (to_y == -1 || to_y == 12);
  // From under 2 cells a ball at the attacked goal square changes kind here. That alters the
  // event, the height and the flight walk, but not the rating, which was worked out from the old
  // kind.
  if (to_x == 4 && to_y == goal_row && d < 2.0f) kind = kind == 61 ? 92 : 93;
  else if (e->ball_height < 4 && kind != 92 && kind != 93 && goal_square) at_goal_event = true;
  // 19-20
  const int8_t second = to ? int8_t(to->named_position) : -1;
  const int8_t second_side = to ? int8_t(to->side) : -1;
  auto main_event = [&](int16_t id, int32_t value) {
    e->raise(id, int8_t(named_position), int8_t(side), second, second_side, value);
  };
  const int group = first_time + 2 * asked_into_space;
  switch (kind) {
    case 6: case 7: case 8: case 94: {
      const bool from_left = side == 0 ? from_x < 3 : from_x > 5;
      const bool from_right = side == 0 ? from_x > 5 : from_x < 3;
      const int centre = std::abs(from_x - 4), reach = std::abs(from_x - to_x);
      // From column 1, a target in column 3 is near, one in column 5 is far, and column 4 itself
      // falls in the last group.
      const int pick = centre > reach ? 0 : centre < reach ? 1 : 2;   // near, far, else
      const int base_left = kind == 7 ? 8393 : 8381, base_right = base_left + 1;
      if (from_left || from_right) {
        const int base = from_left ? base_left : base_right;
        main_event(int16_t(base - 2 * pick + (first_time ? 6 : 0)), 0);
      } else {
        main_event(8051, 0);
      }
      break;
    }
    case 9:
      if (side == 0 ? to_y < 0 : to_y >= 12) main_event(to_x != 4 && get_random(4) != 0 ? 8462 : 8474, length);
      else main_event(in_own_box(this) ? 8048 : 8535, length);
      break;
    case 62: main_event(8500, length); break;
    case 91:
      if (to_y >= 0 && to_y <= 11) main_event(8047, length);
      else main_event(to_x != 4 && get_random(4) != 0 ? 8461 : 8473, length);
      break;
    case 92: main_event(8049, length); break;
    case 93: main_event(direction_event(dir, 8366, 8050), length); break;
    case 61:
      main_event(dir.keeper && !dir.forward ? 8520 : dir.square_left ? 8374 : dir.square_right ? 8375
                 : dir.forward ? 8373 : dir.backward ? 8376 : 8045, 0);
      break;
    case 52:
      main_event(d < 3.0f ? 8496 : KV3_MATCH_ENGINE::is_in_own_penalty_area(1 - side, to_x, to_y) ? 8064 : 8497, length);
      break;
    case 54: main_event(to ? 8059 : 8060, length); break;
    case 55: main_event(8061, length); break;
    case 90: main_event(8062, length); break;
    case 31:
      // Each group takes seven ids and the blocks adjoin: kind 31 fills 8226 to 8281 with its
      // eight groups, and kind 11 starts at 8282. One more direction or group would run into the
      // next block.
      main_event(dir.keeper && !dir.forward ? 8522
                 : direction_event(dir, 8226 + 7 * (group + (e->ball_height != 0 ? 4 : 0)), 8039), length);
      break;
    case 11:
      if (dir.keeper && !dir.forward) main_event(8522, length);
      else if (to && in_attacking_box(this) && in_attacking_box(to) && d < 2.0f) main_event(8225, length);
      else main_event(direction_event(dir, 8282 + 7 * group, 8041), length);
      break;
    case 30: main_event(dir.keeper && !dir.forward ? 8524 : direction_event(dir, 8338 + 7 * group, 8042), length); break;
    case 60: main_event(dir.keeper && !dir.forward ? 8524 : direction_event(dir, 8310 + 7 * group, 8043), length); break;
    default: break;
  }
  if (at_goal_event) raise_one(e, 8479, this, length);
  // 21
  int8_t height;
  int8_t flight;
  switch (kind) {
    case 52: case 55: {
      height = 4;
      if (get_random(40) == 0) height = int8_t(get_random(3));
      flight = int8_t(get_random(3) + 1);
      break;
    }
    case 30: case 8: height = 4, flight = int8_t(get_random(3) + 1); break;
    case 60: case 31:
      height = get_random(3) == 0 ? 4 : int8_t(4 - get_random(4));
      flight = int8_t(get_random(2) + 1);
      break;
    case 11: case 7: height = get_random(7) == 0 ? 1 : 0, flight = int8_t(get_random(2)); break;
    case 9: case 62: case 90:
      height = 4;
      if (get_random(35) == 0) height = int8_t(4 - get_random(2));
      flight = int8_t(get_random(2) + 2);
      break;
    default:
      height = get_random(3) != 0 ? int8_t(2 - get_random(2)) : int8_t(4 - get_random(4));
      flight = int8_t(get_random(2));
      break;
  }
  // into_space still holds the caller's request here. The other branch can take a ground ball to
  // -1, the height that makes pass_into_space() choose kind 62.
  if (into_space && height > 0 && get_random(3) == 0) height = int8_t(height - get_random(2));
  else if (height < 4 && space > get_random(200)) height = int8_t(height - get_random(2));
  e->ball_height = height;
  e->ball_flight = flight;
  // 22
  const int8_t cx = int8_t(std::clamp<int>(to_x, 0, GRID_COLUMNS - 1));
  const int8_t cy = int8_t(std::clamp<int>(to_y, 0, GRID_ROWS - 1));
  e->ball_direction = e->get_bearing(from_x, from_y, cx, cy);
  touch(e, side);
  // Tells the caller that the ball isn't coming to the man's own cell, whether by aim or by a
  // stray.
  if (to && (to->grid_x != to_x || to->grid_y != to_y)) into_space = true;
  // 23
  if (e->walk_ball_flight(from_x, from_y, to_x, to_y, kind, std::max<int16_t>(quality, -100))) {
    // The flight ended on the way. A restart already set must stand, so the ball is put out of
    // play only when there is none.
    if (e->restart_kind != RESTART_NONE) return false;
    if (!KV3_MATCH_ENGINE::on_grid(e->ball_x, e->ball_y)) e->ball_out_of_play(int8_t(1 - side));
    return false;
  }
  // 24
  if (goal_square) {
    if ((side == 0 && to_y == 12) || (side == 1 && to_y == -1)) ball_at_opponents_goal(d);
    else ball_at_own_goal(d);
    if (e->restart_kind != RESTART_NONE) return false;
  }
  // 25
  e->pass_ticks = uint8_t(std::clamp(trunc_int(2.0 * d / std::max(1.0, e->ball_flight + 0.2) + 0.5), 0, 255));
  // Written only once the flight walk and the goal square have let the move continue; the early
  // returns above skip them.
  e->pass_target_x = to_x;
  e->pass_target_y = to_y;
  e->pass_origin_x = grid_x;
  e->pass_origin_y = grid_y;
  e->pass_receiver = to;
  e->set_ball_cell(to_x, to_y);
  if (!KV3_MATCH_ENGINE::on_grid(to_x, to_y)) e->ball_out_of_play(int8_t(side));
  return e->restart_kind == RESTART_NONE;
}
