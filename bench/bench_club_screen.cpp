// The club screen's draw on the England world for a Premier club, in each view it has
// (the squad, the next match and the tabs over the empty ones): the title, the related
// teams of a twenty-club division, the tabs and the view. Goal: at most 5 ms a draw.
#include <benchmark/benchmark.h>

#include "bench/bench_world.h"
#include "database/index_globals.h"
#include "people/human_manager.h"
#include "platform/backend.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/window.h"
#include "screens/club_screens.h"
#include "state/human_slots.h"

namespace {

const CLUB* premier_club() {
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].division == idx::ENGLISH_PREMIER_DIVISION) return &db_clubs[i];
  return nullptr;
}

void open_club() {
  static const bool opened = [] {
    load_bench_world("england", "club_screen");
    setenv("QM_DATA", KV_BENCH_DATA, 0);  // the fonts
    select_backend(BackendKind::headless);
    set_graphics_hooks({set_standard_colours, load_all_fonts, free_bitmap_fonts});
    construct_human_slot_states();
    if (open_graphics(800, 600, 0, "bench") != 1 || !create_human_manager()) std::abort();
    STAFF* seat = &db_staff[db_staff_count - 1];
    screen_manager.front_seat().owner = take_human_seat(seat->id);
    const CLUB* club = premier_club();
    if (!club || !open_club_screen(club, 0, 0, 0, 0)) std::abort();
    return true;
  }();
  (void)opened;
}

void draw_view(benchmark::State& state) {
  open_club();
  screen_manager.set_param(CLUB_SLOT_VIEW, static_cast<int32_t>(state.range(0)));
  DISPLAY& d = screen_manager.local_display;
  for (auto _ : state) {
    d.reset(1);
    d.building = 1;
    draw_club_screen();
    d.building = 0;
    benchmark::DoNotOptimize(d.guio_count);
  }
  state.counters["widgets"] = d.guio_count;
}

BENCHMARK(draw_view)
    ->Name("BM_ClubScreenDraw")
    ->ArgName("view")
    ->DenseRange(CLUB_VIEW_SQUAD, CLUB_VIEW_INFO)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
