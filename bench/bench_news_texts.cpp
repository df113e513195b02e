// The news list's redraw on the England world: the headlines of a full ring of 100 mixed
// items, as the news screen builds them for every row. The goal is at most 5 ms a redraw.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_world.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "state/game_globals.h"

namespace {

struct Params {
  int32_t type;
  std::vector<int32_t> values;
};

const STAFF* reader() {
  static const STAFF* seat = [] {
    load_bench_world("england", "news_texts");
    current_date.set(220, 2001);
    create_news();
    STAFF* s = staff_at(seat_person_index(0));
    if (!s) std::abort();
    s->seat_state = SEAT_ACTIVE;
    const int32_t league = idx::ENGLISH_PREMIER_DIVISION, cup = idx::ENGLISH_FA_CUP;
    const STAFF* player = staff_at(0);
    // Ten kinds of item, each ten times with other clubs.
    for (int k = 0; k < 10; ++k) {
      const int32_t a = 2 * k, b = 2 * k + 1;
      const std::vector<Params> kinds = {
          {13, {league, a, 2001, 220, 2001, b, 1, 227, 2001, b + 2, 0, 234, 2001, b + 4, 1}},
          {20, {cup, 0, 150, a, b, 0, -1, 230, 2001}},
          {38, {cup, 0, 150, a, b, b + 2, b + 4}},
          {39, {cup, 0, 150, a, 0, 0, 0, k & 1}},
          {1, {a, b, league, 0, 0, 230, 2001, -1, 0, 0, 0, 0, 225, 2001}},
          {3, {a, b, league, 0, 0, 225, 0, 1, 225, 2001, 2}},
          {17, {a, 2, league}},
          {1001, {league}},
          {2000, {player->id, player->first_name, player->second_name, player->common_name, 5 + k, 218, 2001, 20,
                  player->birth_date.get_day_of_year(), player->birth_date.get_year(), -1, -1, -1, -1, player->club}},
          {8, {a, b, 230, 2001}},
      };
      for (const Params& p : kinds) {
        NEWS_ITEM item(p.type, 0);
        for (std::size_t i = 0; i < p.values.size(); ++i) item.params[i] = p.values[i];
        news->add_for_manager(&item, s);
      }
    }
    return s;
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
