// How fast the news store delivers: items for every manager (audience all) with all 16
// seats active, as seat deliveries a second; the rings wrap throughout.
#include <benchmark/benchmark.h>

#include "database/database.h"
#include "news/news.h"

namespace {
void sixteen_active_seats() {
  static const bool made = [] {
    constexpr int kPeople = 64;
    allocate_table(db_staff, kPeople);
    db_staff_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      db_staff[i].id = i;
      db_staff[i].club = db_staff[i].national_team = db_staff[i].nationality = -1;
    }
    for (int seat = 0; seat < HUMAN_SEATS; ++seat) db_staff[seat_person_index(seat)].seat_state = SEAT_ACTIVE;
    return true;
  }();
  (void)made;
}

// 10,000 items to every manager: goal at least 200,000 seat deliveries a second.
void BM_NewsForEveryManager(benchmark::State& state) {
  sixteen_active_seats();
  constexpr int kItems = 10000;
  for (auto _ : state) {
    NEWS store;
    for (int k = 0; k < kItems; ++k) {
      NEWS_ITEM item(k % 2 ? 26 : 2000, 0);
      item.set_param(0, k);
      store.add_for_all(&item);
    }
    benchmark::DoNotOptimize(store.key_counter());
  }
  state.SetItemsProcessed(state.iterations() * kItems * HUMAN_SEATS);
}
BENCHMARK(BM_NewsForEveryManager)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
