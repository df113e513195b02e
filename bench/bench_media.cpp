// How fast the press's store takes the clubs' interests and forgets its old stories.
#include <benchmark/benchmark.h>

#include "database/database.h"
#include "news/media.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
constexpr int kMediaPeople = 5000;
constexpr int kMediaClubs = 400;

void media_world() {
  static const bool made = [] {
    allocate_table(db_staff, kMediaPeople);
    db_staff_count = kMediaPeople;
    for (int i = 0; i < kMediaPeople; ++i) db_staff[i].id = i;
    allocate_table(db_clubs, kMediaClubs);
    db_club_count = kMediaClubs;
    for (int i = 0; i < kMediaClubs; ++i) db_clubs[i].id = i;
    current_date.set(200, 2001);
    return true;
  }();
  (void)made;
}

// 20,000 interests added one at a time in a scattered order, then read in table order:
// goal at most 50 ms.
void BM_MediaTransferInterests(benchmark::State& state) {
  media_world();
  constexpr int kInterests = 20000;
  for (auto _ : state) {
    MEDIA store;
    for (int k = 0; k < kInterests; ++k) {
      const int person = static_cast<int>((static_cast<int64_t>(k) * 7919) % kMediaPeople);
      const int club = (k * 31 + k / kMediaPeople) % kMediaClubs;
      store.add_transfer_interest(&db_staff[person], &db_clubs[club], 100000 + k, 1.5);
    }
    benchmark::DoNotOptimize(store.interests().size());
  }
  state.SetItemsProcessed(state.iterations() * kInterests);
}
BENCHMARK(BM_MediaTransferInterests)->Unit(benchmark::kMillisecond);

// The daily expiry over 5,000 stories, a fifth of them club stories, none old enough to
// go: goal at most 1 ms.
void BM_MediaExpireStories(benchmark::State& state) {
  media_world();
  MEDIA store;
  for (int k = 0; k < 5000; ++k)
    store.add_story(&db_staff[k], &db_clubs[k % kMediaClubs], k % 5 ? NEWS_PLAYER_UNHAPPY : NEWS_CLUB_STORY,
                    static_cast<int8_t>(k % 36), ANSWER_NONE);
  for (auto _ : state) {
    store.expire_stories();
    benchmark::DoNotOptimize(store.stories().size());
  }
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_MediaExpireStories)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
