// Prefetch hints for the walks over the people: they ask for records ahead of their
// reading and change nothing.
#pragma once
#include <cstdint>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/player.h"
#include "database/staff_contract.h"
#include "platform/prefetch.h"
#include "state/game_globals.h"

// Asks for the person's playing data and main contract, which his own record and runtime
// entry lead to (so those should be in the cache or on their way). Inlined always: a call
// of a function that only prefetches is dropped as one without effects.
[[gnu::always_inline]] inline void prefetch_person_records(int32_t id) {
  if (!db_staff || id < 0 || id >= db_staff_count) return;
  if (const int32_t data = db_staff[id].player_data; db_players && data >= 0 && data < db_player_count)
    prefetch_record(&db_players[data]);
  const STAFF_RUNTIME* runtime = staff_runtime_of(id);
  prefetch_record(runtime && contract_manager ? contract_manager->contract_slot(runtime->main_contract) : nullptr);
}
