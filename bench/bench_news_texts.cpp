// The news list's redraw on the England world: the headlines of a full ring of 100 mixed
// items, as the news screen builds them for every row. The goal is at most 5 ms a redraw.
// And the headline and body of 100 club stories for one reader: at most 10 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_world.h"
#include "bench/news_ring.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/media.h"
#include "news/news.h"
#include "news/record_entries.h"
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

// Ended unbeaten runs of the world's first 100 league clubs with a manager, each against the
// next such club.
std::vector<NEWS_ITEM> club_stories() {
  std::vector<const CLUB*> clubs;
  for (int32_t i = 0; i < db_club_count && clubs.size() < 101; ++i)
    if (comp_at(db_clubs[i].division) && staff_at(db_clubs[i].manager)) clubs.push_back(&db_clubs[i]);
  std::vector<NEWS_ITEM> items;
  for (std::size_t k = 0; k + 1 < clubs.size(); ++k) {
    const CLUB* club = clubs[k];
    const STAFF* manager = staff_at(club->manager);
    NEWS_ITEM item(NEWS_CLUB_STORY, 0);
    const int32_t params[][2] = {{0, -1}, {1, static_cast<int32_t>(k % 3)}, {3, club->nation}, {4, club->id},
                                 {7, club->division}, {9, 80}, {10, 0}, {11, manager->id},
                                 {12, manager->first_name}, {13, manager->second_name}, {14, manager->common_name},
                                 {15, -1}, {16, -1}, {17, -1}, {18, -1}, {19, 1}};
    for (const auto& [index, value] : params) item.set_param(static_cast<int8_t>(index), value);
    RECORD_MATCH match{};
    match.competition = club->division;
    match.club = club->id;
    match.opponent = clubs[k + 1]->id;
    match.goals_for = static_cast<int8_t>(k % 2);
    match.goals_against = static_cast<int8_t>(k % 5 + 2);
    match.stored_match = -1;
    int at = 20;
    pack_match_record(&match, &item, &at);
    const int32_t tail[] = {static_cast<int32_t>(12 + k % 9), 0, -1, -1, -1, -1, -1, 0, 0, -1};
    for (int i = 0; i < 10; ++i) item.set_param(static_cast<int8_t>(31 + i), tail[i]);
    items.push_back(item);
  }
  return items;
}

void BM_ClubStoryTexts(benchmark::State& state) {
  const STAFF* seat = reader();
  static const std::vector<NEWS_ITEM> items = club_stories();
  for (auto _ : state) {
    int empty = 0;
    for (const NEWS_ITEM& item : items)
      for (int part = 0; part < 2; ++part) {
        COMP_TEXT text;
        if (!news->build_text(&item, seat, &text, part, 0) || !text.get_text() || !text.get_text()[0]) ++empty;
        benchmark::DoNotOptimize(text.get_text());
      }
    state.counters["items"] = static_cast<double>(items.size());
    state.counters["empty"] = empty;
  }
}
BENCHMARK(BM_ClubStoryTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
