// Player statistics store.
#include "people/player_stats.h"

#include <algorithm>
#include <cmath>

#include "database/player.h"
#include "database/staff.h"

PLAYER_STATS* player_stats = nullptr;

float PLAYER_STATS::get_stat(const PLAYER* player, int scope, int statistic, float fallback) const {
  if (!player) return fallback;
  auto it = stats_.find({int32_t{player->id}, scope, statistic});
  return it == stats_.end() ? fallback : it->second;
}

void PLAYER_STATS::set_stat(const PLAYER* player, int scope, int statistic, float value) {
  if (player) stats_[{int32_t{player->id}, scope, statistic}] = value;
}

int PLAYER_STATS::recent_form(const PLAYER* player) const {
  if (!player) return 0;
  const auto it = ratings_.find(int32_t{player->id});
  if (it == ratings_.end()) return 0;
  double sum = 0;
  for (const float r : it->second) sum += r;
  return static_cast<int>(std::trunc(sum));
}

float PLAYER_STATS::last_rating(const PLAYER* player) const {
  if (!player) return 6.5f;
  const auto it = ratings_.find(int32_t{player->id});
  return it == ratings_.end() || it->second.empty() ? 6.5f : it->second.back();
}

void PLAYER_STATS::record_rating(const PLAYER* player, float rating) {
  if (!player) return;
  std::vector<float>& last = ratings_[int32_t{player->id}];
  last.push_back(rating);
  if (last.size() > 5) last.erase(last.begin());
}

float PLAYER_STATS::average_match_rating(int mode) const {
  const int m = mode == 0 ? 0 : 1;
  return rating_count_[m] == 0 ? 6.8f : static_cast<float>(rating_sum_[m] / rating_count_[m]);
}

void PLAYER_STATS::add_match_rating(int mode, float rating) {
  const int m = mode == 0 ? 0 : 1;
  rating_sum_[m] += rating;
  ++rating_count_[m];
}

void PLAYER_STATS::add_language_entry(const STAFF* person, int language, int fluency, int) {
  if (person) languages_.push_back({int32_t{person->id}, language, std::min(fluency, 10)});
}

void PLAYER_STATS::raise_language_fluency(const STAFF* person, int language, int amount, int sort) {
  if (!person) return;
  for (LANGUAGE_ENTRY& e : languages_)
    if (e.person == person->id && e.language == language) {
      e.fluency = std::min(e.fluency + amount, 10);
      return;
    }
  add_language_entry(person, language, amount, sort);
}

int PLAYER_STATS::language_fluency(const STAFF* person, int language) const {
  if (!person) return -1;
  for (const LANGUAGE_ENTRY& e : languages_)
    if (e.person == person->id && e.language == language) return e.fluency;
  return -1;
}

int player_club_appearances(const STAFF*, const CLUB*) { return 0; }
int player_career_goals(const STAFF*, const CLUB*) { return 0; }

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

void PLAYER_STATS::update_after_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (fixture && record) ++matches_recorded_;
}
