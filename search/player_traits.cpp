// The traits the observers notice: none yet, so no paragraph tells them.
#include "search/player_traits.h"

void spot_player_traits(const STAFF*, const STAFF*, uint16_t* strengths, uint16_t* weaknesses) {
  if (strengths) *strengths = 0;
  if (weaknesses) *weaknesses = 0;
}

int describe_player_traits(uint16_t, uint16_t, int, int, char* buffer, int size, const char*, const char*) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  return 1;
}
