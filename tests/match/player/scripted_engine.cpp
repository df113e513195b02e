/*
 * Answers engine operations from a script held in one global object, so a test controls what each
 * operation returns. Most operations pass their name to answer(), which logs it and supplies an
 * int that they turn into a flag, count or squad place. Some also change the engine's real ball,
 * holder or player fields, since later code reads those. Raised events and pressure factors go
 * into lists on the same script. The script outlives any one engine, so reset_scripted_engine()
 * has to run before a test that needs empty queues and logs.
 */
#include "scripted_engine.h"

#include <algorithm>
#include <cstring>

#include "match/match_day.h"

namespace {
SCRIPTED_ENGINE g_engine_script;
}  // namespace

SCRIPTED_ENGINE& scripted_engine() { return g_engine_script; }
// Clears queues, defaults and logs in one assignment. The object itself stays, so references from
// scripted_engine() remain valid; no engine's state is touched.
void reset_scripted_engine() { g_engine_script = SCRIPTED_ENGINE{}; }

// Logs first, so even an unscripted operation is counted. With queue {2} and default 4, successive
// calls give 2, 4, 4: an emptied queue keeps its map entry but falls through to the default.
int SCRIPTED_ENGINE::answer(const std::string& operation) {
  calls.push_back(operation);
  auto queued = answers.find(operation);
  if (queued != answers.end() && !queued->second.empty()) {
    const int a = queued->second.front();
    queued->second.pop_front();
    return a;
  }
  auto d = defaults.find(operation);
  return d == defaults.end() ? 0 : d->second;
}

int SCRIPTED_ENGINE::count(const std::string& operation) const {
  return int(std::count(calls.begin(), calls.end(), operation));
}

bool SCRIPTED_ENGINE::raised(int16_t id) const {
  return std::any_of(events.begin(), events.end(), [id](const MATCH_EVENT& e) { return e.id == id; });
}

// ---- The engine object: real state, nothing run ----

KV3_MATCH_ENGINE::KV3_MATCH_ENGINE() {
  if (!angle_table_filled) fill_angle_table();
  for (int side = 0; side < SIDES; ++side) {
    match_managers[side].engine = this;
    match_managers[side].side = uint8_t(side);
  }
}

KV3_MATCH_ENGINE::~KV3_MATCH_ENGINE() {
  // A handler the engine does not own, such as a test fixture's member, must not be deleted here.
  if (owns_event_handler) delete event_handler;
  event_handler = nullptr;
}

// The game's simulated matches: the scripted engine plays none.
bool play_simulated_match(FIXTURE*, MATCH_RECORD*) { return false; }
// Nor any match of a match day.
MATCH_DAY_ENGINE engine_match_day_calls() { return {}; }

int KV3_MATCH_ENGINE::walk_pass_line(int8_t, int8_t, int8_t, int8_t) {
  return g_engine_script.answer("walk_pass_line");
}

bool KV3_MATCH_ENGINE::is_cross_target(const MATCH_PLAYER*, int8_t, int8_t) const {
  return g_engine_script.answer("is_cross_target") != 0;
}

MATCH_PLAYER* KV3_MATCH_ENGINE::get_goalkeeper(uint8_t side) {
  // The place is answered as it stands, without the + 1 other operations use: unscripted gives
  // place 0, and -1 gives no goalkeeper.
  const int place = g_engine_script.answer("get_goalkeeper");
  return place >= 0 && place < SQUAD_PLACES ? &players[side][place] : nullptr;
}

void KV3_MATCH_ENGINE::assign_markers() { g_engine_script.answer("assign_markers"); }

int KV3_MATCH_ENGINE::count_players_beyond_row(int8_t, uint8_t, bool) const {
  return g_engine_script.answer("count_players_beyond_row");
}

void KV3_MATCH_ENGINE::loose_ball(int8_t x, int8_t y, int8_t, int8_t last_side, bool, bool, MATCH_PLAYER*) {
  g_engine_script.answer("loose_ball");
  // The holder must let go before the pointer is cleared, as the call goes through it.
  if (ball_holder) ball_holder->release_ball();
  ball_holder = nullptr;
  ball_x = x;
  ball_y = y;
  last_touch_side = last_side;
}

void KV3_MATCH_ENGINE::player_leaves_pitch(MATCH_PLAYER* player, bool keep_record) {
  g_engine_script.answer("player_leaves_pitch");
  if (!keep_record) ++player->red_cards;
  // Saved before the next line overwrites the slot.
  player->previous_slot = player->position_slot;
  player->position_slot = SLOT_SENT_OFF;
}

void KV3_MATCH_ENGINE::spread_pressure(MATCH_PLAYER*, float factor) {
  g_engine_script.answer("spread_pressure");
  g_engine_script.pressure_factors.push_back(factor);
}

void KV3_MATCH_ENGINE::scale_side_pressure(uint8_t, float factor) {
  g_engine_script.answer("scale_side_pressure");
  g_engine_script.pressure_factors.push_back(factor);
}

// ---- The event handler: records, draws nothing ----

MATCH_EVENT_HANDLER::MATCH_EVENT_HANDLER(bool) {
  for (int i = 0; i < EVENT_SEATS; ++i) event_sound_slot[i] = crowd_loop_slot[i] = EVENT_NO_SOUND;
  std::memset(stored, 0, sizeof stored);
}

MATCH_EVENT_HANDLER::~MATCH_EVENT_HANDLER() = default;

void MATCH_EVENT_HANDLER::add_event(int16_t id, KV3_MATCH_ENGINE* engine, int8_t first_player, int8_t first_side,
                                    int8_t second_player, int8_t second_side, int32_t value) {
  if (id < FIRST_EVENT_ID || id > LAST_EVENT_ID) return;
  MATCH_EVENT e{};
  e.id = id;
  e.first_player = first_player;
  e.first_side = first_side;
  e.second_player = second_player;
  e.second_side = second_side;
  e.value = value;
  e.minute = engine ? int8_t(engine->tick / TICKS_PER_MINUTE) : 0;
  g_engine_script.events.push_back(e);
  // An event with a side outside the range, such as -1, is still recorded above but marks no flag,
  // as the side is an array index.
  if (engine && first_side >= 0 && first_side < SIDES) engine->raised_events[first_side][id - FIRST_EVENT_ID] = 1;
}

void KV3_MATCH_ENGINE::clear_pending_foul() { g_engine_script.answer("clear_pending_foul"); }

// The path of a shot; "shot_blocker" names the defender's squad place (-1 none by default).
int KV3_MATCH_ENGINE::walk_shot_line(const MATCH_PLAYER* shooter, int16_t) {
  const int result = g_engine_script.answer("walk_shot_line");
  // The presence check matters because answer() gives 0 for an unscripted name, which would make
  // squad place 0 the blocker. For a side-0 shooter, an answer of 3 picks players[1][3].
  const int place = g_engine_script.answers.count("shot_blocker") ? g_engine_script.answer("shot_blocker") : -1;
  last_blocker = place >= 0 && place < SQUAD_PLACES ? &players[1 - shooter->side][place] : nullptr;
  return result;
}
