// The absence manager: players absent without leave.
#pragma once
#include <cstdint>
#include <map>
#include <set>

struct CLUB;
struct STAFF;

class AWOL {
 public:
  // Sends the person absent without leave.
  void go_awol(const STAFF* person, const CLUB* club, int flags);
  bool is_awol(const STAFF* person) const;
  // He misses a day's training (each miss is counted until the absences are kept).
  void miss_training(const STAFF* person);
  int missed_training(const STAFF* person) const;
  // The player shows a lack of fitness in training. Until the coach's news is written
  // only the worry is remembered.
  void add_fitness_worry(const STAFF* person, const CLUB* club);
  bool has_fitness_worry(const STAFF* person) const;
  // A person who stops playing is no longer absent, and his missed days are forgotten.
  void clear_awol(const STAFF* person);
  void clear_missing_training(const STAFF* person);

 private:
  std::set<int32_t> absent_;
  std::map<int32_t, int> missed_;
  std::set<int32_t> fitness_worries_;
};

// The absence manager of a running game; may not exist.
extern AWOL* awol_manager;
void create_awol_manager();
void destroy_awol_manager();
