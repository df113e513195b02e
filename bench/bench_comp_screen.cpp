// The competition screen's draw on the England world in March of its first full season,
// for the Premier Division and the FA cup, in each view: the first draw (the lists built
// afresh) and a redraw with the lists kept. Goals: at most 10 ms a first draw, 2 ms a
// redraw.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/bench_game.h"
#include "bench/bench_screen.h"
#include "comp/comp.h"
#include "comp/key_nation.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/comp_creators.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "platform/screen_manager.h"
#include "screens/comp_screens.h"
#include "state/game_globals.h"

extern const char* const kv_bench_worlds;

namespace {

// A new game played to March with quick results, then the display and a seat.
void start_march_game() {
  static const bool started = [] {
    play_england_quick_to(DATE(10, 2, 2001, -1));  // months count from 0
    open_bench_display_seat(KV_BENCH_DATA, &db_staff[db_staff_count - 1]);
    return true;
  }();
  (void)started;
}

int32_t comp_of(int64_t arg) { return arg == 0 ? idx::ENGLISH_PREMIER_DIVISION : idx::ENGLISH_FA_CUP; }

void open_view(benchmark::State& state) {
  start_march_game();
  if (!comp_object(comp_of(state.range(0))) ||
      !open_competition_screen(comp_at(comp_of(state.range(0))), -2, -2, 0))
    std::abort();
  screen_manager.set_param(COMP_SLOT_VIEW, static_cast<int32_t>(state.range(1)));
}

void first_draw(benchmark::State& state) {
  open_view(state);
  time_screen_draw(state, [] {
    free_competition_screen_data();
    draw_competition_screen();
  });
}

void redraw(benchmark::State& state) {
  open_view(state);
  draw_competition_screen();
  time_screen_draw(state, draw_competition_screen);
}

void views(benchmark::internal::Benchmark* b) {
  b->ArgNames({"comp", "view"});
  for (int64_t comp : {0, 1})
    for (int64_t view = COMP_VIEW_TABLE; view <= COMP_VIEW_AVERAGE_POINTS; ++view) b->Args({comp, view});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(first_draw)->Name("BM_CompScreenFirstDraw")->Apply(views);
BENCHMARK(redraw)->Name("BM_CompScreenRedraw")->Apply(views);

}  // namespace

BENCHMARK_MAIN();
