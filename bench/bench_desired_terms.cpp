// The terms every player of the bench world asks of his own club: the desired terms with
// their default wage, clauses, length and worth. Reported as terms a second (the goal is
// at least 200,000); the "allocations" counter shows the terms allocate nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_count.h"
#include "bench/bench_world.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "state/game_globals.h"

namespace {

const std::vector<const STAFF*>& players() {
  static const std::vector<const STAFF*> list = [] {
    load_bench_world("bench", "desired_terms");
    current_date.set(180, 2000);
    game_start_date = current_date;
    create_contract_manager();
    contract_manager->initialise_all_staff_contracts();
    create_finance();
    std::vector<const STAFF*> out;
    for (int32_t i = 0; i < db_staff_count; ++i)
      if (player_data_of(&db_staff[i]) && club_at(db_staff[i].club)) out.push_back(&db_staff[i]);
    return out;
  }();
  return list;
}

void BM_DesiredTerms(benchmark::State& state) {
  const std::vector<const STAFF*>& list = players();
  std::size_t next = 0;
  STAFF_CONTRACT terms{};
  const uint64_t before = allocations.load();
  for (auto _ : state) {
    const STAFF* p = list[next];
    next = next + 1 == list.size() ? 0 : next + 1;
    benchmark::DoNotOptimize(terms.set_to_desired_contract(p, club_at(p->club), -1, 255, 11));
  }
  state.counters["allocations"] = static_cast<double>(allocations.load() - before);
  state.counters["players"] = static_cast<double>(list.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DesiredTerms);

}  // namespace

BENCHMARK_MAIN();
