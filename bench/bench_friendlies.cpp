// The club's friendlies on the England world: the Fixtures view of a Premier club's season
// with its league fixtures, a proposed friendly, a tour and a tournament, in and out of
// cancel mode (goal: at most 5 ms a draw); and the past meetings of two Premier clubs over
// all time, eleven seasons, searched anew (at most 20 ms) and from the seat's cache (at
// most 1 ms).
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/bench_world.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/screen_manager.h"
#include "screens/club_screens.h"
#include "screens/past_meetings.h"
#include "state/game_globals.h"

namespace {

CLUB* premier_club(int n) {
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].division == idx::ENGLISH_PREMIER_DIVISION && n-- == 0) return &db_clubs[i];
  return nullptr;
}

constexpr int kFirstSeason = 1991;

// A year of thirty-eight league matches against the division, those before the day played.
void add_season(const CLUB* club, int year, int played_before) {
  for (int k = 0; k < 38; ++k) {
    const CLUB* other = premier_club(1 + k % 19);
    if (!other) std::abort();
    FIXTURE f = new_fixture();
    f.comp_id = club->division;
    f.home_id = k % 2 ? other->id : club->id;
    f.away_id = k % 2 ? club->id : other->id;
    f.day = static_cast<int16_t>(1 + 3 * k);
    f.year = static_cast<int16_t>(year);
    f.home_first_team = f.away_first_team = 1;
    f.time_slot = TIME_AFTERNOON;
    if (f.day < played_before) f.home_goals = 2, f.away_goals = 1;
    if (!fixture_manager->append_fixture(&f)) std::abort();
  }
}

// Ten played seasons and this one's league matches against the division, the first half
// played; the friendlies of the close season before it.
void set_up_season() {
  static const bool done = [] {
    load_bench_world("england", "friendlies");
    STAFF* seat = &db_staff[db_staff_count - 1];
    open_bench_display_seat(KV_BENCH_DATA, seat);
    CLUB* club = premier_club(0);
    if (!club) std::abort();
    seat->seat_state = SEAT_ACTIVE;
    seat->club = club->id;
    club->manager = seat->id;
    set_drawing_seat(seat);
    current_date.set(150, 2001);
    fixture_manager = new FIXTURE_MANAGER(kFirstSeason, nullptr, 1);
    friendly = new class FRIENDLY();
    // Ten played seasons before this one, each year's fixtures kept in its own file.
    for (int year = kFirstSeason; year < 2001; ++year) {
      add_season(club, year, 366);
      if (!fixture_manager->change_year(year + 1)) std::abort();
    }
    add_season(club, 2001, 150);
    DATE on;
    on.set(165, 2001);
    if (!friendly->add_friendly(club, on, premier_club(5), 1)) std::abort();
    const DATE tour[3] = {on.add_days(5), on.add_days(8), on.add_days(11)};
    if (!friendly->create_tour(club, nation_at(premier_club(7)->nation == 0 ? 1 : 0), 3, tour)) std::abort();
    CLUB* const invited[FRIENDLY_TOURNAMENT_CLUBS] = {club, premier_club(2), premier_club(3), nullptr};
    FRIENDLY_TOURNAMENT* t =
        friendly->new_tournament_entry(club, FRIENDLY_TYPE_CUP, 3, 1, 0, 0, 4, invited, "Summer Cup");
    if (!t) std::abort();
    t->date = on.add_days(20);
    if (!open_club_screen(club, 0, 0, 0, 0)) std::abort();
    screen_manager.set_param(CLUB_SLOT_VIEW, CLUB_VIEW_FIXTURES);
    return true;
  }();
  (void)done;
}

void draw_fixtures(benchmark::State& state) {
  set_up_season();
  screen_manager.set_param(CLUB_SLOT_FIXTURES_CANCEL, static_cast<int32_t>(state.range(0)));
  time_screen_draw(state, draw_club_screen);
}
BENCHMARK(draw_fixtures)->Name("BM_FixturesViewDraw")->ArgName("cancel")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The search over all time for the two sides, the cache cleared each time; then its reuse.
void rebuild_meetings(benchmark::State& state) {
  set_up_season();
  game_start_date.set(1, kFirstSeason);
  PAST_MEETINGS_CACHE& cache = past_meetings_cache(0);
  const bool reuse = state.range(0) != 0;
  for (auto _ : state) {
    if (!reuse) cache.filter = 0;
    benchmark::DoNotOptimize(refresh_past_meetings(cache, premier_club(0), premier_club(1), 0, MEETINGS_DEFAULT));
  }
  state.counters["matches"] = static_cast<double>(cache.matches.size());
}
BENCHMARK(rebuild_meetings)
    ->Name("BM_PastMeetings")
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
