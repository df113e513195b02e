// Off the ball while his side has it: the loose ball meant for him, a run into space ahead
// of the ball, his station with the pushes his instructions ask for, the man he marks, and
// keeping onside. Also the column a player's liking for the sides of the pitch gives him.
#include <cstdint>

#include "database/player.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "match/player/off_ball.h"
#include "platform/failure.h"
#include "platform/numeric.h"
#include "platform/textutil.h"
#include "tactics/formation.h"

// The steps of the one move below, kept to this file so that each can be worked in where
// it is called.
namespace {
namespace support_moves {

using namespace off_ball;

constexpr const char* kSupportSource = "match_pl";
constexpr int16_t RUNS_WHILE_MARKED = 105, RUNS_INTO_SPACE = 106;
// Run-target searches of the engine: onside cells ahead, or any onside cell around him.
constexpr int RUN_AHEAD = 4, RUN_ANYWHERE = 4 | 8;
constexpr int16_t RUN_RATING = 7;
constexpr int16_t MIDFIELD_OR_FORWARD = ROLE_DEFENSIVE_MIDFIELDER | ROLE_MIDFIELDER | ROLE_ATTACKING_MIDFIELDER |
                                        ROLE_FORWARD;

bool central(int x) { return x >= 2 && x <= 6; }

// A run to the cell the engine offers, for the rating when it counts as a run into space.
bool run_to_space(MATCH_PLAYER* p, int flags, int16_t run, bool rated) {
  int8_t x = p->grid_x, y = p->grid_y;
  if (!p->engine->choose_move_cell(p, x, y, flags)) return false;
  if (rated) p->match_rating = int16_t(p->match_rating + RUN_RATING);
  p->action = run;
  p->move_to(x, y, PLAIN_MOVE);
  return true;
}

// The two runs a player makes from his station: into space, or, marked and not a
// defender, away from his marker.
bool station_runs(MATCH_PLAYER* p, int16_t code) {
  const int8_t off_ball = p->skill_draws[DRAW_OFF_THE_BALL];
  if (off_ball != 0 && run_to_space(p, RUN_AHEAD, RUNS_INTO_SPACE, true)) return true;
  return p->marker_count > 0 && !(code & (ROLE_SWEEPER | ROLE_DEFENDER)) && off_ball != 0 &&
         run_to_space(p, RUN_AHEAD, RUNS_WHILE_MARKED, true);
}

// The run ahead of the ball: more often the more men mark him, less the better he plays.
bool run_ahead(MATCH_PLAYER* p, int16_t code) {
  KV3_MATCH_ENGINE* e = p->engine;
  // n < (2.5 - rating x 0.0002) x markers x off-the-ball, in ten-thousandths so that a
  // rating of 12500 gives exactly nothing.
  const int64_t w = int64_t(25000 - 2 * int64_t(p->match_rating)) * p->marker_count * p->skill_draws[DRAW_OFF_THE_BALL];
  auto run_test = [&] {
    const int n = get_random((code & ROLE_FORWARD) ? 20 : 50);
    return int64_t(n) * 10000 < w && run_to_space(p, RUN_AHEAD, RUNS_INTO_SPACE, true);
  };
  if (p->is_in_final_rows() && (central(p->grid_x) || p->distance_to(e->ball_x, e->ball_y) > 2.0f)) return run_test();
  if (p->get_instruction_word() & PLAYER_FREE_ROLE_YES) {
    const int liking = p->player_data ? +p->player_data->free_role : 0;
    const int a = get_random(liking);
    const int b = get_random(5);
    if (a >= b && run_to_space(p, RUN_ANYWHERE, RUNS_INTO_SPACE, false)) return true;
  }
  return run_test();
}

// His station with the adjustments: the wide man's push to the goal row by his touchline,
// the push up to the goal row, and the station kept onside.
void adjusted_station(MATCH_PLAYER* p, int16_t code, int8_t& x, int8_t& y) {
  KV3_MATCH_ENGINE* e = p->engine;
  const int8_t goal_row = attacked_goal_row(p);
  station(p, x, y);
  if ((p->get_instruction_word() & PLAYER_CROSS_BALL_YES) && (code & MIDFIELD_OR_FORWARD)) {
    int touchline = -1;
    if (code & SIDE_LEFT) touchline = p->side == 0 ? 0 : 8;
    else if (code & SIDE_RIGHT) touchline = p->side == 0 ? 8 : 0;
    const bool ball_in_box = KV3_MATCH_ENGINE::is_in_own_penalty_area(1 - p->side, e->ball_x, e->ball_y);
    if (touchline == 0 && e->ball_x <= 5 && !ball_in_box) {
      x = 0;
      y = goal_row;
    } else if (touchline == 8 && e->ball_x <= 1) {
      x = 8;
      y = goal_row;
    }
  }
  const int f = forward_step(p);
  bool push = false;
  if (p->get_forward_run_flag()) {
    const int draw = get_random(16);
    push = p->skill_draws[DRAW_OFF_THE_BALL] > draw;
  }
  if (!push) {
    const int own_row = p->side == 0 ? p->grid_y : 11 - p->grid_y;
    if (own_row >= 8 && (e->ball_y - p->grid_y) * f > 0 && p->skill_draws[DRAW_MORALE] != 0) {
      const int ahead = e->count_players_beyond_row(p->grid_y, p->side, false);
      const int draw = get_random(3);
      push = ahead < draw + 1;
    }
  }
  if (push) {
    x = int8_t((x + 4) / 2);
    y = goal_row;
  }
  if (p->skill_draws[DRAW_OFF_THE_BALL] != 0) {
    const int k = e->row_offside_margin(p->side, y);
    if (k >= 0) y = int8_t(y - f * k);
  }
}

}  // namespace support_moves
}  // namespace

void MATCH_PLAYER::support_attack(bool) {
  using namespace support_moves;
  KV3_MATCH_ENGINE* e = engine;
  const bool named = marks_named_man(this);
  action = PLAIN_MOVE;
  if (take_restart_station(this)) return;
  if (go_for_loose_ball(this)) return;
  const int16_t code = get_position_code();
  if (run_ahead(this, code)) return;
  int8_t sx = grid_x, sy = grid_y;
  adjusted_station(this, code, sx, sy);

  // The man he marks, followed even when he has left the pitch.
  if (MATCH_PLAYER* man = marking) {
    if (man->position_slot == SLOT_BEFORE_SETUP || man->position_slot == SLOT_BENCH) {
      report_failure(kSupportSource, __LINE__);
    } else {
      action = FOLLOWS_MAN;
      if (skill_draws[DRAW_POSITIONING] != 0) {
        int8_t tx, ty;
        marking_cell(this, man, named, tx, ty);
        move_to(tx, ty, PLAIN_MOVE);
        return;
      }
    }
  }

  const int margin = e->offside_margin(this);
  if (margin >= 0) {
    const int a = get_random(5 * margin);
    const int b = get_random(3);
    if (a + skill_draws[DRAW_OFF_THE_BALL] > b) {
      action = STEPS_BACK;
      step_back(false);
      return;
    }
  }

  if (grid_x == sx && grid_y == sy) {
    if (skill_draws[DRAW_POSITIONING] == 0 && !e->is_last_man(this) && station_runs(this, code)) return;
    action = STAYS_ON_STATION;
    move_to(grid_x, grid_y, PLAIN_MOVE);
    return;
  }
  const int draw = get_random(trunc_int(match_attributes[ATTR_TEAMWORK] + 10.0f));
  if (skill_draws[DRAW_MORALE] > draw && station_runs(this, code)) return;
  action = TAKES_STATION;
  move_to(sx, sy, PLAIN_MOVE);
}

int8_t MATCH_PLAYER::side_preferred_column(int8_t x) const {
  if (!engine || engine->is_goalkeeper(this)) return x;
  const int keep = get_random(21);
  if (keep <= 2 * skill_draws[DRAW_POSITIONING]) return x;
  const int16_t code = get_position_code();
  const int right = player_data ? +player_data->right_side : 0;
  const int left = player_data ? +player_data->left_side : 0;
  const int centre = player_data ? +player_data->centre : 0;
  auto likes = [](int rating) {
    const int a = get_random(rating);
    const int b = get_random(41);
    return a > b;
  };
  const int a = !(code & SIDE_LEFT) && likes(left) ? (side == 0 ? 1 : 7) : x;
  const int b = !(code & (SIDE_CENTRE_LEFT | SIDE_CENTRE | SIDE_CENTRE_RIGHT)) && likes(centre) ? 4 : x;
  const int c = !(code & SIDE_RIGHT) && likes(right) ? (side == 0 ? 7 : 1) : x;
  return int8_t((a + b + c) / 3);
}
