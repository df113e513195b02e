// The awards' share of a match day and of a month's end, on the England world played with
// quick results to the end of March 2001: every stored match record of the season handed to
// the award manager again and again over lists that hold the season's players (goal: at
// least 20,000 matches a second), and the end of March decided by every group of the game.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "award/award_manager.h"
#include "bench/bench_game.h"
#include "comp/fixture.h"
#include "match/match_record.h"

namespace {

struct STORED {
  FIXTURE fixture;
  MATCH_RECORD record;
};

// The game, and the season's matches the store still holds with their fixtures.
const std::vector<STORED>& season_matches() {
  static const std::vector<STORED> matches = [] {
    play_england_quick_to(DATE(31, 2, 2001, -1));
    std::vector<STORED> out;
    for (int32_t slot = 0; match_stats_store && slot < match_stats_store->slot_count; ++slot) {
      STORED s{};
      if (match_stats_store->index[static_cast<std::size_t>(slot)].home < 0) continue;
      if (!match_stats_store->find_fixture(slot, &s.fixture) || !match_stats_store->read_record(slot, &s.record)) continue;
      out.push_back(s);
    }
    return out;
  }();
  return matches;
}

// A match of the season handed to the awards: every rating list it reaches and the month's.
void BM_ProcessMatch(benchmark::State& state) {
  const std::vector<STORED>& matches = season_matches();
  if (matches.empty() || !award_manager) {
    state.SkipWithError("no stored matches");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const STORED& m = matches[i];
    award_manager->process_match(&m.fixture, &m.record);
    if (++i == matches.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["stored matches"] = static_cast<double>(matches.size());
  state.counters["season list"] = static_cast<double>(award_manager->season_list()->entries().size());
}
BENCHMARK(BM_ProcessMatch);

// The last day of March: every group's day, with the month's awards decided from full lists.
// The awards go back to their state before each day, outside the timing.
void BM_MonthEnd(benchmark::State& state) {
  if (season_matches().empty() || !award_manager) {
    state.SkipWithError("no game");
    return;
  }
  const std::vector<uint8_t> before = award_manager->member_bytes();
  const DATE last(31, 2, 2001, -1);
  for (auto _ : state) {
    state.PauseTiming();
    award_manager->load_member(before.data(), before.size());
    current_date = last;
    state.ResumeTiming();
    award_manager->process_day(last);
  }
  award_manager->load_member(before.data(), before.size());
  int groups = 0;
  for (int s = 0; s < AWARD_GROUP_SLOTS; ++s) groups += award_manager->get_group(s) != nullptr;
  state.counters["groups"] = groups;
}
BENCHMARK(BM_MonthEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
