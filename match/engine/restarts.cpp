// Restarts: the set-piece taker of each kind, and the players placed on the grid for a
// throw-in, corner, free kick, goal kick, penalty or kick-off.
#include <algorithm>
#include <cstdio>

#include "database/club.h"
#include "database/player.h"
#include "match/engine/match_engine.h"
#include "match/match_man.h"
#include "people/human_manager.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "tactics/tactics_manager.h"

namespace {

constexpr const char* kRestartSource = "match_eng";
// Lies below any score given here, even the -10000 of a goalkeeper at a penalty.
constexpr float kTakerNone = -1.0e9f;

int8_t restart_column(int c) { return int8_t(std::clamp(c, 0, GRID_COLUMNS - 1)); }
int8_t restart_row(int r) { return int8_t(std::clamp(r, 0, GRID_ROWS - 1)); }
// The row of the goal the side attacks; its own goal is at the opposite end, GRID_ROWS - 1 minus
// this.
int restart_goal_row(int side) { return side == 0 ? GRID_ROWS - 1 : 0; }

// The match skill values a taker is scored by.
float throwing_value(const MATCH_PLAYER& p) { return p.match_attributes[ATTR_STRENGTH]; }
float penalty_value(const MATCH_PLAYER& p) { return p.match_attributes[ATTR_FINISHING]; }
float delivery_value(const MATCH_PLAYER& p) { return p.match_attributes[ATTR_TRAIT_34]; }

}  // namespace

// Scores each eligible player on the pitch and returns the highest; on a tie the earlier one in
// the squad array wins. Distances are measured from the current ball cell, so callers must set the
// ball, and any new positions that should count, before the call.
MATCH_PLAYER* KV3_MATCH_ENGINE::choose_restart_taker(int8_t side, uint8_t kind, const uint8_t* excluded) {
  if (kind < RESTART_STOPPAGE || kind > RESTART_KICK_OFF) {
    char text[100];
    std::snprintf(text, sizeof text, "KV3_MATCH_ENGINE::choose_restart_taker() - Invalid kind %d", kind);
    fatal_failure(kRestartSource, __LINE__, text);
  }
  if (side < 0 || side >= SIDES) return nullptr;
  const MATCH_MANAGER& manager = match_managers[side];
  const int seat_flag = manager.sheet_seat_flag();
  const int goal_row = restart_goal_row(side);
  const float to_goal = cell_distance(ball_x, ball_y, 4, goal_row);
  // The team sheet's first and second takers of the set-piece kind, when it names them.
  STAFF* sheet_takers[2] = {nullptr, nullptr};
  // The flank is seen from the attacking side: columns below 4 for side 0 and above 4 for side 1.
  // The middle column counts with the second pair.
  bool first_pair = (side == 0 && ball_x < 4) || (side == 1 && ball_x > 4);
  bool use_sheet = false;
  if (kind == RESTART_CORNER) {
    use_sheet = true;
  } else if ((kind == RESTART_DIRECT_FREE_KICK || kind == RESTART_FREE_KICK) && ball_x >= 2 && ball_x <= 6 &&
             to_goal <= 4.1f) {
    use_sheet = true;
  }
  if (use_sheet && tactics_manager && manager.club) {
    // Free kicks use sheet kinds 0 and 1, corners 2 and 3. A corner for side 0 at column 0 asks
    // for kind 2, the same corner for side 1 for kind 3.
    const int sheet_kind = (kind == RESTART_CORNER ? 2 : 0) + (first_pair ? 0 : 1);
    for (int c = 0; c < 2; ++c) sheet_takers[c] = tactics_manager->get_set_piece_taker(manager.club, sheet_kind, c, seat_flag);
  }
  const bool human_penalties = kind == RESTART_PENALTY && !excluded && side_is_human_run(uint8_t(side), true) &&
                               human_manager && manager.manager;

  MATCH_PLAYER* best = nullptr;
  MATCH_PLAYER* keeper = nullptr;
  float best_score = kTakerNone;
  for (MATCH_PLAYER& p : players[side]) {
    if (!p.on_pitch()) continue;
    if (p.position_slot >= PITCH_PLACES || !p.player_data) {
      char text[100];
      std::snprintf(text, sizeof text, "KV3_MATCH_ENGINE::choose_restart_taker() - Invalid player %d", p.squad_no);
      fatal_failure(kRestartSource, __LINE__, text);
    }
    // The exclusion list is indexed by squad number and counts for penalties only. It is tested
    // before the goalkeeper is remembered, so an excluded keeper is no fallback either.
    if (excluded && kind == RESTART_PENALTY && p.squad_no < SQUAD_PLACES && excluded[p.squad_no]) continue;
    const bool is_keeper = is_goalkeeper(&p);
    if (is_keeper) {
      // Remembered before he is ruled out, so that he can still take the restart when nobody else
      // is on the pitch.
      keeper = &p;
      const bool free_kick = kind == RESTART_DIRECT_FREE_KICK || kind == RESTART_FREE_KICK;
      if (kind == RESTART_THROW_IN || kind == RESTART_CORNER || kind == RESTART_KICK_OFF || kind == RESTART_STOPPAGE)
        continue;
      if (free_kick && !is_in_own_penalty_area(side, ball_x, ball_y)) continue;
    }
    const float d = cell_distance(p.grid_x, p.grid_y, ball_x, ball_y);
    float score = 0;
    switch (kind) {
      case RESTART_STOPPAGE:
        // Each unit of distance costs two points: tackling 15 at distance 4 scores 7 and loses to
        // tackling 10 at distance 1, which scores 8.
        score = p.match_attributes[ATTR_TACKLING] - 2 * d;
        break;
      case RESTART_THROW_IN:
        score = throwing_value(p) - 2 * d;
        break;
      case RESTART_CORNER:
        if (sheet_takers[0] && p.person == sheet_takers[0])
          score = 10000;
        else if (sheet_takers[1] && p.person == sheet_takers[1])
          score = first_pair ? 9000.0f : float(9000 + get_random(500));
        else
          score = delivery_value(p) - 0.5f * p.match_attributes[ATTR_JUMPING];
        break;
      case RESTART_GOAL_KICK:
        score = get_position_code(&p) == ROLE_GOALKEEPER ? 100.0f : 0.0f;
        break;
      case RESTART_PENALTY:
        if (human_penalties) {
          // For a player not on the manager's list, goalkeeping ability counts against him: a
          // rating of 1 costs nothing, 20 costs 380 points.
          score = penalty_value(p) - float(20 * p.player_data->goalkeeper - 20);
          for (int i = 0; i < 50; ++i) {
            const STAFF* listed = human_manager->get_selected_player(uint8_t(i), manager.manager);
            if (listed && listed == p.person) {
              // The place in the list decides: the first scores 10000 and the fiftieth 9951, all
              // far above an unlisted player.
              score = float(10000 - i);
              break;
            }
          }
        } else {
          // Low enough that any outfield player comes first, yet the keeper is still picked if he
          // is the only one left.
          score = is_keeper ? -10000.0f : penalty_value(p);
        }
        break;
      case RESTART_DIRECT_FREE_KICK:
      case RESTART_FREE_KICK:
        // Within reach of goal through the middle the team sheet decides, with ability as the
        // fallback. Wide free kicks up to 6.1 away ignore distance; elsewhere its square is taken
        // off, so a player 3 away loses 9 points.
        if (ball_x >= 2 && ball_x <= 6 && to_goal <= 4.1f) {
          if (sheet_takers[0] && p.person == sheet_takers[0])
            score = 10000;
          else if (sheet_takers[1] && p.person == sheet_takers[1])
            score = 9000;
          else
            score = float(5 * p.player_data->set_pieces + 2 * p.skill_draws[DRAW_CREATIVITY]);
        } else if ((ball_x <= 1 || ball_x >= 7) && to_goal <= 6.1f) {
          score = p.match_attributes[ATTR_SET_PIECES] - 0.5f * p.match_attributes[ATTR_JUMPING];
        } else {
          score = p.match_attributes[ATTR_SET_PIECES] - d * d;
        }
        break;
      case RESTART_KICK_OFF:
        score = 100 - d;
        break;
    }
    if (!best || score > best_score) {
      best = &p;
      best_score = score;
    }
  }
  // With an exclusion list, null is a normal answer meaning no one is left, so neither the
  // fallback nor the failure report applies.
  if (best || excluded) return best;
  // Only the goalkeeper is left: he takes it rather than nobody.
  if (keeper) return keeper;
  report_failure(kRestartSource, __LINE__, "KV3_MATCH_ENGINE::choose_restart_taker() - No taker");
  return nullptr;
}

// ---- Placement ----

namespace {

// The cell byte of the player's zone table for a ball cell, clamped into the grid; a cell
// outside it (a user's formation file) is reported once a match.
void zone_cell(const KV3_MATCH_ENGINE& e, const MATCH_PLAYER& p, int phase, int bx, int by, int table_side,
               int8_t& x, int8_t& y, bool& reported) {
  const uint8_t entry = e.formations[p.side].zone_entry(p.position_slot, phase, restart_column(bx), restart_row(by),
                                                         table_side == 1);
  // The low four bits hold the column and the high four the row: 0x74 is column 4, row 7.
  const int cx = entry & 0x0F, cy = entry >> 4;
  // The flag belongs to the caller, so the many players placed in one restart lead to one report
  // at most.
  if (!KV3_MATCH_ENGINE::on_grid(cx, cy) && !reported) {
    reported = true;
    report_failure(kRestartSource, __LINE__, "KV3_MATCH_ENGINE: set-piece placement outside the pitch");
  }
  x = restart_column(cx);
  y = restart_row(cy);
}

}  // namespace

// Call it right after placing a player: the offside lines are brought up to date first, then he is
// stepped back if he belongs to the side taking the restart and is beyond them. His busy time is
// cleared either way.
void KV3_MATCH_ENGINE::send_onside_after_move(MATCH_PLAYER& p, int restart_side) {
  update_offside_lines();
  if (p.side == restart_side && p.on_pitch() && offside_margin(&p) > 0) p.step_back(true);
  p.busy_ticks = 0;
}

// Overrides the zone cell only for a player with a push or drop instruction for this kind of
// moment; for the others x and y stay as they came in. With both set, push wins.
void KV3_MATCH_ENGINE::place_set_piece_role(MATCH_PLAYER& p, int restart_side, int8_t& x, int8_t& y) {
  const uint64_t words = formations[p.side].get_player_instructions(p.position_slot);
  const bool attacking = p.side == restart_side;
  const int own_halfway = p.side == 0 ? 5 : 6;
  const int attacked = restart_goal_row(p.side);
  const int own_goal = GRID_ROWS - 1 - attacked;
  // Picks one of the two rows nearest the given goal.
  auto near_row = [](int goal_row) { return goal_row == 0 ? get_random(2) : GRID_ROWS - 1 - get_random(2); };
  const bool push = attacking ? (words & PLAYER_ATTACK_SET_PIECE_PUSH) != 0 : (words & PLAYER_DEFEND_SET_PIECE_PUSH) != 0;
  const bool drop = attacking ? (words & PLAYER_ATTACK_SET_PIECE_DROP) != 0 : (words & PLAYER_DEFEND_SET_PIECE_DROP) != 0;
  if (!push && !drop) return;
  x = restart_column(static_cast<int>(4 - random_difference(2, 2)));
  // Attackers pushed up go to the goal they attack and dropped ones stay at halfway. For defenders
  // it is the reverse: push leaves them at halfway, drop brings them back to their own goal.
  if (attacking)
    y = int8_t(push ? near_row(attacked) : own_halfway);
  else
    y = int8_t(push ? own_halfway : near_row(own_goal));
}

void KV3_MATCH_ENGINE::take_throw_in() {
  const int s = possession_side < 0 ? 0 : possession_side;
  ++side_stats[s].throw_ins;
  end_set_piece();
  ball_x = restart_column(ball_x);
  ball_y = restart_row(ball_y);
  // Chosen before anyone is moved, so the distance in his score is from where he stood when play
  // stopped, not from his formation cell.
  MATCH_PLAYER* taker = choose_restart_taker(int8_t(s), RESTART_THROW_IN);
  bool reported = false;
  for (auto& team : players)
    for (MATCH_PLAYER& p : team)
      if (p.on_pitch()) {
        int8_t x, y;
        // Phase 1 is used for the side with the throw and 0 for its opponents.
        zone_cell(*this, p, p.side == s ? 1 : 0, ball_x, ball_y, p.side, x, y, reported);
        p.place_in_cell(x, y);
        p.busy_ticks = 0;
      }
  if (!taker) return;
  // Replaces the zone cell he was just given. Without a taker the players stand in place but
  // nobody holds the ball.
  taker->place_in_cell(ball_x, ball_y);
  taker->take_ball();
  taker->space = 200;
  // Faces infield from whichever touchline the ball crossed.
  taker->facing = int16_t(ball_x == 0 ? 90 : 270);
}

void KV3_MATCH_ENGINE::take_corner() {
  const int s = possession_side < 0 ? 0 : possession_side;
  ++side_stats[s].corners;
  start_set_piece(s, 3, 3);
  // Saved before the holder lets go and put back afterwards, so the choice of taker and of flag
  // rests on where the ball went out.
  const int8_t out_x = restart_column(ball_x), out_y = restart_row(ball_y);
  possession_side = -1;
  if (ball_holder) ball_holder->release_ball();
  ball_x = out_x;
  ball_y = out_y;
  MATCH_PLAYER* taker = choose_restart_taker(int8_t(s), RESTART_CORNER);
  const int goal_row = restart_goal_row(s);
  bool reported = false;
  for (auto& team : players)
    for (MATCH_PLAYER& p : team)
      if (p.on_pitch() && &p != taker) {
        int8_t x, y;
        // Positions are looked up as if the ball were already in front of the attacked goal, not
        // at the flag, so both sides gather where the corner will arrive.
        zone_cell(*this, p, p.side == s ? 1 : 0, 4, goal_row, p.side, x, y, reported);
        place_set_piece_role(p, s, x, y);
        p.place_in_cell(x, y);
        p.busy_ticks = 0;
      }
  if (!taker) return;
  // The flag on the side where the ball went out; the taker faces the goal mouth.
  const int8_t flag_x = int8_t(out_x > 4 ? GRID_COLUMNS - 1 : out_x < 4 ? 0 : (get_random(2) ? GRID_COLUMNS - 1 : 0));
  taker->place_in_cell(flag_x, int8_t(goal_row));
  taker->take_ball();
  taker->space = 200;
  taker->facing = int16_t(flag_x == 0 ? 90 : 270);
}

void KV3_MATCH_ENGINE::take_free_kick() {
  const int s = possession_side < 0 ? 0 : possession_side;
  ++side_stats[s].free_kicks;
  possession_side = -1;
  if (ball_holder) ball_holder->release_ball();
  ball_x = restart_column(ball_x);
  ball_y = restart_row(ball_y);
  // Rows 0 to 2 for side 0, and rows above 8 for side 1.
  const bool own_third = s == 0 ? ball_y < 3 : ball_y > 8;
  bool reported = false;
  if (own_third) {
    for (auto& team : players)
      for (MATCH_PLAYER& p : team)
        if (p.on_pitch()) {
          int8_t x, y;
          // For a kick from deep, both sides take phase 1 positions for a ball in midfield rather
          // than for its real cell.
          zone_cell(*this, p, 1, 4, 6, p.side, x, y, reported);
          // No opponent may share the kicker's cell. A side 1 player on the ball at row 2 moves to
          // row 3, one step nearer his own goal.
          if (p.side != s && x == ball_x && y == ball_y) {
            const int toward_own = p.side == 0 ? -1 : 1;
            const int row = y + toward_own;
            y = restart_row(on_grid(x, row) ? row : y - toward_own);
          }
          p.place_in_cell(x, y);
          send_onside_after_move(p, s);
        }
  } else {
    int row;
    if (s == 0) {
      // From row 7 on the kick threatens the goal and counts as an attacking set piece. Players
      // then line up for a ball four rows ahead, otherwise three: row 7 looks to 11, row 5 to 8.
      // Side 1 mirrors this from row 4 down.
      start_set_piece(s, int8_t(ball_y >= 7 ? 7 : -1), int8_t(ball_y >= 7 ? 7 : -1));
      row = ball_y + (ball_y >= 7 ? 4 : 3);
    } else {
      start_set_piece(s, int8_t(ball_y <= 4 ? 7 : -1), int8_t(ball_y <= 4 ? 7 : -1));
      row = ball_y - (ball_y <= 4 ? 4 : 3);
    }
    // Drawn once, so that all players line up for the same target cell.
    const int column = static_cast<int>(4 - random_difference(2, 2));
    row = restart_row(row);
    for (auto& team : players)
      for (MATCH_PLAYER& p : team)
        if (p.on_pitch()) {
          int8_t x, y;
          zone_cell(*this, p, p.side == s ? 1 : 0, column, row, p.side, x, y, reported);
          // The set-piece instructions apply to kicks near the attacked goal only; 7 is the figure
          // passed for those above.
          if (set_piece_count == 7) place_set_piece_role(p, s, x, y);
          p.place_in_cell(x, y);
          send_onside_after_move(p, s);
        }
  }
  // Chosen after the placement, unlike at a throw-in, so distances count from the new cells.
  MATCH_PLAYER* taker = choose_restart_taker(int8_t(s), restart_kind);
  ball_height = 0;
  if (!taker) return;
  taker->place_in_cell(ball_x, ball_y);
  taker->take_ball();
  taker->set_facing(taker->grid_x, taker->grid_y, 4, int8_t(s == 0 ? 10 : 1));
  taker->space = 200;
}

// Returns false when the side has no goalkeeper on the pitch; place_ball_for_restart then settles
// the match as a quick result. By that point the other players have already been moved.
bool KV3_MATCH_ENGINE::take_goal_kick() {
  const int s = possession_side < 0 ? 0 : possession_side;
  end_set_piece();
  ball_x = 4;
  ball_y = int8_t(s == 0 ? 0 : GRID_ROWS - 1);
  if (ball_holder) ball_holder->release_ball();
  bool reported = false;
  for (auto& team : players)
    for (MATCH_PLAYER& p : team)
      if (p.on_pitch()) {
        int8_t x, y;
        // Both sides line up as for a ball in midfield, where the kick is expected to land, not
        // for the ball at the goal.
        zone_cell(*this, p, 1, 4, 6, p.side, x, y, reported);
        p.place_in_cell(x, y);
        send_onside_after_move(p, s);
      }
  ball_height = 0;
  MATCH_PLAYER* keeper = get_goalkeeper(uint8_t(s));
  if (!keeper || !keeper->on_pitch()) {
    report_failure(kRestartSource, __LINE__, "KV3_MATCH_ENGINE::take_goal_kick() - No goalkeeper");
    return false;
  }
  keeper->place_in_cell(ball_x, ball_y);
  keeper->take_ball();
  keeper->space = 200;
  keeper->facing = int16_t(ball_y == 0 ? 0 : 180);
  return true;
}

void KV3_MATCH_ENGINE::take_penalty() {
  const int s = possession_side < 0 ? 0 : possession_side;
  start_set_piece(s, set_piece_count, RESTART_PENALTY);
  // Penalty scores use neither the ball nor distances, so the taker can be chosen before the ball
  // is on its spot.
  MATCH_PLAYER* taker = choose_restart_taker(int8_t(s), RESTART_PENALTY);
  ball_x = 4;
  ball_y = int8_t(s == 0 ? 10 : 1);
  for (int k = 0; k < SIDES; ++k)
    if (MATCH_PLAYER* keeper = get_goalkeeper(uint8_t(k))) keeper->place_in_cell(4, int8_t(k == 0 ? 0 : GRID_ROWS - 1));
  for (auto& team : players)
    for (MATCH_PLAYER& p : team) {
      if (!p.on_pitch()) continue;
      // All but the taker and the two keepers are cleared from the last two rows at both ends,
      // keeping their columns: a player at row 0 or 1 goes to row 2.
      if (&p != taker && &p != goalkeeper[0] && &p != goalkeeper[1]) {
        if (p.grid_y <= 1) p.place_in_cell(p.grid_x, 2);
        if (p.grid_y >= GRID_ROWS - 2) p.place_in_cell(p.grid_x, GRID_ROWS - 3);
      }
      p.busy_ticks = 0;
    }
  if (!taker) return;
  // Comes after the keepers are placed, so a goalkeeper taking the penalty ends up at the ball and
  // not on his line.
  taker->place_in_cell(ball_x, ball_y);
  taker->take_ball();
  taker->space = 200;
}

bool KV3_MATCH_ENGINE::take_kick_off() {
  // Must be read before possession is cleared two lines down; the stored kick-off side counts only
  // when no side has possession.
  const int s = possession_side < 0 ? next_kickoff_side : possession_side;
  end_set_piece();
  possession_side = -1;
  if (ball_holder) ball_holder->release_ball();
  ball_x = 4;
  ball_y = int8_t(s == 0 ? 5 : 6);
  bool reported = false;
  for (auto& team : players)
    for (MATCH_PLAYER& p : team)
      if (p.on_pitch()) {
        int8_t x, y;
        zone_cell(*this, p, 1, 4, p.side == 0 ? 2 : 10, p.side, x, y, reported);
        // Keeps everyone in his own half, which ends at row 5 for side 0 and begins at row 6 for
        // side 1. A side 0 zone cell at row 7 becomes row 5.
        if (p.side == 0) y = int8_t(std::min<int>(y, 5));
        if (p.side == 1) y = int8_t(std::max<int>(y, 6));
        p.place_in_cell(x, y);
        p.set_facing(x, y, 4, restart_row(p.side == 0 ? y + 3 : y - 3));
      }
  MATCH_PLAYER* kicker = nullptr;
  // The nearest player after placement takes the kick, the earlier one on a tie. Skill plays no
  // part, so choose_restart_taker is not used.
  float nearest = 10000.0f;
  for (MATCH_PLAYER& p : players[s]) {
    if (!p.on_pitch()) continue;
    if (p.position_slot >= PITCH_PLACES) fatal_failure(kRestartSource, __LINE__, "KV3_MATCH_ENGINE::take_kick_off()");
    const float d = cell_distance(p.grid_x, p.grid_y, ball_x, ball_y);
    if (d < nearest) {
      nearest = d;
      kicker = &p;
    }
  }
  // Happens only when the side has no one on the pitch within reach of the search; the caller then
  // ends the match as a quick result.
  if (!kicker) return false;
  kicker->place_in_cell(ball_x, ball_y);
  kicker->take_ball();
  kicker->space = 200;
  // From his own cell towards the centre of the goal his side attacks, the whole bearing.
  kicker->facing = get_bearing(kicker->grid_x, kicker->grid_y, 4, restart_goal_row(s));
  return true;
}

void KV3_MATCH_ENGINE::place_ball_for_restart() {
  // Kept aside because the steps below may change restart_kind; it is written back at the end so
  // the engine still sees the restart just taken.
  const uint8_t kind = restart_kind;
  bool played = true;
  switch (kind) {
    case RESTART_THROW_IN: take_throw_in(); break;
    case RESTART_CORNER: take_corner(); break;
    case RESTART_DIRECT_FREE_KICK:
    case RESTART_FREE_KICK: take_free_kick(); break;
    case RESTART_GOAL_KICK: played = take_goal_kick(); break;
    case RESTART_PENALTY: take_penalty(); break;
    case RESTART_KICK_OFF: played = take_kick_off(); break;
    // A plain stoppage moves no one but the taker, so the rest resume from where they stood.
    default: {
      ball_x = restart_column(ball_x);
      ball_y = restart_row(ball_y);
      MATCH_PLAYER* taker = choose_restart_taker(possession_side < 0 ? 0 : possession_side, RESTART_STOPPAGE);
      if (taker) {
        taker->place_in_cell(ball_x, ball_y);
        taker->take_ball();
        taker->space = 200;
        taker->set_facing(taker->grid_x, taker->grid_y, 4, int8_t(taker->side == 0 ? 10 : 1));
      }
    }
  }
  // Nobody able to take it: the match is settled as a quick result.
  if (!played) quick_result = 1;
  restart_kind = kind;
}
