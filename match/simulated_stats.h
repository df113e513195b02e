// Simulated statistics: the clubs of nations the game does not run, kept in groups of up
// to 16, play quick matches among themselves on their group's days, so that their players
// get appearances, goals, ratings and injuries. One global object; "simulated_stats.dat".
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "match/match_record.h"

struct FIXTURE;

constexpr int SIMULATION_GROUP_SIZE = 16;
constexpr const char* SIMULATED_STATS_MEMBER = "simulated_stats.dat";

#pragma pack(push, 1)
struct SIMULATION_GROUP {
  int32_t club_count;                        // at most 16
  int32_t clubs[SIMULATION_GROUP_SIZE];
};
#pragma pack(pop)
static_assert(sizeof(SIMULATION_GROUP) == 68);

// The sizes of the groups for n candidates: 16 each, the first 16 - r taking 15 when
// n = 16q + r; where that cannot work (fewer than 240), an even split with the remainder
// on the last group.
std::vector<int> simulation_group_sizes(int n);

class SIMULATED_STATS {
 public:
  // Plays one quick match of the fixture into the record; false when no engine could be
  // made or started. The game plays the engine's quick result; tests script it.
  using QUICK_MATCH = std::function<bool(FIXTURE* fixture, MATCH_RECORD* record)>;

  explicit SIMULATED_STATS(const char* save_path = nullptr);

  void build_groups();
  void build_groups_from(std::vector<int32_t> candidates);
  void daily_update();
  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  int load_member(const uint8_t* data, std::size_t size);
  std::vector<uint8_t> member_bytes() const;

  const std::vector<SIMULATION_GROUP>& groups() const { return groups_; }
  std::vector<SIMULATION_GROUP>& groups() { return groups_; }
  // The availability of a club today: -1 when it has a fixture within two days before or
  // three after, or no nation; else its fit players at hand.
  static int availability(int32_t club);
  static void make_fixture(int32_t home, int32_t away, FIXTURE* out);

  QUICK_MATCH quick_match;

 private:
  void mix();
  void play_group(SIMULATION_GROUP& group);

  std::vector<SIMULATION_GROUP> groups_;
  MATCH_RECORD record_{};   // receives every simulated match; never stored
};

extern SIMULATED_STATS* simulated_stats;
void create_simulated_stats(const char* save_path = nullptr);
void destroy_simulated_stats();
