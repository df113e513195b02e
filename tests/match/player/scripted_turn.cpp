// The scripted engine's answers to the queries of the player's turn and decision. A query
// a test does not script answers as a quiet pitch would: no pressure, no pass, no cell.
#include "scripted_engine.h"

namespace {

bool scripted(const SCRIPTED_ENGINE& s, const std::string& op) {
  auto q = s.answers.find(op);
  return (q != s.answers.end() && !q->second.empty()) || s.defaults.count(op) != 0;
}

}  // namespace

// The receiver is his side's squad place answered + 1 (0: none); kind, rating, run-onto and
// the target cell (the receiver's own by default) come from queues of their own.
MATCH_PLAYER* KV3_MATCH_ENGINE::choose_pass(int8_t, int8_t, int16_t& kind_out, uint8_t& run_onto_out, int8_t& to_x,
                                            int8_t& to_y, int16_t& rating_out, int16_t kind) {
  SCRIPTED_ENGINE& s = scripted_engine();
  restart_kind = RESTART_NONE;
  const int place = s.answer("choose_pass") - 1;
  kind_out = int16_t(scripted(s, "pass_kind") ? s.answer("pass_kind") : (kind >= 0 ? kind : 1));
  rating_out = int16_t(s.answer("pass_rating"));
  run_onto_out = uint8_t(s.answer("pass_run_onto"));
  const int side = ball_holder ? ball_holder->side : 0;
  MATCH_PLAYER* to = place >= 0 && place < SQUAD_PLACES ? &players[side][place] : nullptr;
  to_x = int8_t(scripted(s, "pass_to_x") ? s.answer("pass_to_x") : to ? to->grid_x : -1);
  to_y = int8_t(scripted(s, "pass_to_y") ? s.answer("pass_to_y") : to ? to->grid_y : -1);
  return to;
}

uint8_t KV3_MATCH_ENGINE::measure_cell_pressure(MATCH_PLAYER*, int16_t& pressure, MATCH_PLAYER**) {
  SCRIPTED_ENGINE& s = scripted_engine();
  const int count = s.answer("measure_cell_pressure");
  pressure = int16_t(s.answer("cell_pressure"));
  return uint8_t(count);
}

bool KV3_MATCH_ENGINE::can_contest_cell(const MATCH_PLAYER*, int8_t, int8_t) const {
  return scripted_engine().answer("can_contest_cell") != 0;
}

int KV3_MATCH_ENGINE::walk_run_line(int8_t, int8_t, int8_t, int8_t) { return scripted_engine().answer("walk_run_line"); }

int KV3_MATCH_ENGINE::count_players_near(uint8_t, int8_t, int8_t, bool) const {
  return scripted_engine().answer("count_players_near");
}

bool KV3_MATCH_ENGINE::keeps_men_behind_ball(uint8_t) const {
  return scripted_engine().answer("keeps_men_behind_ball") != 0;
}

uint8_t KV3_MATCH_ENGINE::is_clear_on_goal(const MATCH_PLAYER*) const {
  return uint8_t(scripted_engine().answer("is_clear_on_goal"));
}

// 1 (no foul stands) unless the script says 2.
uint8_t KV3_MATCH_ENGINE::review_pending_foul() {
  const int a = scripted_engine().answer("review_pending_foul");
  return uint8_t(a == 0 ? 1 : a);
}
