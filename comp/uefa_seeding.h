// The European seeding: the nations' places in the continental competitions. Until the
// seeding table exists every nation gets the places of one outside it.
#pragma once
#include <cstdint>

struct NATION;

class UEFA_SEEDING {
 public:
  // The nation's champions-cup and UEFA-cup places.
  static void get_places(const NATION* nation, int8_t* champions_cup, int8_t* uefa_cup);
};
