// The job market on the bench world: a vacancy's search for its manager (main search,
// fallbacks and the rumour draws) and a day's pass without vacancies.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_world.h"
#include "comp/club_standing.h"
#include "database/database.h"
#include "people/manager_manager.h"
#include "state/game_globals.h"

namespace {

void load_market_world() {
  static const bool loaded = [] {
    load_bench_world("bench", "job_market");
    current_date.set(200, 2000);
    game_start_date = current_date;
    create_manager_manager();
    return true;
  }();
  (void)loaded;
}

// The club of note with the highest reputation, or -1.
int32_t biggest_club() {
  int32_t best = -1;
  for (int32_t c = 0; c < db_club_count; ++c)
    if (is_club_of_note(&db_clubs[c]) && (best < 0 || db_clubs[c].reputation > db_clubs[best].reputation)) best = c;
  return best;
}

// One vacancy at the biggest club, its entry taken away again: at most 100 ms.
void BM_AddJobVacancy(benchmark::State& state) {
  load_market_world();
  const int32_t club = biggest_club();
  if (club < 0) {
    state.SkipWithError("no club of note");
    return;
  }
  for (auto _ : state) {
    manager_manager->add_job_vacancy(&db_clubs[club], nullptr);
    manager_manager->appointments().clear();
  }
}
BENCHMARK(BM_AddJobVacancy)->Unit(benchmark::kMillisecond);

// The daily pass on a day of the month already seen, with nothing queued: at most 1 ms.
void BM_DailyUpdate(benchmark::State& state) {
  load_market_world();
  manager_manager->appointments().clear();
  manager_manager->departures().clear();
  current_date.set(202, 2000);  // not a seventh day
  manager_manager->daily_update();
  for (auto _ : state) manager_manager->daily_update();
}
BENCHMARK(BM_DailyUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
