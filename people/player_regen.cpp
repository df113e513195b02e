// Player retirement states.
#include "people/player_regen.h"

#include "database/staff.h"
#include "state/game_globals.h"

int PLAYER_REGEN::retirement_state(const STAFF* person) {
  const STAFF_RUNTIME* r = person ? staff_runtime_of(person->id) : nullptr;
  return r ? (r->flags >> 4) & 3 : RETIREMENT_NONE;
}

bool PLAYER_REGEN::is_candidate(const STAFF*) { return false; }

void PLAYER_REGEN::retire_through_injury(STAFF* person, int) {
  STAFF_RUNTIME* r = person ? staff_runtime_of(person->id) : nullptr;
  if (r) r->flags = static_cast<uint8_t>((r->flags & ~0x30) | RETIREMENT_ANNOUNCED << 4);
}
