// The club screen's draw on the England world for a Premier club, in each view it has
// (the squad, the next match and the tabs over the empty ones): the title, the related
// teams of a twenty-club division, the tabs and the view. Goal: at most 5 ms a draw.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/bench_world.h"
#include "database/index_globals.h"
#include "platform/screen_manager.h"
#include "screens/club_screens.h"

namespace {

const CLUB* premier_club() {
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].division == idx::ENGLISH_PREMIER_DIVISION) return &db_clubs[i];
  return nullptr;
}

void open_club() {
  static const bool opened = [] {
    load_bench_world("england", "club_screen");
    open_bench_display_seat(KV_BENCH_DATA, &db_staff[db_staff_count - 1]);
    const CLUB* club = premier_club();
    if (!club || !open_club_screen(club, 0, 0, 0, 0)) std::abort();
    return true;
  }();
  (void)opened;
}

void draw_view(benchmark::State& state) {
  open_club();
  screen_manager.set_param(CLUB_SLOT_VIEW, static_cast<int32_t>(state.range(0)));
  time_screen_draw(state, draw_club_screen);
}

BENCHMARK(draw_view)
    ->Name("BM_ClubScreenDraw")
    ->ArgName("view")
    ->DenseRange(CLUB_VIEW_SQUAD, CLUB_VIEW_INFO)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
