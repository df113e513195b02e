// The person screen's draw on the England world for a player of a Premier club, in each
// of its views (the frame, the squad walk and statistics table around the view). Goal:
// at most 2 ms a draw.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/bench_world.h"
#include "database/clubs_jobs.h"
#include "database/index_globals.h"
#include "platform/screen_manager.h"
#include "screens/staff_screens.h"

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
    open_bench_display_seat(KV_BENCH_DATA, &db_staff[db_staff_count - 1]);
    const STAFF* player = premier_player();
    if (!player || !open_person_screen(player, PERSON_VIEW_PROFILE, PERSON_CONTEXT_CLUB, 0, 0)) std::abort();
    return true;
  }();
  (void)opened;
}

void draw_view(benchmark::State& state) {
  open_person();
  screen_manager.set_param(PERSON_SLOT_VIEW, static_cast<int32_t>(state.range(0)));
  time_screen_draw(state, draw_person_screen);
}

BENCHMARK(draw_view)
    ->Name("BM_PersonScreenDraw")
    ->ArgName("view")
    ->DenseRange(PERSON_VIEW_PROFILE, PERSON_VIEW_HISTORY)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
