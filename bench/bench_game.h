// The England world with England alone in play, as `season --nations ENG` chooses it, and
// a new game of it played forward with quick results: the set-up the day-loop and screen
// benchmarks share.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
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

// Loads world `name` of the build's worlds folder with `nations` selected and `start` as
// the start nation, then its key-nation table. alone: the other nations are left out
// altogether; otherwise they keep the background play the world gives them. The nations
// are the world's index globals, read once the world has set them.
inline void load_bench_world_with(const char* name, std::initializer_list<const int32_t*> nations,
                                  const int32_t* start, bool alone) {
  select_backend(BackendKind::headless);
  set_message_box_sink(MessageBoxSink::log);
  destroy_game(0);
  const std::string world = std::string(kv_bench_worlds) + "/" + name;
  if (!load_world_database(world.c_str())) std::abort();
  const uint8_t cleared = alone ? (NATION_SELECTED | NATION_BACKGROUND) : NATION_SELECTED;
  for (int32_t n = 0; n < db_nation_count; ++n)
    db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~cleared);
  for (const int32_t* n : nations)
    if (*n >= 0) db_nations[*n].activity = static_cast<uint8_t>(db_nations[*n].activity | NATION_SELECTED);
  start_nation = *start;
  register_comp_hooks();
  if (!create_key_nation_table()) std::abort();
}

inline void load_england_alone() { load_bench_world_with("england", {&idx::ENGLAND}, &idx::ENGLAND, true); }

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
