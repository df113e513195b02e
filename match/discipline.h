// Discipline: bans of players by the ruling bodies, as far as the rest of the game asks.
#pragma once
#include <cstdint>
#include <set>

struct FIXTURE;
struct STAFF;

class DISCIPLINE {
 public:
  // Whether the person is banned for the competition's fixtures (ahead 1: the next one).
  bool is_player_suspended(const STAFF* person, int32_t competition, int ahead, const FIXTURE* fixture) const;
  void suspend(const STAFF* person);

 private:
  std::set<int32_t> banned_;
};

// The ruling bodies of a running game; none until they join.
extern DISCIPLINE* discipline;
