// The players' share of a match: a tick of the real frame between two sides of the match
// world, in their own formations and under a referee, with fixed seeds. Each of the 22 on
// the pitch renews his draws and recovery, updates his rating and takes his turn with all it
// calls (passes, runs, shots, challenges, the off-ball moves). Reported as player steps a
// second; the "allocations" counter shows the ticks allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "bench/allocation_count.h"
#include "bench/bench_world.h"
#include "comp/fixture.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "match/engine/match_engine.h"
#include "match/officials.h"
#include "platform/textutil.h"

namespace {

struct PlayerWorld {
  FIXTURE fixture;
  PlayerWorld() {
    load_bench_world("match", "match_player");
    // The commentary events file of a played match lies in the build's data folder.
    setenv("KV3_DATA", (std::string(kv_bench_worlds) + "/../data").c_str(), 1);
    int32_t division = -1;
    for (int32_t c = 0; c < db_comp_count && division < 0; ++c)
      if (std::strcmp(db_comps[c].name, "English Premier Division") == 0) division = c;
    int32_t home = -1, away = -1;
    for (int32_t c = 0; c < db_club_count && away < 0; ++c)
      if (db_clubs[c].division == division) (home < 0 ? home : away) = c;
    if (home < 0 || away < 0) std::abort();
    officials_manager = new OFFICIALS_MANAGER();
    fixture = new_fixture();
    fixture.comp_id = division;
    fixture.home_id = home;
    fixture.away_id = away;
    fixture.stadium_id = db_clubs[home].stadium;
    fixture.day = 250;
    fixture.year = 2000;
    fixture.rules = 0x0035;
    fixture.referee = db_official_count > 0 ? 0 : -1;
  }
};

PlayerWorld& world() {
  static PlayerWorld w;
  return w;
}

// One tick an iteration; a match that ends is followed by the next seed's, set up outside
// the timing.
void PlayerSteps(benchmark::State& state) {
  PlayerWorld& w = world();
  FIXTURE fixture = w.fixture;
  std::unique_ptr<KV3_MATCH_ENGINE> engine;
  int32_t seed = 1;
  auto next_match = [&] {
    fixture = w.fixture;
    seed_random(seed++);
    engine = std::make_unique<KV3_MATCH_ENGINE>();
    engine->start_match(&fixture, false, nullptr, false);
  };
  next_match();
  int64_t steps = 0;
  uint64_t allocated = 0;
  for (auto _ : state) {
    const uint64_t before = allocations.load(std::memory_order_relaxed);
    const uint8_t result = engine->step(1);
    const bool over = result == STEP_OVER || result == STEP_ABANDONED;
    // The final whistle's bookkeeping is the match's, not a tick's.
    if (!over) allocated += allocations.load(std::memory_order_relaxed) - before;
    steps += engine->players_on_pitch[0] + engine->players_on_pitch[1];
    if (over) {
      state.PauseTiming();
      next_match();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(steps);
  state.counters["allocations"] = benchmark::Counter(double(allocated));
}
BENCHMARK(PlayerSteps);

}  // namespace

BENCHMARK_MAIN();
