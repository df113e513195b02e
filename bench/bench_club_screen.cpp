// The club screen's draw on the England world for a Premier club, in each view it has
// (the squad, the next match and the tabs over the empty ones): the title, the related
// teams of a twenty-club division, the tabs and the view; the squad view in each list
// view; the Next Match view of a league match. Goal: at most 5 ms a draw.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/bench_world.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/weather.h"
#include "platform/screen_manager.h"
#include "screens/club_screens.h"
#include "screens/next_match_view.h"
#include "screens/player_list.h"
#include "state/game_globals.h"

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

// The squad view in each of its seven list views.
void draw_squad_list(benchmark::State& state) {
  open_club();
  screen_manager.set_param(CLUB_SLOT_VIEW, CLUB_VIEW_SQUAD);
  const uint32_t flags = static_cast<uint32_t>(screen_manager.get_param(CLUB_SLOT_SQUAD_FLAGS));
  screen_manager.set_param(CLUB_SLOT_SQUAD_FLAGS,
                           static_cast<int32_t>((flags & ~LIST_VIEW_BITS) | static_cast<uint32_t>(state.range(0))));
  time_screen_draw(state, draw_club_screen);
}
BENCHMARK(draw_squad_list)
    ->Name("BM_SquadViewDraw")
    ->ArgName("list_view")
    ->Arg(LIST_VIEW_TRADITIONAL)
    ->Arg(LIST_VIEW_CONTRACT)
    ->Arg(LIST_VIEW_STATS)
    ->Arg(LIST_VIEW_MORE_STATS)
    ->Arg(LIST_VIEW_ATTRIBUTES)
    ->Arg(LIST_VIEW_OTHER)
    ->Arg(LIST_VIEW_SELECTION)
    ->Unit(benchmark::kMillisecond);

// The Next Match view of a league match at home against another Premier club, with its
// rules, weather, referee and both sides' news.
void draw_next_match(benchmark::State& state) {
  open_club();
  static const FIXTURE f = [] {
    current_date = DATE(10, 9, 2000, -1);
    weather = new WEATHER();
    discipline = new DISCIPLINE;
    create_injury_manager();
    const CLUB* home = premier_club();
    const CLUB* away = nullptr;
    for (int32_t i = 0; i < db_club_count && !away; ++i)
      if (db_clubs[i].division == home->division && &db_clubs[i] != home) away = &db_clubs[i];
    if (!away) std::abort();
    FIXTURE g = new_fixture();
    g.home_id = home->id;
    g.away_id = away->id;
    g.stadium_id = home->stadium;
    g.comp_id = home->division;
    g.day = current_date.get_day_of_year();
    g.year = static_cast<int16_t>(current_date.get_year());
    g.round_code = 10;
    g.tie_rules = 0x03;
    g.rules = 0x35;
    g.referee = db_official_count > 0 ? 0 : -1;
    return g;
  }();
  const CLUB* club = club_at(f.home_id);
  time_screen_draw(state, [&] { draw_next_match_view_of(club, 0, &f, 80, 545); });
}
BENCHMARK(draw_next_match)->Name("BM_NextMatchViewDraw")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
