// How fast the match day plays a slot in the background: construction (gathering and
// referees), the background pass by the engine's quick result and the post-match pass,
// over one slot of 1,500 fixtures between the bench world's clubs. Reports matches per
// second; there is no target.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_world.h"
#include "comp/fix_man.h"
#include "database/database.h"
#include "game/game_flow.h"
#include "match/match_day.h"
#include "state/game_globals.h"

namespace {

constexpr int kFixtures = 1500;

// The slot's fixtures: the bench world's clubs of played nations in pairs, each pair
// meeting as often as needed to reach the count.
const std::vector<FIXTURE>& slot_fixtures() {
  static const std::vector<FIXTURE> fixtures = [] {
    load_bench_world("bench", "match_day");
    current_date.set(250, 2001);
    time_slot = TIME_AFTERNOON;
    std::vector<int32_t> clubs;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (nation_is_played(*nation_at(db_clubs[c].nation)) && db_clubs[c].division >= 0) clubs.push_back(c);
    std::vector<FIXTURE> out;
    for (std::size_t k = 0; clubs.size() >= 2 && out.size() < kFixtures; ++k) {
      const std::size_t i = (2 * k) % (clubs.size() - 1);
      FIXTURE f = new_fixture();
      f.comp_id = db_clubs[clubs[i]].division;
      f.home_id = clubs[i];
      f.away_id = clubs[i + 1];
      f.stadium_id = db_clubs[clubs[i]].stadium;
      f.day = static_cast<int16_t>(current_date.get_day_of_year());
      f.year = static_cast<int16_t>(current_date.get_year());
      f.edition_year = f.year;
      f.kind = 2;
      f.time_slot = TIME_AFTERNOON;
      f.round_index = static_cast<int16_t>(k);
      out.push_back(f);
    }
    return out;
  }();
  return fixtures;
}

void BM_BackgroundMatchDay(benchmark::State& state) {
  const std::vector<FIXTURE>& fixtures = slot_fixtures();
  match_day_engine = engine_match_day_calls();
  game_running = 0;  // every background match by the quick result,
  match_engine_enabled = 0;  // with no commentary
  int64_t played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    delete fixture_manager;
    fixture_manager = nullptr;
    auto* store = new FIXTURE_MANAGER(2001, nullptr, 1);
    for (const FIXTURE& f : fixtures) store->append_fixture(&f);
    state.ResumeTiming();
    MATCH_DAY day(current_date, TIME_AFTERNOON);
    day.play_day();
    played += day.finished;
  }
  delete fixture_manager;
  fixture_manager = nullptr;
  state.counters["matches_per_second"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BackgroundMatchDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
