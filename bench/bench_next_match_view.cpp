// The club screen's Next Match view drawn for a Premier club of the England world against
// another, with the weather, injuries and discipline running: every row and both sides'
// team news. Goal: at most 5 ms a draw.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/bench_world.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/weather.h"
#include "platform/backend.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/window.h"
#include "screens/club_screen_slots.h"
#include "screens/next_match_view.h"
#include "state/game_globals.h"

// The club screen's frame keeps the fixture copies; the benchmark draws the view alone.
__attribute__((weak)) const FIXTURE* club_screen_next_match() { return nullptr; }

namespace {

const CLUB* club_named(const char* name) {
  for (int32_t i = 0; i < db_club_count; ++i)
    if (std::strcmp(db_clubs[i].long_name, name) == 0) return &db_clubs[i];
  std::abort();
}

FIXTURE& next_match() {
  static FIXTURE f = [] {
    load_bench_world("england", "next_match_view");
    setenv("QM_DATA", KV_BENCH_DATA, 0);  // the fonts
    select_backend(BackendKind::headless);
    set_graphics_hooks({set_standard_colours, load_all_fonts, free_bitmap_fonts});
    if (open_graphics(800, 600, 0, "bench") != 1) std::abort();
    current_date = DATE(10, 9, 2000, -1);
    weather = new WEATHER();
    discipline = new DISCIPLINE;
    create_injury_manager();
    FIXTURE g = new_fixture();
    g.home_id = club_named("Arsenal")->id;
    g.away_id = club_named("Chelsea")->id;
    g.stadium_id = club_named("Arsenal")->stadium;
    g.comp_id = club_named("Arsenal")->division;
    g.day = current_date.get_day_of_year();
    g.year = static_cast<int16_t>(current_date.get_year());
    g.round_code = 10;
    g.tie_rules = 0x03;
    g.rules = 0x35;
    g.referee = db_official_count > 0 ? 0 : -1;
    return g;
  }();
  return f;
}

void BM_NextMatchViewDraw(benchmark::State& state) {
  FIXTURE& f = next_match();
  const CLUB* club = club_at(f.home_id);
  DISPLAY& d = screen_manager.local_display;
  for (auto _ : state) {
    d.reset(1);
    d.building = 1;
    draw_next_match_view_of(club, 0, &f, 80, 545);
    d.building = 0;
    benchmark::DoNotOptimize(d.guio_count);
  }
  state.counters["widgets"] = d.guio_count;
}
BENCHMARK(BM_NextMatchViewDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
