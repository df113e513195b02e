// The injury manager and the simulated statistics on the bench world: (a) every person's
// fitness asked for 30 days after his last update (people per second), and (b) one daily
// step of the simulated statistics over the clubs of the nations not run, with no
// competition running (the goal is under 50 ms a day).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_world.h"
#include "database/database.h"
#include "game/game_flow.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "match/simulated_stats.h"

namespace {

void load_world() {
  static const bool loaded = [] {
    load_bench_world("bench", "injuries");
    current_date.set(40, 2001);
    create_injury_manager();
    return true;
  }();
  (void)loaded;
}

void BM_FitnessThirtyDaysOn(benchmark::State& state) {
  load_world();
  int year = 2001;
  for (auto _ : state) {
    state.PauseTiming();
    current_date.set(40, ++year);   // every person is a year behind: at least 30 days
    state.ResumeTiming();
    for (int32_t i = 0; i < db_staff_count; ++i) benchmark::DoNotOptimize(injury_manager->get_fitness(staff_at(i), 0));
  }
  state.SetItemsProcessed(state.iterations() * db_staff_count);
}
BENCHMARK(BM_FitnessThirtyDaysOn)->Unit(benchmark::kMillisecond);

void BM_SimulatedStatsDay(benchmark::State& state) {
  load_world();
  SIMULATED_STATS stats;
  // A quick match stands for the engine: an empty record, so each pair's chain runs.
  stats.quick_match = [](FIXTURE*, MATCH_RECORD* r) {
    *r = MATCH_RECORD{};
    for (auto& sheet : r->sheets)
      for (auto& e : sheet.entries) e.person = -1;
    r->minute = 90;
    return true;
  };
  int day = 0;
  for (auto _ : state) {
    current_date.set(day % 7 + 70, 2001);
    ++day;
    stats.daily_update();
  }
  state.counters["groups"] = static_cast<double>(stats.groups().size());
}
BENCHMARK(BM_SimulatedStatsDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
