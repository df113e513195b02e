// The shortlists on the bench world (about 3,000 clubs and 70,000 people).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_world.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"

namespace {

// ---- Need lists ----
// The world grouped anew, every 30th day (at most 150 ms), and the day's keys renewed and
// the lists sorted (at most 50 ms), with every person's contract in place.
void load_need_list_world() {
  static const bool loaded = [] {
    load_bench_world("bench", "shortlists");
    current_date.set(180, 2000);
    game_start_date = current_date;
    create_contract_manager();
    contract_manager->initialise_all_staff_contracts();
    return true;
  }();
  (void)loaded;
}

void BM_BuildNeedLists(benchmark::State& state) {
  load_need_list_world();
  SHORTLIST_MANAGER lists;
  for (auto _ : state) lists.build_need_lists();
  state.counters["people"] = db_staff_count;
  state.counters["capacity"] = lists.need_capacity();
}
BENCHMARK(BM_BuildNeedLists)->Unit(benchmark::kMillisecond);

void BM_RefreshNeedLists(benchmark::State& state) {
  load_need_list_world();
  SHORTLIST_MANAGER lists;
  lists.build_need_lists();
  for (auto _ : state) lists.refresh_need_lists();
  int64_t listed = 0;
  for (int g = 0; g < NEED_GROUPS; ++g) listed += static_cast<int64_t>(lists.need_list(g, 0).size());
  state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_RefreshNeedLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
