// The person screen's draw on the England world for a player of a Premier club, in each
// of its views (the frame, the squad walk and statistics table around the view). Goal:
// at most 2 ms a draw.
#include <benchmark/benchmark.h>

#include "bench/bench_world.h"
#include "database/clubs_jobs.h"
#include "database/index_globals.h"
#include "people/human_manager.h"
#include "platform/backend.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/window.h"
#include "screens/staff_screens.h"
#include "state/human_slots.h"

namespace {

const STAFF* premier_player() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& c = db_clubs[i];
    if (c.division != idx::ENGLISH_PREMIER_DIVISION) continue;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (const STAFF* s = staff_at(c.squad[k]); s && player_data_of(s) && is_playing_job(s->club_job)) return s;
  }
  return nullptr;
}

void open_person() {
  static const bool opened = [] {
    load_bench_world("england", "person_screen");
    setenv("QM_DATA", KV_BENCH_DATA, 0);  // the fonts
    select_backend(BackendKind::headless);
    set_graphics_hooks({set_standard_colours, load_all_fonts, free_bitmap_fonts});
    construct_human_slot_states();
    if (open_graphics(800, 600, 0, "bench") != 1 || !create_human_manager()) std::abort();
    STAFF* seat = &db_staff[db_staff_count - 1];
    screen_manager.front_seat().owner = take_human_seat(seat->id);
    const STAFF* player = premier_player();
    if (!player || !open_person_screen(player, PERSON_VIEW_PROFILE, PERSON_CONTEXT_CLUB, 0, 0)) std::abort();
    return true;
  }();
  (void)opened;
}

void draw_view(benchmark::State& state) {
  open_person();
  screen_manager.set_param(PERSON_SLOT_VIEW, static_cast<int32_t>(state.range(0)));
  DISPLAY& d = screen_manager.local_display;
  for (auto _ : state) {
    d.reset(1);
    d.building = 1;
    draw_person_screen();
    d.building = 0;
    benchmark::DoNotOptimize(d.guio_count);
  }
  state.counters["widgets"] = d.guio_count;
}

BENCHMARK(draw_view)
    ->Name("BM_PersonScreenDraw")
    ->ArgName("view")
    ->DenseRange(PERSON_VIEW_PROFILE, PERSON_VIEW_HISTORY)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
