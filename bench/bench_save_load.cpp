// One save and one load of a new game of the keys world 200 days into its first season,
// each timed on its own.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench/bench_folder.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/nation.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "game/load_game.h"
#include "game/save_game.h"
#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

extern const char* const kv_bench_worlds;

namespace {

namespace fs = std::filesystem;

// The game's temporary folder and the archive, both of this process, gone at exit.
const std::string& bench_folder() {
  static const std::string folder = [] {
    const std::string path = bench_folder_of_process();
    fs::create_directories(path + "/temp");
    setenv("KV3_TEMP", (path + "/temp").c_str(), 1);
    return path;
  }();
  return folder;
}

void start_game() {
  select_backend(BackendKind::headless);
  set_message_box_sink(MessageBoxSink::log);
  bench_folder();
  destroy_game(0);
  const std::string world = std::string(kv_bench_worlds) + "/keys";
  if (!load_world_database(world.c_str())) std::abort();
  // England alone is played, as the season driver's runs play it.
  for (int32_t n = 0; n < db_nation_count; ++n) {
    NATION& nation = db_nations[n];
    nation.activity = static_cast<uint8_t>(nation.activity & ~(NATION_SELECTED | NATION_BACKGROUND));
    if (std::strncmp(nation.abbreviation, "ENG", 3) == 0) {
      nation.activity |= NATION_SELECTED;
      start_nation = n;
    }
  }
  if (!create_key_nation_table()) std::abort();
  seed_random(7);
  human_turns = false;
  if (!create_new_game()) std::abort();
  DAY_LOOP_STATE loop;
  day_loop_start(loop);
  // The save needs the temporary files that the season's competitions keep by then.
  for (int pass = 0; pass < 3 * 200; ++pass) day_loop_pass(loop);
}

void BM_SaveGame(benchmark::State& state) {
  start_game();
  const std::string path = bench_folder() + "/game.sav";
  for (auto _ : state)
    if (!save_game_data(path.c_str(), SAVE_KIND_GAME)) std::abort();
  state.counters["bytes"] = static_cast<double>(fs::file_size(path));
  destroy_game(0);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
  start_game();
  const std::string path = bench_folder() + "/game.sav";
  if (!save_game_data(path.c_str(), SAVE_KIND_GAME)) std::abort();
  for (auto _ : state) {
    state.PauseTiming();
    destroy_game(0);
    state.ResumeTiming();
    if (!load_game_data(path.c_str())) std::abort();
  }
  state.counters["people"] = db_staff_count;
  destroy_game(0);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
