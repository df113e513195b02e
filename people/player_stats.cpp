// Player statistics store.
#include "people/player_stats.h"

#include "database/player.h"

PLAYER_STATS* player_stats = nullptr;

float PLAYER_STATS::get_stat(const PLAYER* player, int scope, int statistic, float fallback) const {
  if (!player) return fallback;
  const int32_t id = player->id;  // a packed field: copied, never bound
  auto it = stats_.find({id, scope, statistic});
  return it == stats_.end() ? fallback : it->second;
}

void PLAYER_STATS::set_stat(const PLAYER* player, int scope, int statistic, float value) {
  if (!player) return;
  const int32_t id = player->id;
  stats_[{id, scope, statistic}] = value;
}

void create_player_stats() {
  destroy_player_stats();
  player_stats = new PLAYER_STATS();
}

void destroy_player_stats() {
  delete player_stats;
  player_stats = nullptr;
}

float player_stat(const PLAYER* player, int scope, int statistic, float fallback) {
  return player_stats ? player_stats->get_stat(player, scope, statistic, fallback) : fallback;
}
