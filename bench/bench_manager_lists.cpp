// The world's lists on the England world after a played season: Manager Stats collected
// and ranked for every manager (the reputation and match-record views), Job Information
// collected for England, and the year's transfers gathered and sorted. Goal: at most
// 20 ms each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/bench_world.h"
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
#include "people/manager_manager.h"
#include "people/staff_records.h"
#include "screens/job_information_screen.h"
#include "screens/manager_stats_screen.h"
#include "screens/transfers_list_screen.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

// A new game of England played with quick results to September of the next year: the
// lists read what a season and a half left (the year 2001 holds both its windows).
void open_world() {
  static const bool opened = [] {
    play_england_quick_to(DATE(15, 8, 2001, -1));  // months count from 0
    return true;
  }();
  (void)opened;
}

void BM_ManagerStats(benchmark::State& state) {
  open_world();
  const MANAGER_STATS_CONTEXT context{static_cast<int32_t>(state.range(0)), -1, current_date};
  std::size_t managers = 0;
  for (auto _ : state) {
    std::vector<MANAGER_STATS> list = collect_manager_stats(-1);
    sort_manager_stats(list, context);
    managers = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["managers"] = static_cast<double>(managers);
}
BENCHMARK(BM_ManagerStats)->ArgName("view")->Arg(STATS_REPUTATION)->Arg(STATS_MATCH_RECORD)->Unit(benchmark::kMillisecond);

void BM_JobInformation(benchmark::State& state) {
  open_world();
  std::size_t jobs = 0;
  for (auto _ : state) {
    const std::vector<JOB_ENTRY> list = collect_job_information(idx::ENGLAND);
    jobs = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["jobs"] = static_cast<double>(jobs);
}
BENCHMARK(BM_JobInformation)->Unit(benchmark::kMillisecond);

void BM_TransfersYear(benchmark::State& state) {
  open_world();
  std::size_t moves = 0;
  for (auto _ : state) {
    const std::vector<PAST_TRANSFER> list = gather_transfers({0, 2001, false}, -1);
    moves = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_TransfersYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
