// Bans of players.
#include "match/discipline.h"

#include "database/staff.h"

DISCIPLINE* discipline = nullptr;

bool DISCIPLINE::is_player_suspended(const STAFF* person, int32_t, int, const FIXTURE*) const {
  return person && banned_.count(int32_t{person->id}) != 0;
}

void DISCIPLINE::suspend(const STAFF* person) {
  if (person) banned_.insert(int32_t{person->id});
}
