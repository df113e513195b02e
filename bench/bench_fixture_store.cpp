// How long the fixture store takes to file a season: every club of the bench world's played
// nations in round-robin leagues of 16 (about 20,000 fixtures, home and away, weekly from
// August into the next year), each added with its clash checks; the goal is at most 50
// microseconds a fixture. And the store's change of year on 1 January with that season in
// it: at most 100 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_world.h"
#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_files.h"
#include "game/game_flow.h"
#include "platform/failure.h"
#include "state/game_globals.h"


namespace {

constexpr int kLeagueSize = 16;

// The bench world, loaded once, with a temporary folder of the benchmark's own.
void load_world() {
  static const bool loaded = [] {
    load_bench_world("bench", "fixtures");
    current_date.set(182, 2001);  // 2 July 2001
    return true;
  }();
  (void)loaded;
}

// The season: the played nations' clubs in leagues of 16 by club order, a double round
// robin on the Saturdays from 4 August 2001.
const std::vector<FIXTURE>& season() {
  static const std::vector<FIXTURE> fixtures = [] {
    load_world();
    std::vector<FIXTURE> out;
    for (int32_t n = 0; n < db_nation_count; ++n) {
      if (!nation_is_played(db_nations[n])) continue;
      std::vector<int32_t> clubs;
      for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
        if (db_clubs[c].nation == n && db_clubs[c].division >= 0) clubs.push_back(c);
      for (std::size_t first = 0; first + kLeagueSize <= clubs.size(); first += kLeagueSize) {
        std::vector<int32_t> t(clubs.begin() + static_cast<long>(first), clubs.begin() + static_cast<long>(first) + kLeagueSize);
        const int rounds = 2 * (kLeagueSize - 1);
        const DATE start(4, 7, 2001, -1);
        const DATE last = start.add_weeks(static_cast<unsigned>(rounds - 1));
        for (int r = 0; r < rounds; ++r) {
          const DATE on = start.add_weeks(static_cast<unsigned>(r));
          for (int k = 0; k < kLeagueSize / 2; ++k) {
            int32_t home = t[static_cast<std::size_t>(k)], away = t[static_cast<std::size_t>(kLeagueSize - 1 - k)];
            if ((r + k) % 2) std::swap(home, away);
            FIXTURE f = new_fixture();
            f.comp_id = db_clubs[home].division;
            f.home_id = home;
            f.away_id = away;
            f.stadium_id = db_clubs[home].stadium;
            f.day = static_cast<int16_t>(on.get_day_of_year());
            f.year = static_cast<int16_t>(on.get_year());
            f.edition_year = 2001;
            f.kind = 2;
            f.round_index = static_cast<int16_t>(r);
            f.time_slot = time_slot_for(f.comp(), on.get_weekday());
            f.deadline_day = static_cast<int16_t>(last.get_day_of_year());
            f.deadline_year = static_cast<int16_t>(last.get_year());
            out.push_back(f);
          }
          // The circle method: every club but the first moves one place on.
          std::rotate(t.begin() + 1, t.end() - 1, t.end());
        }
      }
    }
    return out;
  }();
  return fixtures;
}

void clear_temp() {
  for (const auto& e : std::filesystem::directory_iterator(std::getenv("KV3_TEMP"))) std::filesystem::remove(e.path());
}

void BM_FileASeason(benchmark::State& state) {
  const std::vector<FIXTURE>& fixtures = season();
  for (auto _ : state) {
    state.PauseTiming();
    clear_temp();
    auto* store = new FIXTURE_MANAGER(2001, nullptr, 1);
    state.ResumeTiming();
    for (FIXTURE f : fixtures) store->add_fixture(&f, 1);
    state.PauseTiming();
    const int32_t filed = store->fixture_count() + (store->other_store() ? store->other_store()->fixture_count() : 0);
    if (filed != static_cast<int32_t>(fixtures.size())) state.SkipWithError("not every fixture was filed");
    delete store;
    state.ResumeTiming();
  }
  state.counters["fixtures"] = static_cast<double>(fixtures.size());
  // Seconds per fixture.
  state.counters["per_fixture"] = benchmark::Counter(
      static_cast<double>(fixtures.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FileASeason)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChangeTheYear(benchmark::State& state) {
  const std::vector<FIXTURE>& fixtures = season();
  for (auto _ : state) {
    state.PauseTiming();
    clear_temp();
    auto* store = new FIXTURE_MANAGER(2001, nullptr, 1);
    for (FIXTURE f : fixtures) store->add_fixture(&f, 1);
    state.ResumeTiming();
    store->change_year(2002);
    state.PauseTiming();
    delete store;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChangeTheYear)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
