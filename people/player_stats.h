// Season statistics of players, by scope (2 this season, 6 the running average of recent
// seasons ...) and statistic number.
#pragma once
#include <cstdint>
#include <map>
#include <tuple>

struct PLAYER;

class PLAYER_STATS {
 public:
  // The statistic of the player's record, or fallback when none is kept.
  float get_stat(const PLAYER* player, int scope, int statistic, float fallback) const;
  void set_stat(const PLAYER* player, int scope, int statistic, float value);

 private:
  std::map<std::tuple<int32_t, int, int>, float> stats_;
};

extern PLAYER_STATS* player_stats;
void create_player_stats();
void destroy_player_stats();
// The statistic through the global store; the fallback without one.
float player_stat(const PLAYER* player, int scope, int statistic, float fallback);
