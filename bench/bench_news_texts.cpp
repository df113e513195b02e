// The news list's redraw on the England world: the headlines of a full ring of 100 mixed
// items, as the news screen builds them for every row. The goal is at most 5 ms a redraw.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_world.h"
#include "bench/news_ring.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"

namespace {

const STAFF* reader() {
  static const STAFF* seat = [] {
    load_bench_world("england", "news_texts");
    return fill_mixed_news_ring();
  }();
  return seat;
}

void BM_NewsListRedraw(benchmark::State& state) {
  const STAFF* seat = reader();
  for (auto _ : state) {
    const std::vector<NEWS_ITEM> items = news->copy_category(seat, 0);
    int empty = 0;
    for (const NEWS_ITEM& item : items) {
      COMP_TEXT text;
      if (!news->build_text(&item, seat, &text, 0, 0) || !text.get_text() || !text.get_text()[0]) ++empty;
      benchmark::DoNotOptimize(text.get_text());
    }
    // A headline that fails would time nothing: the count shows that none did.
    state.counters["items"] = static_cast<double>(items.size());
    state.counters["empty"] = empty;
  }
}
BENCHMARK(BM_NewsListRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
