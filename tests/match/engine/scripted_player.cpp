// The scripted player: every operation of the player half, doing what the running test's
// script says and otherwise as little as a player can.
#include "match/engine/scripted_player.h"

#include "database/database.h"
#include "match/engine/match_engine.h"

namespace {
SCRIPTED_PLAYERS g_script;

void leave_cell(MATCH_PLAYER& p) {
  if (!p.engine || p.cell_index < 0 || !KV3_MATCH_ENGINE::on_grid(p.grid_x, p.grid_y)) return;
  GRID_CELL& c = p.engine->cell(p.grid_x, p.grid_y);
  const int side = p.side & 1;
  for (int i = 0; i < c.count[side]; ++i)
    if (c.players[side][i] == &p) {
      for (int j = i; j + 1 < c.count[side]; ++j) {
        c.players[side][j] = c.players[side][j + 1];
        c.players[side][j]->cell_index = static_cast<int8_t>(j);
      }
      --c.count[side];
      break;
    }
  p.cell_index = -1;
}
}  // namespace

SCRIPTED_PLAYERS& scripted_players() { return g_script; }
void reset_scripted_players() { g_script = SCRIPTED_PLAYERS{}; }

void KV3_MATCH_ENGINE::setup(MATCH_PLAYER& p, STAFF* person, uint8_t side, uint8_t squad_no, int8_t slot) {
  p.engine = this;
  p.person = person;
  p.player_data = player_data_of(person);
  p.club = club_of(person);
  p.side = side;
  p.squad_no = squad_no;
  p.position_slot = slot;
  p.previous_slot = slot;
  p.condition = 9000;
  p.busy_ticks = 0;
}
void KV3_MATCH_ENGINE::end_team_sheets() {}

void MATCH_PLAYER::take_ball() {
  if (!engine) return;
  if (engine->ball_holder && engine->ball_holder != this) engine->ball_holder->release_ball();
  engine->ball_holder = this;
  engine->possession_side = static_cast<int8_t>(side);
  engine->ball_x = grid_x;
  engine->ball_y = grid_y;
}
void MATCH_PLAYER::release_ball() {
  if (!engine || engine->ball_holder != this) return;
  engine->ball_holder = nullptr;
  engine->possession_side = -1;
}
float MATCH_PLAYER::distance_to(int8_t x, int8_t y) const { return table_distance(x - grid_x, y - grid_y); }
void MATCH_PLAYER::place_in_cell(int8_t x, int8_t y) {
  leave_cell(*this);
  grid_x = x;
  grid_y = y;
  if (!engine || !KV3_MATCH_ENGINE::on_grid(x, y)) return;
  GRID_CELL& c = engine->cell(x, y);
  const int s = side & 1;
  if (c.count[s] >= PITCH_PLACES) return;
  c.players[s][c.count[s]] = this;
  cell_index = c.count[s]++;
}
void MATCH_PLAYER::set_facing(int8_t, int8_t, int8_t, int8_t) {}
bool MATCH_PLAYER::is_in_penalty_area(int goal_side) const {
  return KV3_MATCH_ENGINE::is_in_own_penalty_area(goal_side, grid_x, grid_y);
}
bool MATCH_PLAYER::is_in_own_half() const { return KV3_MATCH_ENGINE::is_own_half(side, grid_y); }
bool MATCH_PLAYER::is_facing_goal() const { return false; }
float MATCH_PLAYER::distance_to_goal() const { return table_distance(4 - grid_x, (side == 0 ? 11 : 0) - grid_y); }
bool MATCH_PLAYER::is_covering_goal() const { return false; }
void MATCH_PLAYER::update_rating() {}
void MATCH_PLAYER::draw_skill_values() {}
void MATCH_PLAYER::minute_update() {}
void MATCH_PLAYER::end_of_period_condition(bool) {}
void MATCH_PLAYER::compute_action_skills(int) {}
void MATCH_PLAYER::take_turn() {
  if (g_script.take_turn) g_script.take_turn(*this);
}
void MATCH_PLAYER::defend() {}
void MATCH_PLAYER::support_attack(bool) {}
void MATCH_PLAYER::decide_on_ball(int) {}
void MATCH_PLAYER::move_to(int8_t x, int8_t y) { place_in_cell(x, y); }
void MATCH_PLAYER::step_back(bool) {}
void MATCH_PLAYER::tire(float, int16_t) {}
void MATCH_PLAYER::set_busy(int8_t ticks) { busy_ticks = ticks; }
bool MATCH_PLAYER::pass(int8_t, int8_t, int16_t, bool, MATCH_PLAYER*, int8_t, int8_t) { return false; }
void MATCH_PLAYER::receive_pass(int16_t, int8_t, int8_t) {}
int16_t MATCH_PLAYER::get_shot_score(int16_t& kind, int16_t& event) {
  kind = 22;
  event = 8065;
  return -1000;
}
bool MATCH_PLAYER::shoot(int16_t, int16_t, int16_t, int, int, MATCH_PLAYER**) { return false; }
int16_t MATCH_PLAYER::get_challenge(int16_t&, int16_t& value_1, int16_t& value_2) {
  value_1 = value_2 = 0;
  return g_script.challenge;
}
bool MATCH_PLAYER::win_ball_cleanly(int16_t) { return false; }
bool MATCH_PLAYER::try_intercept(int16_t, int8_t, float, bool) { return g_script.intercepts; }
bool MATCH_PLAYER::intercept_ball(int16_t, int8_t, int16_t) { return g_script.intercepts; }
int MATCH_PLAYER::try_block(float, int16_t) { return g_script.blocks; }
int MATCH_PLAYER::foot_for(int16_t, int8_t, int8_t, int8_t, int8_t, float, int16_t& value) {
  value = 0;
  return 2;
}
bool MATCH_PLAYER::can_face_cell(int8_t, int8_t, bool, float, float, int8_t* blockers_out) {
  if (blockers_out) *blockers_out = 0;
  return true;
}
bool MATCH_PLAYER::sees_cell(int8_t, int8_t) const { return true; }
int8_t MATCH_PLAYER::get_marking_draw() const { return skill_draws[DRAW_MARKING]; }
MATCH_PLAYER* MATCH_PLAYER::find_assigned_man() const { return marking; }
float MATCH_PLAYER::get_aggression(const MATCH_PLAYER*) const { return 0; }
bool MATCH_PLAYER::loses_temper(int, const MATCH_PLAYER*) { return false; }
bool MATCH_PLAYER::confront_opponents(int) { return false; }
void MATCH_PLAYER::scale_agitation(float factor) { agitation *= factor; }
bool MATCH_PLAYER::change_form(int) { return false; }
int MATCH_PLAYER::get_pass_style() const { return 0; }
int MATCH_PLAYER::get_shot_style() const { return 0; }
bool MATCH_PLAYER::try_event_once(int16_t id) {
  g_script.events_tried.push_back(id);
  return g_script.events_allowed.count(id) != 0;
}
int16_t MATCH_PLAYER::get_position_code() const { return engine ? engine->get_position_code(this) : 0; }
int16_t MATCH_PLAYER::get_previous_position_code() const { return engine ? engine->get_home_position_code(this) : 0; }
uint64_t MATCH_PLAYER::get_instruction_word() const { return 0; }
bool MATCH_PLAYER::get_forward_run_flag() const { return false; }

void MATCH_REFEREE::setup(KV3_MATCH_ENGINE* e, OFFICIAL* o) {
  engine = e;
  official = o;
  match_score = 6000;
}
bool MATCH_REFEREE::spot_handball(MATCH_PLAYER*, int16_t, uint8_t& code_out, int8_t& severity_out) {
  code_out = 0;
  severity_out = 0;
  return false;
}
void MATCH_REFEREE::punish_handball(MATCH_PLAYER*, uint8_t&, int16_t, int8_t, bool, float& weight_out) {
  weight_out = 1;
}
uint8_t MATCH_REFEREE::judge_challenge(MATCH_PLAYER*, MATCH_PLAYER*, int16_t, int16_t, int8_t& type_out,
                                       int8_t& severity_out, uint8_t& upset_out) {
  type_out = 0;
  severity_out = 0;
  upset_out = 0;
  return 0;
}
void MATCH_REFEREE::punish_foul(MATCH_PLAYER*, MATCH_PLAYER*, uint8_t&, int16_t, int8_t, bool, float& weight_out) {
  weight_out = 1;
}
MATCH_PLAYER* MATCH_REFEREE::find_offside_player(uint8_t, int8_t, int8_t, MATCH_PLAYER*) { return nullptr; }
void MATCH_REFEREE::judge_conduct(MATCH_PLAYER*, uint8_t& code_out, int, bool) { code_out = 0; }
