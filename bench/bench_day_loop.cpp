// Days per second of the day loop's passes over a year of a new game of the keys world
// (England selected), with the daily updates of the world and of its people; over a
// season and a half of the full world with its five British and Irish nations in play and
// the match engine off (every match a quick result); and over the England world's first
// season and a half (England's whole pyramid), every match a quick result or with the
// match engine; a season and a half of the western pyramids' world with Germany in play, and
// of the Iberian, Italian and French, and Argentine and Brazilian worlds with their nations;
// the World Cup's season of the international world with Wales in play; a season and a half
// of the whole world with its 26 nations in play; and a whole season of the England world
// as the season tool plays it. The goals: 150 days a second on the keys world, 100 on the
// full world, 5 on the whole world; the World Cup's season has none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/bench_game.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "match/match_day.h"
#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

extern const char* const kv_bench_worlds;

namespace {

// The formations and the commentary events are found through their keys, not the working
// folder's "data", so the benchmark runs from any folder.
void use_build_data() {
  setenv("KV3_DATA", KV_BENCH_DATA, 1);
  setenv("KV3_TACTICS", KV_BENCH_DATA, 1);
}

void BM_DayLoopDay(benchmark::State& state) {
  use_build_data();
  select_backend(BackendKind::headless);
  set_message_box_sink(MessageBoxSink::log);
  destroy_game(0);
  const std::string world = std::string(kv_bench_worlds) + "/keys";
  if (!load_world_database(world.c_str()) || !create_key_nation_table()) std::abort();
  seed_random(7);
  human_turns = false;
  if (!create_new_game()) std::abort();
  DAY_LOOP_STATE loop;
  day_loop_start(loop);
  for (auto _ : state)
    for (int slot = 0; slot < 3; ++slot) day_loop_pass(loop);
  state.counters["days_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["goal_days_per_second"] = 150;
  destroy_game(0);
}
BENCHMARK(BM_DayLoopDay)->Iterations(365)->Unit(benchmark::kMicrosecond);

// The days of a new game of the world with the nations in play, the match engine off,
// timed from the given day (the new game's first without one), against the goal (0 none).
// The nations are the world's index globals, read once the world has set them.
void play_world_days(benchmark::State& state, const char* world, std::initializer_list<const int32_t*> nations,
                     const int32_t* start, const DATE* timed_from = nullptr, int goal = 100) {
  use_build_data();
  load_bench_world_with(world, nations, start, false);
  seed_random(7);
  human_turns = false;
  match_engine_enabled = 0;
  if (!create_new_game()) std::abort();
  DAY_LOOP_STATE loop;
  day_loop_start(loop);
  while (timed_from && current_date.is_before(*timed_from))
    for (int slot = 0; slot < 3; ++slot) day_loop_pass(loop);
  for (auto _ : state)
    for (int slot = 0; slot < 3; ++slot) day_loop_pass(loop);
  state.counters["days_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (goal) state.counters["goal_days_per_second"] = goal;
  destroy_game(0);
  match_engine_enabled = 1;
}

// A season and a half of the full world with its five British and Irish nations in play.
void BM_DayLoopFullWorldDay(benchmark::State& state) {
  play_world_days(state, "full",
                  {&idx::ENGLAND, &idx::SCOTLAND, &idx::WALES, &idx::REPUBLIC_OF_IRELAND, &idx::NORTHERN_IRELAND},
                  &idx::SCOTLAND);
}
BENCHMARK(BM_DayLoopFullWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// A season and a half of the world of the western pyramids with Germany (its lower
// leagues too), Holland and Belgium in play.
void BM_DayLoopWesternWorldDay(benchmark::State& state) {
  play_world_days(state, "germany_holland_belgium", {&idx::GERMANY, &idx::HOLLAND, &idx::BELGIUM}, &idx::GERMANY);
}
BENCHMARK(BM_DayLoopWesternWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// The same span of the Iberian world with Spain and Portugal in play (their lower leagues too).
void BM_DayLoopIberianWorldDay(benchmark::State& state) {
  play_world_days(state, "iberia", {&idx::SPAIN, &idx::PORTUGAL}, &idx::SPAIN);
}
BENCHMARK(BM_DayLoopIberianWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// The same span of the world of Italy and France with Italy in play (its lower leagues too).
void BM_DayLoopItalianWorldDay(benchmark::State& state) {
  play_world_days(state, "italy_france", {&idx::ITALY}, &idx::ITALY);
}
BENCHMARK(BM_DayLoopItalianWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// The same span of that world with both its nations in play, France's amateur levels too.
void BM_DayLoopItalyFranceWorldDay(benchmark::State& state) {
  play_world_days(state, "italy_france", {&idx::ITALY, &idx::FRANCE}, &idx::ITALY);
}
BENCHMARK(BM_DayLoopItalyFranceWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// The same span of the world of Argentina and Brazil with both in play, from Brazil's start:
// its calendar year and its 12 January exchange, and Argentina's August season change.
void BM_DayLoopArgentinaBrazilWorldDay(benchmark::State& state) {
  play_world_days(state, "argentina_brazil", {&idx::ARGENTINA, &idx::BRAZIL}, &idx::BRAZIL);
}
BENCHMARK(BM_DayLoopArgentinaBrazilWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// The same span of the world of the Croatian and Greek pyramids with both in play.
void BM_DayLoopNordicBalkanWorldDay(benchmark::State& state) {
  play_world_days(state, "nordic_balkan", {&idx::CROATIA, &idx::GREECE}, &idx::CROATIA);
}
BENCHMARK(BM_DayLoopNordicBalkanWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// The same span of the world of Denmark and Finland with both in play.
void BM_DayLoopNordicWorldDay(benchmark::State& state) {
  play_world_days(state, "nordic_balkan", {&idx::DENMARK, &idx::FINLAND}, &idx::DENMARK);
}
BENCHMARK(BM_DayLoopNordicWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// The same span of the world of the Pacific's nations with the United States in play.
void BM_DayLoopPacificWorldDay(benchmark::State& state) {
  play_world_days(state, "pacific", {&idx::UNITED_STATES}, &idx::UNITED_STATES);
}
BENCHMARK(BM_DayLoopPacificWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// The same span of the world of the Polish pyramid with Poland in play.
void BM_DayLoopPolandWorldDay(benchmark::State& state) {
  play_world_days(state, "poland", {&idx::POLAND}, &idx::POLAND);
}
BENCHMARK(BM_DayLoopPolandWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);
// The same span of the world of Turkey with its pyramid in play.
void BM_DayLoopTurkeyWorldDay(benchmark::State& state) { play_world_days(state, "turkey", {&idx::TURKEY}, &idx::TURKEY); }
BENCHMARK(BM_DayLoopTurkeyWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);
// The same span of the world of the Russian pyramid with Russia in play.
void BM_DayLoopRussianWorldDay(benchmark::State& state) {
  play_world_days(state, "russia", {&idx::RUSSIA}, &idx::RUSSIA);
}
BENCHMARK(BM_DayLoopRussianWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// The same span of the world of the Norwegian pyramid with Norway in play.
void BM_DayLoopNorwegianWorldDay(benchmark::State& state) {
  play_world_days(state, "norway", {&idx::NORWAY}, &idx::NORWAY);
}
BENCHMARK(BM_DayLoopNorwegianWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);
// The same span of the world of Sweden in play, its second division's six groups and lower
// pool too.
void BM_DayLoopSwedenWorldDay(benchmark::State& state) {
  play_world_days(state, "sweden", {&idx::SWEDEN}, &idx::SWEDEN);
}
BENCHMARK(BM_DayLoopSwedenWorldDay)->Iterations(430)->Unit(benchmark::kMicrosecond);

// The World Cup's season on the international world with Wales in play, the match engine
// off: the new game is played untimed to 25 July 2001, then the year of the finals is timed
// to 25 July 2002, the zones' last rounds, the draw, the finals and the change to the next
// cycle. Days a second, with no goal.
void BM_DayLoopWorldCupSeasonDay(benchmark::State& state) {
  const DATE season_start(25, 6, 2001, -1);
  play_world_days(state, "international", {&idx::WALES}, &idx::WALES, &season_start, 0);
}
BENCHMARK(BM_DayLoopWorldCupSeasonDay)->Iterations(365)->Unit(benchmark::kMicrosecond);

// A season and a half of the whole world with every nation whose competitions are built
// in play, the match engine off, from England's start. The goal: 5 days a second.
void BM_DayLoopWholeWorldDay(benchmark::State& state) {
  play_world_days(state, "world",
                  {&idx::ENGLAND, &idx::SCOTLAND, &idx::WALES, &idx::REPUBLIC_OF_IRELAND, &idx::NORTHERN_IRELAND,
                   &idx::GERMANY, &idx::HOLLAND, &idx::BELGIUM, &idx::SPAIN, &idx::PORTUGAL, &idx::FRANCE, &idx::ITALY,
                   &idx::DENMARK, &idx::FINLAND, &idx::CROATIA, &idx::GREECE, &idx::SWEDEN, &idx::NORWAY, &idx::POLAND,
                   &idx::RUSSIA, &idx::TURKEY, &idx::ARGENTINA, &idx::BRAZIL, &idx::UNITED_STATES, &idx::JAPAN,
                   &idx::AUSTRALIA},
                  &idx::ENGLAND, nullptr, 5);
}
BENCHMARK(BM_DayLoopWholeWorldDay)->Iterations(430)->Unit(benchmark::kMillisecond);

KV3_MATCH_ENGINE* (*g_engine_start)(FIXTURE*, int, int, LLIST*) = nullptr;

// From the new game (1 January 2000, played forward to its start) to the start of the
// 2001/02 season; the argument 0 plays every match as its quick result, 1 with the match
// engine as a season of the game does.
void BM_DayLoopEnglandSeason(benchmark::State& state) {
  const bool engine = state.range(0) != 0;
  use_build_data();
  load_england_alone();
  match_day_engine = engine_match_day_calls();
  if (!engine) {
    g_engine_start = match_day_engine.start;
    match_day_engine.start = [](FIXTURE* copy, int, int live, LLIST* incidents) {
      return g_engine_start(copy, 1, live, incidents);
    };
  }
  seed_random(7);
  human_turns = false;
  if (!create_new_game()) std::abort();
  DAY_LOOP_STATE loop;
  day_loop_start(loop);
  const DATE end(11, 7, 2001, -1);
  int64_t days = 0;
  for (auto _ : state) {
    while (current_date.is_before(end)) {
      for (int slot = 0; slot < 3; ++slot) day_loop_pass(loop);
      ++days;
    }
  }
  state.counters["days_per_second"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate);
  destroy_game(0);
  match_day_engine = {};
}
BENCHMARK(BM_DayLoopEnglandSeason)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// A year of the England world from its new game, as the season tool plays it: quick
// results or the match engine, the computer clubs' bids on or off. Days a second.
void play_england_year(benchmark::State& state, bool engine, bool bids) {
  constexpr int kSeasonDays = 365;
  for (auto _ : state) {
    state.PauseTiming();
    use_build_data();
    load_england_alone();
    seed_random(1);
    game_id = 1;
    human_turns = false;
    match_engine_enabled = engine ? 1 : 0;
    ENABLE_COMPUTER_BIDS = bids ? 1 : 0;
    if (!create_new_game()) std::abort();
    DAY_LOOP_STATE loop;
    day_loop_start(loop);
    state.ResumeTiming();
    for (int day = 0; day < kSeasonDays; ++day)
      for (int slot = 0; slot < 3; ++slot) day_loop_pass(loop);
    state.PauseTiming();
    destroy_game(0);
    state.ResumeTiming();
  }
  match_engine_enabled = 1;
  ENABLE_COMPUTER_BIDS = 1;
  state.counters["days_per_second"] =
      benchmark::Counter(static_cast<double>(kSeasonDays) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A whole season as `season --world worlds/england --nations ENG --seed 1 --days 365`
// plays it: the time is a year of the game from its new game, the argument 0 with the
// match-engine switch off (--quick), 1 with the match engine. The goals: 2 s a season
// with quick results, 8 s with the engine.
void BM_EnglandSeason(benchmark::State& state) {
  const bool engine = state.range(0) != 0;
  play_england_year(state, engine, true);
  state.counters["goal_seconds"] = engine ? 8 : 2;
}
BENCHMARK(BM_EnglandSeason)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same year with quick results, the argument 0 with the computer clubs' bids off, 1
// with them on: the market may cost the year at most a fifth of its days a second.
void BM_EnglandYearComputerBids(benchmark::State& state) {
  play_england_year(state, false, state.range(0) != 0);
  state.counters["goal_share_with_bids"] = 0.8;
}
BENCHMARK(BM_EnglandYearComputerBids)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
