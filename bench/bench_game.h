// The England world with England alone in play, as `season --nations ENG` chooses it, and
// a new game of it played forward with quick results: the set-up the day-loop and screen
// benchmarks share.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>

#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/comp_creators.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

extern const char* const kv_bench_worlds;

inline void load_england_alone() {
  select_backend(BackendKind::headless);
  set_message_box_sink(MessageBoxSink::log);
  destroy_game(0);
  const std::string world = std::string(kv_bench_worlds) + "/england";
  if (!load_world_database(world.c_str())) std::abort();
  for (int32_t n = 0; n < db_nation_count; ++n)
    db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~(NATION_SELECTED | NATION_BACKGROUND));
  db_nations[idx::ENGLAND].activity = static_cast<uint8_t>(db_nations[idx::ENGLAND].activity | NATION_SELECTED);
  start_nation = idx::ENGLAND;
  register_comp_hooks();
  if (!create_key_nation_table()) std::abort();
}

// A new game under seed 7 with the match engine off, played to `until` three passes a day.
inline void play_england_quick_to(const DATE& until) {
  load_england_alone();
  seed_random(7);
  human_turns = false;
  match_engine_enabled = 0;
  if (!create_new_game()) std::abort();
  DAY_LOOP_STATE loop;
  day_loop_start(loop);
  while (current_date.is_before(until))
    for (int slot = 0; slot < 3; ++slot) day_loop_pass(loop);
}
