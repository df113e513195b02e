// The frame's work that its own later parts complete: the match managers' changes, period
// ends, the quick result, restarts, challenges, stoppages and injuries. Until those land
// a match is played in two halves with a 0-0 quick result, and restarts with the player
// nearest the ball.
#include <cstdio>

#include "database/club.h"
#include "database/database.h"
#include "match/engine/match_engine.h"
#include "platform/failure.h"
#include "tactics/tactics_manager.h"

namespace {
constexpr const char* kSource = "match_man";
}  // namespace

// ---- Match managers ----

void MATCH_MANAGER::make_substitutions(bool) {}
void MATCH_MANAGER::rearrange_positions() {}

bool KV3_MATCH_ENGINE::place_player_in_team(MATCH_MANAGER& manager, uint8_t squad_no, STAFF* person, int8_t slot) {
  if (squad_no >= SQUAD_PLACES) {
    char text[100];
    std::snprintf(text, sizeof text, "KV3_MATCH_ENGINE::place_player_in_team()\nInvalid squad_no - %d", squad_no);
    fatal_failure(kSource, __LINE__, text);
  }
  if (!person) return false;
  setup(players[manager.side][squad_no], person, manager.side, squad_no, slot);
  return true;
}

// ---- Periods and the quick result ----

uint8_t KV3_MATCH_ENGINE::period_completed() {
  if (period_end == FIRST_HALF_END && tick >= FIRST_HALF_END + added_time) {
    fixture->home_half_time = uint8_t(side_stats[0].goals);
    fixture->away_half_time = uint8_t(side_stats[1].goals);
    period_end = SECOND_HALF_END;
    tick = FIRST_HALF_END;
    added_time = 0;
    if (ball_holder) ball_holder->release_ball();
    ball_holder = nullptr;
    possession_side = next_kickoff_side;
    next_kickoff_side = int8_t(1 - next_kickoff_side);
    restart_kind = RESTART_KICK_OFF;
    kickoff_announced = 0;
    clear_pending_foul();
    return 1;
  }
  if (period_end == SECOND_HALF_END && tick >= SECOND_HALF_END + added_time) {
    fixture->home_goals = uint8_t(side_stats[0].goals);
    fixture->away_goals = uint8_t(side_stats[1].goals);
    period_end = 0;
    return 4;
  }
  return 0;
}

void KV3_MATCH_ENGINE::shootout_step(int) { shootout_state = 0; }

void KV3_MATCH_ENGINE::simulate_quick_result() {
  side_stats[0].goals = side_stats[1].goals = 0;
  fixture->home_goals = fixture->away_goals = 0;
  fixture->home_half_time = fixture->away_half_time = 0;
}

void KV3_MATCH_ENGINE::update_period_statistics(int16_t) {}
void KV3_MATCH_ENGINE::choose_man_of_the_match() {}
void KV3_MATCH_ENGINE::after_match() {}

// ---- Stoppages, tactics and injuries ----

void KV3_MATCH_ENGINE::computer_tactics() {}
void KV3_MATCH_ENGINE::stoppage_incident(MATCH_PLAYER*) {}
void KV3_MATCH_ENGINE::apply_team_changes() { changes_pending = 0; }
bool KV3_MATCH_ENGINE::inflict_injury(MATCH_PLAYER*, int, int) { return false; }
bool KV3_MATCH_ENGINE::injury_risk(MATCH_PLAYER*, int16_t, MATCH_PLAYER*, int16_t, bool) { return false; }

// ---- Restarts, passes and challenges ----

void KV3_MATCH_ENGINE::place_ball_for_restart() {
  auto clamp = [](int v, int hi) { return int8_t(v < 0 ? 0 : v > hi ? hi : v); };
  const int side = possession_side < 0 ? 0 : possession_side;
  switch (restart_kind) {
    case RESTART_KICK_OFF:
      ball_x = 4;
      ball_y = int8_t(side == 0 ? 5 : 6);
      for (auto& team : players)
        for (MATCH_PLAYER& p : team)
          if (p.on_pitch()) {
            int8_t x, y;
            get_kickoff_cell(&p, x, y);
            p.place_in_cell(x, y);
          }
      break;
    case RESTART_CORNER:
      ball_x = int8_t(ball_x < 4 ? 0 : 8);
      ball_y = int8_t(ball_y < 6 ? 0 : 11);
      break;
    case RESTART_GOAL_KICK:
      ball_x = 4;
      ball_y = int8_t(side == 0 ? 0 : 11);
      break;
    case RESTART_PENALTY:
      ball_x = 4;
      ball_y = int8_t(side == 0 ? 10 : 1);
      break;
    default:
      ball_x = clamp(ball_x, GRID_COLUMNS - 1);
      ball_y = clamp(ball_y, GRID_ROWS - 1);
  }
}

MATCH_PLAYER* KV3_MATCH_ENGINE::choose_restart_taker(int8_t side, uint8_t) {
  if (side < 0 || side >= SIDES) return nullptr;
  MATCH_PLAYER* best = nullptr;
  float best_distance = NOBODY_NEAR;
  for (MATCH_PLAYER& p : players[side]) {
    if (!p.on_pitch()) continue;
    const float d = cell_distance(p.grid_x, p.grid_y, ball_x, ball_y);
    if (!best || d < best_distance) {
      best = &p;
      best_distance = d;
    }
  }
  return best;
}

MATCH_PLAYER* KV3_MATCH_ENGINE::choose_pass(int8_t, int8_t, int16_t& kind_out, uint8_t& run_onto_out, int8_t& to_x,
                                            int8_t& to_y, int16_t& rating_out, int16_t) {
  kind_out = -1;
  run_onto_out = 0;
  to_x = to_y = -1;
  rating_out = 0;
  return nullptr;
}

MATCH_PLAYER* KV3_MATCH_ENGINE::get_opposition_challenge(MATCH_PLAYER*, uint8_t, int16_t, int8_t& carrier_ticks,
                                                         int8_t& challenger_ticks, int16_t& strength,
                                                         int16_t& challenge_kind, uint8_t& flag, bool) {
  carrier_ticks = challenger_ticks = 0;
  strength = 0;
  challenge_kind = 0;
  flag = 0;
  return nullptr;
}

void KV3_MATCH_ENGINE::resolve_challenge(int8_t, int8_t) {}
