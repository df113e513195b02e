// The tactics screen on the England world for a Premier club run by the seat: its working
// state built with the next opponent's likely line-up (the shared best-team pick over his
// squad), and the screen's full draw in the Passing column. Goal: at most 5 ms each, and
// the draw within the display's 1,199 widgets.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_screen.h"
#include "bench/bench_world.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/injury_manager.h"
#include "platform/screen_manager.h"
#include "screens/tactics_screens.h"
#include "screens/tactics_state.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"

namespace {

CLUB* bench_home = nullptr;
CLUB* bench_away = nullptr;

void open_tactics() {
  static const bool opened = [] {
    load_bench_world("england", "tactics_screen");
    STAFF* seat = &db_staff[db_staff_count - 1];
    open_bench_display_seat(KV_BENCH_DATA, seat);
    create_tactics_manager();
    create_injury_manager();
    for (int32_t i = 0; i < db_club_count && !bench_away; ++i)
      if (db_clubs[i].division == idx::ENGLISH_PREMIER_DIVISION) (bench_home ? bench_away : bench_home) = &db_clubs[i];
    if (!bench_home || !bench_away) std::abort();
    bench_home->manager = seat->id;
    seat->club = bench_home->id;
    seat->seat_state = SEAT_ACTIVE;
    set_drawing_seat(seat);
    // His sheet: the first twenty of the squad.
    int row = 0;
    for (int k = 0; k < CLUB_SQUAD_SIZE && row < TACTICS_ROWS; ++k)
      if (STAFF* p = staff_at(bench_home->squad[k]); player_data_of(p))
        tactics_manager->set_team_sheet_player(bench_home, row++, p, 1);
    open_tactics_screen(bench_home, 0, nullptr, 1, -1, 0);
    return true;
  }();
  (void)opened;
}

FIXTURE next_league_match() {
  FIXTURE f = new_fixture();
  f.home_id = bench_home->id;
  f.away_id = bench_away->id;
  f.stadium_id = bench_home->stadium;
  f.comp_id = bench_home->division;
  f.day = int16_t(current_date.get_day_of_year() + 3);
  f.year = int16_t(current_date.get_year());
  f.rules = 0x35;
  return f;
}

// The state as an opening builds it, with the opponent of the next league match.
void build_state(benchmark::State& state) {
  open_tactics();
  const FIXTURE f = next_league_match();
  int predicted = 0;
  for (auto _ : state) {
    auto s = std::make_unique<TACTICS_SCREEN_STATE>(bench_home, nullptr, 0, 1, -1, 0);
    s->fixture = f;
    s->fixture_known = 1;
    s->opposing_club = bench_away;
    benchmark::DoNotOptimize(s->predict_opposition());
    predicted = 0;
    for (const STAFF* p : s->predicted) predicted += p != nullptr;
  }
  state.counters["predicted"] = predicted;
}
BENCHMARK(build_state)->Name("BM_TacticsStateBuild")->Unit(benchmark::kMillisecond);

void draw_passing(benchmark::State& state) {
  open_tactics();
  screen_manager.set_param(TACTICS_SLOT_COLUMN, 7);
  time_screen_draw(state, draw_tactics_screen);
}
BENCHMARK(draw_passing)->Name("BM_TacticsScreenDraw")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
