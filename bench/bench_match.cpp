// The computer's line-up on the match world: a side's set-up (the computer's full pick)
// for a squad of 30 and of 50, line-ups a second with the ratings each asks; quick
// results between two sides of the match world, quick results a second; and full
// tick-by-tick matches between sides picked by the seed, matches a second. The match day's
// check of a match (both line-ups on a probe) and the kick-off's line-ups, with and without
// the check before them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_world.h"
#include "comp/fixture.h"
#include "database/club.h"
#include "match/engine/match_engine.h"
#include "match/match_day.h"
#include "match/player_rating.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "tools/match_report/full_match.h"

namespace {

struct MatchWorld {
  FIXTURE fixture;
  int32_t home = -1, away = -1;
  MatchWorld() {
    load_bench_world("match", "match");
    for (int32_t c = 0; c < db_club_count && away < 0; ++c) {
      if (db_clubs[c].division < 0 || is_national_team(&db_clubs[c])) continue;
      (home < 0 ? home : away) = c;
    }
    if (home < 0 || away < 0) std::abort();
    fixture = new_fixture();
    fixture.comp_id = db_clubs[home].division;
    fixture.home_id = home;
    fixture.away_id = away;
    fixture.stadium_id = db_clubs[home].stadium;
    fixture.day = 250;
    fixture.year = 2000;
    fixture.rules = 0x0035;
    create_tactics_manager();
  }
  // The home squad filled up to n players from the other clubs' squads.
  void squad_of(int n) {
    CLUB& club = db_clubs[home];
    int count = 0;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (club.squad[k] >= 0) ++count;
    for (int32_t c = 0; c < db_club_count && count < n; ++c) {
      if (c == home || c == away) continue;
      for (int k = 0; k < CLUB_SQUAD_SIZE && count < n; ++k) {
        const LINK link = db_clubs[c].squad[k];
        if (link < 0) continue;
        for (int free = 0; free < CLUB_SQUAD_SIZE; ++free)
          if (club.squad[free] < 0) {
            club.squad[free] = link;
            ++count;
            break;
          }
      }
    }
  }
};

MatchWorld& world() {
  static MatchWorld w;
  return w;
}

void BM_LineUp(benchmark::State& state) {
  MatchWorld& w = world();
  w.squad_of(int(state.range(0)));
  KV3_MATCH_ENGINE engine;
  engine.fixture = &w.fixture;
  const uint64_t before = selection_rating_calls();
  for (auto _ : state) benchmark::DoNotOptimize(engine.match_managers[0].setup(&engine, 0));
  state.counters["ratings"] =
      benchmark::Counter(double(selection_rating_calls() - before) / double(state.iterations()));
  state.counters["line-ups"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LineUp)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);

// The match day's check that both sides can field eleven: both computer line-ups on a
// probe engine, checks a second.
void BM_MatchDayCheck(benchmark::State& state) {
  MatchWorld& w = world();
  const MATCH_DAY_ENGINE calls = engine_match_day_calls();
  int32_t seed = 1;
  for (auto _ : state) {
    FIXTURE fixture = w.fixture;
    seed_random(seed++);
    benchmark::DoNotOptimize(calls.fieldable(&fixture));
  }
  state.counters["checks"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchDayCheck)->Unit(benchmark::kMicrosecond);

// The kick-off's line-ups for a quick result (0) or the match engine (1), without (0) and
// after (1) the match day's check of the same match, which stays outside the timing;
// kick-offs a second.
void BM_KickOffPick(benchmark::State& state) {
  MatchWorld& w = world();
  const MATCH_DAY_ENGINE calls = engine_match_day_calls();
  const int quick = state.range(0) == 0 ? 1 : 0;
  const bool checked = state.range(1) != 0;
  match_engine_enabled = quick ? 0 : 1;
  int32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    FIXTURE fixture = w.fixture;
    seed_random(seed++);
    if (checked) calls.fieldable(&fixture);
    state.ResumeTiming();
    KV3_MATCH_ENGINE* engine = calls.start(&fixture, quick, 0, nullptr);
    state.PauseTiming();
    calls.end(engine);
    state.ResumeTiming();
  }
  match_engine_enabled = 0;
  state.counters["kick-offs"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KickOffPick)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Each match starts from the same world state with a seed of its own; the set-up and its
// line-ups stay outside the timing.
void BM_QuickResult(benchmark::State& state) {
  MatchWorld& w = world();
  match_engine_enabled = 0;  // nobody watches: no commentary, the quick result alone
  int32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    FIXTURE fixture = w.fixture;
    KV3_MATCH_ENGINE engine;
    engine.start_match(&fixture, true, nullptr, false);
    seed_random(seed++);
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine.step(1));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuickResult)->Unit(benchmark::kMicrosecond);

// Loads the match world afresh, so it runs after the benchmarks above.
void BM_FullMatch(benchmark::State& state) {
  static FullMatchWorld full(kv_bench_worlds, KV_BENCH_DATA);
  match_engine_enabled = 1;
  int32_t seed = 1;
  int64_t ticks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FullMatchWorld::Match m;
    const bool started = full.start(full.pair_of(seed), seed, false, m);
    ++seed;
    state.ResumeTiming();
    if (started) FullMatchWorld::run(m);
    state.PauseTiming();
    if (m.engine) ticks += m.engine->tick;
    FullMatchWorld::finish(m, nullptr);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["ticks"] = benchmark::Counter(double(ticks) / double(state.iterations()));
}
BENCHMARK(BM_FullMatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
