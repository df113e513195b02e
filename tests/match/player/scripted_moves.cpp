// The scripted engine's answers to the operations the off-ball moves call. Cells come as
// scripted_cell answers.
#include <string>

#include "scripted_engine.h"

namespace {

bool scripted_cell_answer(const char* operation, int8_t& x, int8_t& y) {
  const int a = scripted_engine().answer(operation);
  if (a <= 0 || a > GRID_CELLS) return false;
  x = int8_t((a - 1) / GRID_ROWS);
  y = int8_t((a - 1) % GRID_ROWS);
  return true;
}

}  // namespace

void KV3_MATCH_ENGINE::get_formation_cell(const MATCH_PLAYER* player, int8_t& x, int8_t& y) const {
  if (!scripted_cell_answer("get_formation_cell", x, y)) {
    x = player->grid_x;
    y = player->grid_y;
  }
}

void KV3_MATCH_ENGINE::get_restart_station(const MATCH_PLAYER* player, int8_t& x, int8_t& y) const {
  if (!scripted_cell_answer("get_restart_station", x, y)) {
    x = player->grid_x;
    y = player->grid_y;
  }
}

// No answer: no cell found, the cell left as given.
bool KV3_MATCH_ENGINE::choose_move_cell(MATCH_PLAYER*, int8_t& x, int8_t& y, int flags) {
  scripted_engine().calls.push_back("choose_move_cell " + std::to_string(flags));
  return scripted_cell_answer("choose_move_cell", x, y);
}

bool KV3_MATCH_ENGINE::is_nearest_to_ball(const MATCH_PLAYER*) const {
  return scripted_engine().answer("is_nearest_to_ball") != 0;
}
