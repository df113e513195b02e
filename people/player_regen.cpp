// Player retirement states.
#include "people/player_regen.h"

#include "database/staff.h"
#include "game/game_globals.h"

int PLAYER_REGEN::retirement_state(const STAFF* person) {
  const STAFF_RUNTIME* r = person ? staff_runtime_of(person->id) : nullptr;
  return r ? (r->flags >> 4) & 3 : RETIREMENT_NONE;
}
