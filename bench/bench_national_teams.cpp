// The national teams on the bench world: both candidate lists rebuilt (at most 50 ms), the
// computer's pick of a senior squad of 26 from a pool of 100 (at most 2 ms), and the day's
// pass on a day with no international 14 days ahead (at most 0.5 ms).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_world.h"
#include "comp/fix_man.h"
#include "database/database.h"
#include "people/national_teams.h"
#include "state/game_globals.h"

namespace {

// The bench world with its national teams and an empty fixture store, on 7 September 2001:
// no reset day, no ranking day, no purge of the call-ups.
void load_national_world() {
  static const bool loaded = [] {
    load_bench_world("bench", "national_teams");
    current_date.set(250, 2001);
    new FIXTURE_MANAGER(2001, nullptr, 1);
    if (!create_national_teams()) std::abort();
    return true;
  }();
  (void)loaded;
}

// The nation with a full senior block of 100 and the most nationals, or -1.
int32_t full_pool_nation() {
  int32_t best = -1;
  for (int32_t n = 0; n < national_teams->nation_count(); ++n) {
    const NATIONAL_TEAM_RECORD r = national_teams->record(n);
    if (r.senior_size == NATIONAL_SENIOR_BLOCK_MOST && (best < 0 || r.nationals > national_teams->record(best).nationals))
      best = n;
  }
  return best;
}

void BM_ResetSelection(benchmark::State& state) {
  load_national_world();
  for (auto _ : state) national_teams->reset_selection();
  state.counters["senior_places"] = static_cast<double>(national_teams->candidate_count(false));
}
BENCHMARK(BM_ResetSelection)->Unit(benchmark::kMillisecond);

// A senior squad with no match ahead, picked again each time.
void BM_SelectSquad(benchmark::State& state) {
  load_national_world();
  const int32_t nation = full_pool_nation();
  if (nation < 0) {
    state.SkipWithError("no nation with a pool of 100");
    return;
  }
  for (auto _ : state) national_teams->select_squad(nation, 0, current_date, nullptr, 0);
  int squad = 0;
  for (int32_t i = 0; i < db_staff_count; ++i) squad += is_in_national_squad(staff_at(i), nation, 0);
  state.counters["nationals"] = static_cast<double>(national_teams->record(nation).nationals);
  state.counters["squad"] = squad;
}
BENCHMARK(BM_SelectSquad)->Unit(benchmark::kMillisecond);

void BM_DailyUpdate(benchmark::State& state) {
  load_national_world();
  for (auto _ : state) national_teams->daily_update(current_date);
}
BENCHMARK(BM_DailyUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
