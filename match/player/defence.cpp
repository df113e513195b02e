// Off the ball while the other side has it, or nobody does: the loose ball, the restart
// station, stepping up with the line, chasing and closing down, the man he marks, pressing,
// covering the goal, and the goalkeeper coming for balls near him.
#include <cstdint>
#include <cstdlib>

#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/off_ball.h"
#include "match/player/on_ball.h"
#include "platform/numeric.h"
#include "platform/textutil.h"
#include "tactics/formation.h"

// The steps of the one move below, kept to this file so that each can be worked in where
// it is called.
namespace {
namespace defence_moves {

using namespace off_ball;

constexpr int16_t KEEPER_RETURNS = 113, COVERS_GOAL = 120, STEPS_UP = 122, KEEPER_COMES = 259, HOLDS_GROUND = 260;
constexpr int16_t CENTRE_SIDES = SIDE_CENTRE_LEFT | SIDE_CENTRE | SIDE_CENTRE_RIGHT;
constexpr int16_t MIDFIELD_ROLES = ROLE_DEFENSIVE_MIDFIELDER | ROLE_MIDFIELDER | ROLE_ATTACKING_MIDFIELDER;
constexpr int16_t KEEPER_RATING = 4;

// The line his own side defends: one row beyond its deepest outfield player.
int own_line(const KV3_MATCH_ENGINE* e, int side) { return side == 0 ? e->offside_line[1] : e->offside_line[0]; }

// Row of the other side's most advanced outfield player; off the pitch's far end when none.
int most_advanced_opponent_row(const KV3_MATCH_ENGINE* e, int side) {
  const MATCH_PLAYER* q = e->foremost[1 - side];
  if (!q || !q->on_pitch() || e->is_goalkeeper(q)) return side == 0 ? 9 : -1;
  return q->grid_y;
}

// Stepping up with the line while his side's defence holds it and an opponent stands
// beyond it.
bool step_up(MATCH_PLAYER* p, bool keeper) {
  KV3_MATCH_ENGINE* e = p->engine;
  const int8_t* sd = p->skill_draws;
  const int draw = get_random(25);
  const int f = forward_step(p);
  if (!(sd[DRAW_ANTICIPATION] * sd[DRAW_DECISIONS] * sd[DRAW_POSITIONING] > draw) || !e->ball_holder || keeper ||
      (e->ball_y - p->grid_y) * f <= 0 || !p->is_in_own_half())
    return false;
  const int line = own_line(e, p->side);
  const int r = most_advanced_opponent_row(e, p->side);
  if ((line - r) * f < 0) return false;
  bool goes = false;
  if ((e->formations[p->side].get_team_instructions() & TEAM_OFFSIDE_TRAP_YES) && std::abs(p->grid_y - line) <= 1) {
    goes = true;
  } else {
    const int second = get_random(100);
    goes = sd[DRAW_DECISIONS] * sd[DRAW_CREATIVITY] > second && p->grid_y == line + f && (line - (r + f)) * f >= 0;
  }
  if (!goes) return false;
  const int row = line + 2 * f;
  p->action = STEPS_UP;
  p->move_to(p->grid_x, int8_t(row < 0 ? 0 : row >= GRID_ROWS ? GRID_ROWS - 1 : row), PLAIN_MOVE);
  return true;
}

// The chaser, or a central midfielder closing the ball down, while the ball is loose or an
// opponent carries it at the line, and no team-mate is about to receive it.
bool chase_or_close_down(MATCH_PLAYER* p, int16_t code) {
  KV3_MATCH_ENGINE* e = p->engine;
  const MATCH_PLAYER* carrier = e->ball_holder;
  const bool loose = e->possession_side < 0;
  const bool at_line = carrier && carrier->side != p->side && e->row_offside_margin(carrier->side, carrier->grid_y) >= 0;
  if (!(loose || at_line) || (e->receiver && e->receiver->side == p->side)) return false;
  bool goes = e->is_nearest_to_ball(p);
  if (!goes && (code & CENTRE_SIDES) && (code & MIDFIELD_ROLES)) {
    const int a = get_random(trunc_int(p->match_attributes[ATTR_TACKLING]));
    const int b = get_random(trunc_int(8.0f * p->distance_to(e->ball_x, e->ball_y)));
    goes = a + p->skill_draws[DRAW_REACH] > b;
  }
  if (!goes) return false;
  lock_chase(p);
  p->action = GOES_FOR_BALL;
  p->move_to(e->ball_x, e->ball_y, GOES_FOR_BALL);
  return true;
}

// Whether he follows his man now: always unless his side plays the offside trap against a
// carrier; then only goal-side of the ball, or with the man beyond the other side's line.
bool follows_man_now(const MATCH_PLAYER* p, const MATCH_PLAYER* man) {
  const KV3_MATCH_ENGINE* e = p->engine;
  if (!(e->formations[p->side].get_team_instructions() & TEAM_OFFSIDE_TRAP_YES) || !e->ball_holder) return true;
  return p->is_in_own_half() &&
         ((p->grid_y - e->ball_y) * forward_step(p) >= 0 || e->row_offside_margin(p->side, man->grid_y) >= 0);
}

// Where he makes for when nothing else calls him: his station, or the ball when he presses.
void target_cell(MATCH_PLAYER* p, int16_t code, int8_t& x, int8_t& y, bool& pressing) {
  KV3_MATCH_ENGINE* e = p->engine;
  pressing = false;
  if (e->possession_side >= 0 && !(code & ROLE_GOALKEEPER)) {
    const int8_t* sd = p->skill_draws;
    float reach = 0.0f;
    const int teamwork = get_random(trunc_int(p->match_attributes[ATTR_TEAMWORK] + 0.5f));
    if (teamwork != 0) {
      const int quick = get_random(10);
      reach = sd[DRAW_REACH] > quick ? 1.995f : 1.5f;
      if (sd[DRAW_DECISIONS] == 0) reach *= 1.33f;
      if (sd[DRAW_POSITIONING] == 0) reach *= 1.33f;
      const int calm = get_random(150);
      if (float(calm + 30) < p->agitation) reach *= 1.33f;
    }
    if (p->distance_to(e->ball_x, e->ball_y) < reach) {
      const uint64_t word = p->get_instruction_word();
      const uint32_t team = e->formations[p->side].get_team_instructions();
      if ((word & PLAYER_PRESSING_YES) || ((word & PLAYER_PRESSING_TEAM) && (team & TEAM_PRESSING_YES)) ||
          (team & TEAM_MEN_BEHIND_BALL_YES)) {
        pressing = true;
      } else if (!(code & (ROLE_SWEEPER | ROLE_DEFENDER))) {
        const int a = get_random(e->take_on_count[1 - p->side]);
        const int b = get_random(25);
        pressing = a > b && !e->is_last_man(p);
      }
    }
  }
  if (pressing) {
    x = e->ball_x;
    y = e->ball_y;
  } else {
    station(p, x, y);
  }
}

// The goalkeeper: the ball on his cell, coming for it near him, or back to his station.
void keeper_move(MATCH_PLAYER* p, int8_t tx, int8_t ty) {
  KV3_MATCH_ENGINE* e = p->engine;
  const bool loose = e->possession_side < 0;
  auto go_back = [&] {
    p->action = KEEPER_RETURNS;
    p->move_to(tx, ty, PLAIN_MOVE);
  };
  auto come_for_ball = [&] {
    lock_chase(p);
    p->action = KEEPER_COMES;
    p->move_to(e->ball_x, e->ball_y, GOES_FOR_BALL);
  };
  if (on_ball_cell(p)) {
    if (loose && e->ball_height < 5 && chase_lock_clear(p)) {
      p->set_facing(p->grid_x, p->grid_y, 4, attacked_goal_row(p));
      on_ball::raise_one(e, 8006, p);
      p->take_ball();
      p->match_rating = int16_t(p->match_rating + KEEPER_RATING);
      p->action = KEEPER_COMES;
    }
    return;
  }
  if (!e->is_nearest_to_ball(p) || p->distance_to(e->ball_x, e->ball_y) > 1.5f) return go_back();
  const bool rash = p->skill_draws[DRAW_DECISIONS] == 0 && p->skill_draws[DRAW_POSITIONING] == 0;
  if (KV3_MATCH_ENGINE::is_in_own_penalty_area(p->side, e->ball_x, e->ball_y) && (loose || rash)) return come_for_ball();
  if (!loose) return go_back();
  if (e->nearest_player_distance(uint8_t(1 - p->side), e->ball_x, e->ball_y, true) > 2.5f || rash) {
    if (KV3_MATCH_ENGINE::on_grid(e->ball_x, e->ball_y)) come_for_ball();
    return;
  }
  go_back();
}

// The chaser going for the ball, taking it when it lies loose on his cell.
void go_for_ball(MATCH_PLAYER* p, int8_t tx, int8_t ty, bool pressing) {
  KV3_MATCH_ENGINE* e = p->engine;
  if (!KV3_MATCH_ENGINE::on_grid(e->ball_x, e->ball_y)) {
    p->action = pressing ? GOES_FOR_BALL : TAKES_STATION;
    p->move_to(tx, ty, GOES_FOR_BALL);
    return;
  }
  if (on_ball_cell(p)) {
    if (e->possession_side < 0 && e->ball_height < 5 && chase_lock_clear(p)) {
      p->match_rating = int16_t(p->match_rating + KEEPER_RATING);
      p->action = GOES_FOR_BALL;
      const int8_t goal_row = attacked_goal_row(p);
      p->set_facing(p->grid_x, p->grid_y, 4, goal_row);
      const bool goal_mouth = p->grid_x >= 3 && p->grid_x <= 5 && std::abs(p->grid_y - goal_row) <= 1;
      on_ball::raise_one(e, e->rebound && goal_mouth ? 8467 : 8006, p);
      p->take_ball();
    } else {
      p->action = HOLDS_GROUND;
    }
    return;
  }
  lock_chase(p);
  p->action = GOES_FOR_BALL;
  p->move_to(e->ball_x, e->ball_y, GOES_FOR_BALL);
}

void outfield_move(MATCH_PLAYER* p, int8_t tx, int8_t ty, bool pressing) {
  KV3_MATCH_ENGINE* e = p->engine;
  const bool loose = e->possession_side < 0;
  // Covering the goal while his keeper is down; a side without a keeper has nobody to cover for.
  if (!loose && on_ball::in_own_box(p) && KV3_MATCH_ENGINE::is_in_own_penalty_area(p->side, e->ball_x, e->ball_y)) {
    const MATCH_PLAYER* keeper = e->get_goalkeeper(p->side);
    if (keeper && keeper->busy_ticks > 1) {
      p->action = COVERS_GOAL;
      p->move_to(4, int8_t(p->side == 0 ? 0 : 11), PLAIN_MOVE);
      return;
    }
  }
  if (e->offside_margin(p) >= 0 && p->skill_draws[DRAW_OFF_THE_BALL] != 0) {
    p->action = STEPS_BACK;
    p->step_back(false);
    return;
  }
  if (e->is_nearest_to_ball(p)) {
    const bool keen = p->skill_draws[DRAW_REACH] != 0;
    const bool goes = loose ? p->is_in_own_half() || (keen && e->cell_distance(e->ball_x, e->ball_y, tx, ty) < 2.0f)
                            : keen;
    if (goes) return go_for_ball(p, tx, ty, pressing);
  }
  const GRID_CELL& here = e->cell(p->grid_x, p->grid_y);
  if (on_ball::in_own_box(p) && here.count[1 - p->side] > 0 && here.count[p->side] <= 1 &&
      p->skill_draws[DRAW_POSITIONING] != 0) {
    p->action = HOLDS_GROUND;
    return;
  }
  if (p->grid_x == tx && p->grid_y == ty) {
    p->action = pressing ? GOES_FOR_BALL : STAYS_ON_STATION;
    return;
  }
  p->action = pressing ? GOES_FOR_BALL : TAKES_STATION;
  p->move_to(tx, ty, GOES_FOR_BALL);
}

}  // namespace defence_moves
}  // namespace

void MATCH_PLAYER::defend() {
  using namespace defence_moves;
  KV3_MATCH_ENGINE* e = engine;
  if (go_for_loose_ball(this)) return;
  const bool named = marks_named_man(this);
  action = PLAIN_MOVE;
  if (take_restart_station(this)) return;
  const int16_t code = get_position_code();
  const bool keeper = code == ROLE_GOALKEEPER;
  if (step_up(this, keeper)) return;
  if (!keeper && chase_or_close_down(this, code)) return;

  // The man he marks; one who has left the pitch is dropped.
  if (MATCH_PLAYER* man = marking; man && follows_man_now(this, man)) {
    if (!man->on_pitch()) {
      marking = nullptr;
    } else {
      action = FOLLOWS_MAN;
      if (skill_draws[DRAW_ANTICIPATION] != 0 && e->receiver == man) {
        move_to(e->ball_x, e->ball_y, PLAIN_MOVE);
      } else {
        int8_t x, y;
        marking_cell(this, man, named, x, y);
        move_to(x, y, PLAIN_MOVE);
      }
      return;
    }
  }

  int8_t tx = grid_x, ty = grid_y;
  bool pressing = false;
  target_cell(this, code, tx, ty, pressing);
  if (keeper)
    keeper_move(this, tx, ty);
  else
    outfield_move(this, tx, ty, pressing);
}
