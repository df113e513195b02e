// The rating of a player for a position.
#include "match/player_rating.h"

#include <cstddef>

#include "database/database.h"
#include "tactics/formation.h"

int rate_player_for_club(const STAFF* person, int position, int, const CLUB*, int, int) {
  const PLAYER* p = player_data_of(person);
  const int role = position_role_index(static_cast<uint16_t>(position));
  if (!p || position <= 0 || position > 0xFFFF || role < 0) return 0;
  // The seven role ratings lie in record order from the goalkeeper on, as the role bits do.
  const uint8_t rating = reinterpret_cast<const uint8_t*>(p)[offsetof(PLAYER, goalkeeper) + role];
  return p->current_ability * rating / 20;
}

int get_perceived_ability(const STAFF*, const STAFF* person, const CLUB*, int mode, int) {
  const PLAYER* p = player_data_of(person);
  if (!p) return 0;
  return mode == 1 ? p->potential_ability : p->current_ability;
}
