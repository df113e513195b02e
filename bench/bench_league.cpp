// How long the leagues take: the England world's four divisions (92 clubs) built and played
// through a whole season day by day in the day loop's order, with a seeded score stub
// (goal: at most 200 ms); and the settling of a 24-club table's outcomes in mid-season
// (goal: at most 50 microseconds).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_world.h"
#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/db_files.h"
#include "database/index_globals.h"
#include "game/game_flow.h"
#include "news/news.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "tests/comp/league_chain.h"


namespace {

std::vector<COMP*> registry;
std::string temp_folder;

// A new season starts without the year files an earlier run left.
void clear_year_files() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(temp_folder, ec)) std::filesystem::remove(e.path(), ec);
}

// The England world, loaded once, with a temporary folder of the benchmark's own.
void load_world() {
  static const bool loaded = [] {
    temp_folder = load_bench_world("england", "leagues");
    create_news();
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    return true;
  }();
  (void)loaded;
}

void BM_EnglandSeason(benchmark::State& state) {
  load_world();
  const int32_t divisions[] = {idx::ENGLISH_PREMIER_DIVISION, idx::ENGLISH_FIRST_DIVISION, idx::ENGLISH_SECOND_DIVISION,
                               idx::ENGLISH_THIRD_DIVISION};
  int64_t matches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clear_year_files();
    state.ResumeTiming();
    current_date.set(182, 2001);
    auto* store = new FIXTURE_MANAGER(2001, nullptr, 1);
    std::vector<std::unique_ptr<ChainLeague>> chain;
    std::vector<LEAGUE*> leagues;
    for (int d = 0; d < 4; ++d) {
      chain.push_back(std::make_unique<ChainLeague>(divisions[d], 2001, d ? divisions[d - 1] : -1,
                                                    d < 3 ? divisions[d + 1] : -1));
      registry[static_cast<std::size_t>(divisions[d])] = chain.back().get();
      leagues.push_back(chain.back().get());
    }
    for (LEAGUE* l : leagues) l->setup_edition();
    DayLoop loop(20010701);
    DATE day(1, 6, 2001, -1);
    for (int d = 0; d < 400; ++d, day = day.add_days(1)) {
      loop.play_day(day, leagues);
      bool done = true;
      for (LEAGUE* l : leagues) done = done && l->results_recorded;
      if (done) break;
    }
    matches += loop.matches_played;
    for (int32_t d : divisions) registry[static_cast<std::size_t>(d)] = nullptr;
    chain.clear();
    delete store;
  }
  state.counters["matches"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EnglandSeason)->Unit(benchmark::kMillisecond);

void BM_SetTableOutcomes24(benchmark::State& state) {
  load_world();
  ChainLeague league(idx::ENGLISH_FIRST_DIVISION, 2001, -1, -1);
  league.top_places = 2;
  league.top_playoff_places = 4;
  league.bottom_places = 3;
  league.league_flags = LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_MARK_OUT;
  league.team_count = 24;
  for (int i = 0; i < 24; ++i) {
    league.set_table_row(i, club_at(i), 0);
    TABLE_ROW& r = league.rows[i];
    // Forty of 46 matches played, the points spread so that some places are settled.
    r.overall.played = r.home.played = 40;
    r.overall.points = r.home.points = static_cast<int16_t>(100 - 4 * i + (i % 3));
    r.overall.goals_for = r.home.goals_for = static_cast<int16_t>(60 - i);
  }
  const std::vector<TABLE_ROW> start(league.rows, league.rows + 24);
  for (auto _ : state) {
    std::memcpy(league.rows, start.data(), sizeof(TABLE_ROW) * start.size());
    league.season_complete = 0;
    league.set_table_outcomes();
    benchmark::DoNotOptimize(league.rows);
  }
}
BENCHMARK(BM_SetTableOutcomes24)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
