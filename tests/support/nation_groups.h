// Each nation of the loaded world in a group of its own while one of these stands, as the
// game's key-nation table has them: the clubs' wage terms read their nations' groups.
#pragma once
#include <algorithm>
#include <vector>

#include "comp/key_nation.h"
#include "database/database.h"

class NationGroups {
 public:
  NationGroups() : saved_(key_nations, key_nations + KEY_NATION_GROUPS) {
    for (int32_t n = 0; n < db_nation_count && n < KEY_NATION_GROUPS; ++n) key_nations[n].nation = n;
  }
  ~NationGroups() { std::copy(saved_.begin(), saved_.end(), key_nations); }
  NationGroups(const NationGroups&) = delete;
  NationGroups& operator=(const NationGroups&) = delete;

 private:
  std::vector<KEY_NATION> saved_;
};
