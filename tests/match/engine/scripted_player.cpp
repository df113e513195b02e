/*
 * Gives the match players and the referee simple bodies whose decisions come from one shared
 * script or are constants. Setup, taking and releasing the ball and placement in a cell do real
 * work, because the engine's ball fields and grid cells must agree with the player's own fields.
 * Where the script offers both a callback and a fixed value, the callback wins. Calls also leave
 * counts, event ids and the last card's details in the script for a test to check afterwards. The
 * script outlives a test, so it has to be reset between tests.
 */
#include "match/engine/scripted_player.h"

#include <algorithm>

#include "database/attributes.h"
#include "database/database.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/injury_manager.h"
#include "platform/failure.h"
#include "match/engine/match_engine.h"
#include "platform/textutil.h"

namespace {
SCRIPTED_PLAYERS g_script;
}  // namespace

SCRIPTED_PLAYERS& scripted_players() { return g_script; }
// Assigns a fresh value in place: callbacks, logs and counters go, while references obtained from
// scripted_players() stay valid.
void reset_scripted_players() { g_script = SCRIPTED_PLAYERS{}; }

void KV3_MATCH_ENGINE::setup(MATCH_PLAYER& p, STAFF* person, uint8_t side, uint8_t squad_no, int8_t slot) {
  ++g_script.setups;
  p.engine = this;
  p.person = person;
  p.squad_no = squad_no;
  // Keeps the slot that was asked for, even when an injury changes position_slot below; a slot of
  // -1 is stored as 255.
  p.named_position = uint8_t(slot);
  p.side = side;
  // Null for a person without player data: form is then 10, and the reputations, attributes and
  // feet are left as they were.
  p.player_data = player_data_of(person);
  const PLAYER* d = p.player_data;
  p.form = int8_t(d ? d->morale : 10);
  if (d) {
    p.reputation_values[0] = d->current_reputation;
    p.reputation_values[1] = d->home_reputation;
    p.reputation_values[2] = d->world_reputation;
    const int8_t* bytes = reinterpret_cast<const int8_t*>(d);
    // Byte offsets into the PLAYER record, in the order of match_attributes. They depend on the
    // record's layout, so moving a field there means changing this table.
    static const int offsets[MATCH_ATTRIBUTES] = {27, 28, 29, 30, 31, 32, 34, 35, 36, 38, 39, 40, 41, 42, 43, 46, 49,
                                                  50, 51, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 64, 65, 66, 67, 68};
    for (int i = 0; i < MATCH_ATTRIBUTES; ++i) p.match_attributes[i] = player_rating_from_value(d, bytes[offsets[i]]);
    // The penalty is 20 less the weaker foot: left 18 and right 12 give stronger foot 0 and
    // penalty 8. Equal feet count as right-footed.
    if (d->left_foot > d->right_foot) {
      p.stronger_foot = 0;
      p.weak_foot_penalty = uint8_t(20 - d->right_foot);
    } else {
      p.stronger_foot = 1;
      p.weak_foot_penalty = uint8_t(20 - d->left_foot);
    }
  }
  p.club = side == 0 ? fixture->home() : fixture->away();
  p.condition = p.condition_after = 10000;
  // Injury state 2 overrides a place in the team; otherwise a slot outside 0 to PITCH_PLACES - 1
  // means the bench.
  if (injury_manager && injury_manager->get_injury_state(person) == 2)
    p.position_slot = SLOT_UNAVAILABLE;
  else if (slot >= 0 && slot < PITCH_PLACES)
    p.position_slot = slot;
  else {
    p.position_slot = SLOT_BENCH;
    p.match_rating = 6400;
  }
  roster_changed();
  p.minute_on = p.minute_off = p.minute_sent_off = p.minute_injured = -1;
  // Temperament 15 gives 20, the same value scale_agitation uses as its floor. The person must not
  // be null here.
  p.agitation = float((25 - person->temperament) * 2);
  p.facing = side == 1 ? 180 : 0;
  p.busy_ticks = 0;
  p.grid_x = p.grid_y = 0;
  grid_changed(side);
  // Marks him as being in no cell, so the zero coordinates above are not taken for a real place
  // and a first place_in_cell(0, 0) still enters him.
  p.cell_index = -1;
  p.action = 101;
  for (int i = 0; i < MATCH_SKILL_DRAWS; ++i) p.skill_bounds[i] = 10;
}

// Brings the ball to this player's cell and ends any flight, so he must already stand where the
// ball is to be.
void MATCH_PLAYER::take_ball() {
  KV3_MATCH_ENGINE& e = *engine;
  if (e.ball_holder && e.ball_holder != this) {
    e.ball_holder->freedom = e.ball_holder->space = 0;
  }
  e.receiver = nullptr;
  e.ball_flight = 0;
  e.had_ball[side] = 1;
  e.had_ball[1 - side] = 0;
  e.ball_x = grid_x;
  e.ball_y = grid_y;
  e.ball_holder = this;
  e.restart_state = 0;
  // Compared before possession_side is overwritten. After release_ball it is -1, so the counter
  // restarts even when the same side picks the ball up again.
  if (e.possession_side != side) e.move_counter = 0;
  e.possession_side = int8_t(side);
  e.possession_spell[side] = int8_t(e.possession_spell[side] + 1);
  // The other side's spell drops by 10 once, from 3 to -7, and is left alone while it is zero or
  // below.
  if (e.possession_spell[1 - side] > 0) e.possession_spell[1 - side] = int8_t(e.possession_spell[1 - side] - 10);
  freedom = space = 0;
}

// The ball's coordinates stay as they are; only the holder and the possession are cleared.
void MATCH_PLAYER::release_ball() {
  engine->ball_holder = nullptr;
  engine->possession_side = -1;
  freedom = space = 0;
}

float MATCH_PLAYER::distance_to(int8_t x, int8_t y) const { return table_distance(x - grid_x, y - grid_y); }

// Keeps three things in step: the cell's player list, his index in that list and his coordinates.
// A target off the grid is ignored and he stays where he is.
void MATCH_PLAYER::place_in_cell(int8_t x, int8_t y) {
  KV3_MATCH_ENGINE& e = *engine;
  if (cell_index >= 0 && grid_x == x && grid_y == y) return;
  if (!KV3_MATCH_ENGINE::on_grid(x, y)) return;
  GRID_CELL& to = e.cell(x, y);
  // Checked before the old cell is touched, so a full target does not leave him half moved.
  if (to.count[side] >= PITCH_PLACES) fatal_failure("match_pl", __LINE__);
  if (cell_index >= 0 && KV3_MATCH_ENGINE::on_grid(grid_x, grid_y)) {
    GRID_CELL& from = e.cell(grid_x, grid_y);
    const int last = from.count[side] - 1;
    if (last < 0) {
      report_failure("match_pl", __LINE__);
      return;
    }
    // Fills the gap with the last man of the list: leaving index 0 of three moves index 2 to 0,
    // corrects that man's cell_index and clears index 2. If he is last himself, the copy changes
    // nothing.
    from.players[side][cell_index] = from.players[side][last];
    from.players[side][cell_index]->cell_index = cell_index;
    from.players[side][last] = nullptr;
    from.count[side] = int8_t(last);
  }
  // His index is the count before it grows, so the first man in a cell has index 0.
  cell_index = to.count[side];
  to.players[side][to.count[side]++] = this;
  grid_x = x;
  grid_y = y;
  e.grid_changed(side);
  // The ball travels with its holder.
  if (e.ball_holder == this) {
    e.ball_x = x;
    e.ball_y = y;
  }
}

void MATCH_PLAYER::set_facing(int8_t from_x, int8_t from_y, int8_t to_x, int8_t to_y) {
  // Two equal cells give no bearing, so the cell (4, 0) yields 180 and the others 0.
  if (from_x != to_x || from_y != to_y)
    facing = engine->get_bearing(from_x, from_y, to_x, to_y);
  else
    facing = int16_t(to_y == 0 && to_x == 4 ? 180 : 0);
}

bool MATCH_PLAYER::is_in_penalty_area(int goal_side) const {
  return KV3_MATCH_ENGINE::is_in_own_penalty_area(goal_side, grid_x, grid_y);
}
bool MATCH_PLAYER::is_facing_goal() const { return g_script.facing_goal; }
float MATCH_PLAYER::distance_to_goal() const { return distance_to(4, int8_t(side == 0 ? 11 : 0)); }
bool MATCH_PLAYER::is_covering_goal() const { return g_script.covering_goal; }

// Works only on the busy counter: 2 becomes 1, then 0, and a negative value goes back to 0.
void MATCH_PLAYER::update_rating() {
  if (busy_ticks > 0)
    --busy_ticks;
  else if (busy_ticks < 0)
    busy_ticks = 0;
}
void MATCH_PLAYER::draw_skill_values() {
  for (int i = 0; i < MATCH_SKILL_DRAWS; ++i) skill_draws[i] = int8_t(get_random(skill_bounds[i]));
}
void MATCH_PLAYER::minute_update() { draw_skill_values(); }
void MATCH_PLAYER::end_of_period_condition(bool) {}
void MATCH_PLAYER::compute_action_skills(int) { draw_skill_values(); }

void MATCH_PLAYER::take_turn() {
  ++g_script.turns;
  if (g_script.take_turn) g_script.take_turn(*this);
}
void MATCH_PLAYER::defend() {}
void MATCH_PLAYER::support_attack(bool) {}
bool MATCH_PLAYER::decide_on_ball(int) { return false; }
// Goes straight to the target in one call, whatever the distance.
int MATCH_PLAYER::move_to(int8_t x, int8_t y, int16_t, bool, int) {
  place_in_cell(x, y);
  return 0;
}
void MATCH_PLAYER::step_back(bool) {}
void MATCH_PLAYER::tire(float, int16_t) {}
void MATCH_PLAYER::set_busy(int8_t ticks) { busy_ticks = ticks; }
bool MATCH_PLAYER::pass(int8_t, int8_t, int16_t, bool&, MATCH_PLAYER*, int8_t, int8_t) { return false; }
void MATCH_PLAYER::receive_pass(int16_t, int8_t origin_x, int8_t origin_y) {
  g_script.received_from[0] = origin_x;
  g_script.received_from[1] = origin_y;
  take_ball();
}
int16_t MATCH_PLAYER::get_shot_score(int16_t& kind, int16_t& event) {
  kind = 22;
  event = 8065;
  return -1000;
}
bool MATCH_PLAYER::shoot(int16_t kind, int16_t score, int16_t, int mode, int, MATCH_PLAYER**) {
  return g_script.shot ? g_script.shot(*this, kind, score, mode) : false;
}
int16_t MATCH_PLAYER::get_challenge(int16_t&, int16_t& value_1, int16_t& value_2) {
  value_1 = value_2 = 0;
  return g_script.challenge;
}
bool MATCH_PLAYER::win_ball_cleanly(int16_t) { return false; }
bool MATCH_PLAYER::try_intercept(int16_t value, int8_t height, float distance, bool) {
  return g_script.intercept ? g_script.intercept(*this, value, height, distance) : g_script.intercepts;
}
bool MATCH_PLAYER::intercept_ball(int16_t value, int8_t spread, int16_t kind) {
  return g_script.loose_ball ? g_script.loose_ball(*this, value, spread, kind) : g_script.intercepts;
}
void MATCH_PLAYER::ball_at_opponents_goal(float) { ++g_script.at_opponents_goal; }
void MATCH_PLAYER::ball_at_own_goal(float) { ++g_script.at_own_goal; }
int MATCH_PLAYER::try_block(float distance, int16_t) {
  return g_script.block ? g_script.block(*this, distance) : g_script.blocks;
}
int MATCH_PLAYER::foot_for(int16_t, int8_t, int8_t, int8_t, int8_t, float, int16_t& value) {
  value = 0;
  return 2;
}
bool MATCH_PLAYER::can_face_cell(int8_t, int8_t, bool, float, float, int8_t* blockers_out) {
  if (blockers_out) *blockers_out = 0;
  return true;
}
bool MATCH_PLAYER::sees_cell(int8_t, int8_t) const { return true; }

int8_t MATCH_PLAYER::get_marking_draw() const {
  // The range check comes first, so a bench or sent-off slot is not looked up in the formation and
  // takes the marking draw.
  const bool zonal = position_slot >= 0 && position_slot < PITCH_PLACES &&
                     (engine->formations[side].get_marking_type(position_slot) & MARKING_ZONAL);
  return zonal ? skill_draws[DRAW_POSITIONING] : skill_draws[DRAW_MARKING];
}
MATCH_PLAYER* MATCH_PLAYER::find_assigned_man() const {
  return g_script.assigned_man ? g_script.assigned_man(*this) : marking;
}
// Against the man who upset him, all he has; else the scripted reach.
float MATCH_PLAYER::get_aggression(const MATCH_PLAYER* opponent) const {
  // Without the null test, no opponent would match an unset retaliation_target and give the full
  // reach.
  if (opponent && opponent == retaliation_target) return 100000.0f;
  return g_script.reach ? g_script.reach(*this) : 0.0f;
}
bool MATCH_PLAYER::loses_temper(int, const MATCH_PLAYER*) { return false; }
bool MATCH_PLAYER::confront_opponents(int) { return false; }
void MATCH_PLAYER::scale_agitation(float factor) {
  const float floor = person ? float(2 * (25 - person->temperament)) : 0.0f;
  // With temperament 15 the floor is 20, so agitation 30 scaled by 0.5 ends at 20, not 15.
  agitation = std::clamp(agitation * factor, floor, 100.0f);
}
bool MATCH_PLAYER::change_form(int) { return false; }
int MATCH_PLAYER::get_pass_style() const { return 0; }
int MATCH_PLAYER::get_shot_style() const { return 0; }
bool MATCH_PLAYER::try_event_once(int16_t id) {
  // Logged before the answer, so refused events are listed too. Earlier answers are not
  // remembered: an allowed id gets yes at each call.
  g_script.events_tried.push_back(id);
  return g_script.events_allowed.count(id) != 0;
}
int16_t MATCH_PLAYER::get_previous_position_code() const { return engine->get_home_position_code(this); }
bool MATCH_PLAYER::get_forward_run_flag() const { return false; }

void MATCH_REFEREE::setup(KV3_MATCH_ENGINE* match_engine, OFFICIAL* match_official) {
  engine = match_engine;
  official = match_official;
  match_score = 6000;
}
bool MATCH_REFEREE::spot_handball(MATCH_PLAYER*, int16_t, uint8_t& code_out, int8_t& severity_out) {
  code_out = 0;
  severity_out = 0;
  return false;
}
void MATCH_REFEREE::punish_handball(MATCH_PLAYER*, uint8_t& code, int16_t reason, int8_t, bool professional,
                                    float& weight) {
  // The code is both input and output: a negative card_code leaves the caller's value, while the
  // weight is overwritten in either case.
  if (g_script.card_code >= 0) code = uint8_t(g_script.card_code);
  weight = g_script.card_weight;
  g_script.card_reason = reason;
  g_script.card_professional = professional;
}
uint8_t MATCH_REFEREE::judge_challenge(MATCH_PLAYER*, MATCH_PLAYER*, int16_t, int16_t, int8_t& type_out,
                                       int8_t& severity_out, uint8_t& upset_out) {
  type_out = severity_out = 0;
  upset_out = 0;
  return 0;
}
void MATCH_REFEREE::punish_foul(MATCH_PLAYER*, MATCH_PLAYER*, uint8_t& code, int16_t reason, int8_t, bool professional,
                                float& weight) {
  if (g_script.card_code >= 0) code = uint8_t(g_script.card_code);
  weight = g_script.card_weight;
  // Shares these fields with punish_handball, so they describe whichever of the two ran last.
  g_script.card_reason = reason;
  g_script.card_professional = professional;
}
MATCH_PLAYER* MATCH_REFEREE::find_offside_player(uint8_t, int8_t, int8_t, MATCH_PLAYER*) { return nullptr; }
void MATCH_REFEREE::judge_conduct(MATCH_PLAYER*, uint8_t& code_out, int, bool) { code_out = 0; }
