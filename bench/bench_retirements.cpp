// Retirements and regens on the bench world: the collection pass over every person (at
// most 50 ms), the regen queue with ten spare staff records for veterans (at most 50 ms)
// and one regen's club search over every club (at most 5 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "bench/bench_world.h"
#include "database/database.h"
#include "people/player_regen.h"
#include "state/game_globals.h"

namespace {

void load_regen_world() {
  static const bool loaded = [] {
    load_bench_world("bench", "retirements");
    current_date.set(173, 2001);
    if (!allocate_staff_runtime(db_staff_count)) std::abort();
    if (!create_player_regen()) std::abort();
    return true;
  }();
  (void)loaded;
}

// A young player of the world without a club, for the club search.
STAFF* clubless_youngster() {
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i)
    if (player_data_of(&db_staff[i]) && !club_of(&db_staff[i])) return &db_staff[i];
  return nullptr;
}

void BM_CollectCandidates(benchmark::State& state) {
  load_regen_world();
  for (auto _ : state) {
    state.PauseTiming();
    PLAYER_REGEN fresh;
    state.ResumeTiming();
    fresh.collect_candidates();
    benchmark::DoNotOptimize(fresh.candidates().size());
  }
  state.counters["people"] = db_staff_count;
}
BENCHMARK(BM_CollectCandidates)->Unit(benchmark::kMillisecond);

// Ten spare staff records to hand out: each recruit search rates every person.
void BM_ProcessQueue(benchmark::State& state) {
  load_regen_world();
  for (auto _ : state) {
    state.PauseTiming();
    PLAYER_REGEN lists;
    while (lists.has_spare_non_player()) lists.take_spare_non_player();
    for (int32_t k = 0; k < 10; ++k) lists.add_spare_non_player(db_non_player_count - 1 - k, -1, -1);
    state.ResumeTiming();
    lists.process_queue();
  }
}
BENCHMARK(BM_ProcessQueue)->Unit(benchmark::kMillisecond);

void BM_RegeneratePlayer(benchmark::State& state) {
  load_regen_world();
  const STAFF* regen = clubless_youngster();
  if (!regen) {
    state.SkipWithError("no player without a club");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(player_regen->find_club_for_regen(regen));
}
BENCHMARK(BM_RegeneratePlayer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
