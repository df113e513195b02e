// A fresh injury manager as a saved game with nobody hurt would load it: no injuries, no
// recurring ones, no outbreaks, no knocks, so that a test sees only the injuries it makes.
#pragma once
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "match/injury_manager.h"
#include "state/game_globals.h"

inline void make_nobody_hurt() {
  create_injury_manager();
  for (int32_t i = 0; i < db_staff_count; ++i) injury_manager->reset_person(i);
  std::vector<uint8_t> bytes = injury_manager->member_bytes();
  bytes.resize(static_cast<std::size_t>(db_staff_count) * sizeof(PERSON_INJURY_STATE));
  bytes.insert(bytes.end(), 4 + 4 + 4 + 2, 0);   // no slots, news, outbreaks or knocks
  injury_manager->load_member(bytes.data(), bytes.size(), CURRENT_SAVE_VERSION);
}
