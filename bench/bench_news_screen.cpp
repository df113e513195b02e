// The news screen's draw on the England world for a full ring of 100 mixed items: every
// headline built for its row and the shown item in full. Goals: at most 5 ms a draw; with
// a filter that matches nothing (every headline and every body built) at most 20 ms.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/bench_world.h"
#include "bench/news_ring.h"
#include "platform/failure.h"
#include "platform/screen_manager.h"
#include "screens/news_screens.h"

namespace {

void open_news() {
  static const bool opened = [] {
    load_bench_world("england", "news_screen");
    STAFF* seat = fill_mixed_news_ring();
    open_bench_display_seat(KV_BENCH_DATA, seat);
    if (!open_news_screen(seat, 0)) std::abort();
    return true;
  }();
  (void)opened;
}

void draw_news(benchmark::State& state, const char* filter) {
  open_news();
  screen_manager.set_param_text(NEWS_SLOT_FILTER, filter);
  // The bench world runs no competition: a record's body reports that it has none to ask.
  const FailureLog failures("bench_news_screen");
  time_screen_draw(state, news_screen_draw);
  state.counters["failed_texts"] = static_cast<double>(failures.count()) / static_cast<double>(state.iterations());
}

void BM_NewsScreenDraw(benchmark::State& state) { draw_news(state, ""); }
void BM_NewsScreenDrawFilteredToNothing(benchmark::State& state) { draw_news(state, "no such words anywhere"); }
BENCHMARK(BM_NewsScreenDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewsScreenDrawFilteredToNothing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
