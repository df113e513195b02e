// The finances on the bench world (about 3,000 clubs): (a) a year of the daily pass, with
// its Sundays, month closes and board reviews (the goal is under 1 s), and (b) one update
// of every club's wage bill (the goal is under 50 ms).
#include <benchmark/benchmark.h>

#include "bench/bench_world.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "state/game_globals.h"

namespace {

void load_world() {
  static const bool loaded = [] {
    load_bench_world("bench", "finance");
    current_date.set(180, 2000);
    game_start_date = current_date;
    create_contract_manager();
    contract_manager->initialise_all_staff_contracts();
    create_finance();
    return true;
  }();
  (void)loaded;
}

void BM_FinanceYear(benchmark::State& state) {
  load_world();
  for (auto _ : state) {
    DATE day = game_start_date;
    for (int i = 0; i < 365; ++i) {
      current_date = day;
      finance->daily_update(day);
      day = day.add_days(1);
    }
  }
  int full = 0;
  for (int32_t c = 0; c < db_club_count; ++c) full += FINANCE::is_full_finance(club_at(c));
  state.counters["clubs"] = static_cast<double>(finance->record_count());
  state.counters["full"] = full;
}
BENCHMARK(BM_FinanceYear)->Unit(benchmark::kMillisecond);

void BM_UpdateAllWageBills(benchmark::State& state) {
  load_world();
  for (auto _ : state) finance->update_all_wage_bills();
}
BENCHMARK(BM_UpdateAllWageBills)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
